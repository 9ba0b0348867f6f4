#!/usr/bin/env node
// Reference tables for the script-exact arithmetic, taken from the engine itself:
// Math.cos, Math.sin, Math.log, Math.exp and Math.pow on arguments chosen per
// branch of the classic routines, string `<` order and Object.keys order.
// Deterministic: every group draws from its own fixed-seed generator.
//   node tools/mathref.js          (writes sim/tests/data/v8math_*.bin, js_order.json)
//
// A .bin file is a list of groups: u8 name length, the name, u32 record count,
// then per record the arguments and the engine's result as little-endian f64
// (NaN results written as the canonical quiet NaN).
'use strict';

const fs = require('fs');
const path = require('path');

const outDir = path.join(__dirname, '..', 'sim', 'tests', 'data');

// ---- deterministic generator (splitmix32), one stream per group ----

function hashName(name) {
  let h = 0x811c9dc5;
  for (let i = 0; i < name.length; i++) h = Math.imul(h ^ name.charCodeAt(i), 0x01000193) >>> 0;
  return h;
}

let state = 0;
function reseed(name) { state = hashName(name); }
function u32() {
  state = (state + 0x9e3779b9) >>> 0;
  let z = state;
  z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
  z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
  return (z ^ (z >>> 16)) >>> 0;
}
const rnd = () => ((u32() >>> 5) * 67108864 + (u32() >>> 6)) / 9007199254740992;
const randInt = (a, b) => a + Math.floor(rnd() * (b - a + 1));
const uniform = (a, b) => a + (b - a) * rnd();
const sign = () => (u32() & 1 ? -1 : 1);
const pick = (list) => list[randInt(0, list.length - 1)];

// ---- bits of doubles ----

const f64 = new Float64Array(1);
const w32 = new Uint32Array(f64.buffer);  // [low, high] on little-endian hosts
function words(hi, lo) { w32[1] = hi >>> 0; w32[0] = lo >>> 0; return f64[0]; }
function hiWord(x) { f64[0] = x; return w32[1]; }
function absHi(x) { return hiWord(x) & 0x7fffffff; }
function nextUp(x) {
  if (x !== x || x === Infinity) return x;
  if (x === 0) return 5e-324;
  f64[0] = x;
  const b = new BigUint64Array(f64.buffer);
  b[0] += x > 0 ? 1n : -1n;
  return f64[0];
}
function nextDown(x) { return -nextUp(-x); }
function around(x, k) {  // x and its k neighbours each side
  const out = [x];
  let u = x, d = x;
  for (let i = 0; i < k; i++) { u = nextUp(u); d = nextDown(d); out.push(u, d); }
  return out;
}
// A double in [2^e, 2^(e+1)) with random mantissa bits (e in the normal range).
function withExp(e) { return words(((e + 1023) << 20) | (u32() & 0xfffff), u32()); }
function logUniform(elo, ehi) { return withExp(randInt(elo, ehi)); }
function subnormal() { return words(u32() & 0xfffff, u32()); }
// Draws until pred holds (for carving out a branch by high word).
function where(gen, pred) {
  for (;;) { const x = gen(); if (pred(x)) return x; }
}

// ---- pi to 1400 bits, for arguments close to multiples of pi/2 ----

const P = 1400n;
function atanInv(n) {
  const n2 = BigInt(n * n);
  let x = (1n << P) / BigInt(n);
  let sum = x;
  for (let k = 3n, s = -1n; x !== 0n; k += 2n, s = -s) {
    x /= n2;
    sum += s * (x / k);
  }
  return sum;
}
const PI = 16n * atanInv(5) - 4n * atanInv(239);  // pi * 2^P
const TWO_OVER_PI = (1n << (2n * P + 1n)) / PI;    // 2/pi * 2^P
const PIO2 = PI / 2n;

const bitLength = (v) => v.toString(2).length;

// The double nearest n * pi/2.
function nearMultiple(n) {
  const v = BigInt(n) * PIO2;
  const shift = BigInt(bitLength(v) - 53);
  const m = (v + (1n << (shift - 1n))) >> shift;
  return Number(m) * 2 ** Number(shift - P);
}

// The two doubles m * 2^e (m of 53 bits) closest to a multiple of pi/2, found
// from the continued fraction of frac(2^e * 2/pi).
function hardest(e) {
  const D = 1n << P;
  const N = (e >= 0 ? TWO_OVER_PI << BigInt(e) : TWO_OVER_PI >> BigInt(-e)) % D;
  const lo = 1n << 52n, hi = 1n << 53n;
  const q = [0n, 1n];
  let num = N, den = D;
  while (num !== 0n) {
    const a = den / num;
    [num, den] = [den % num, num];
    const next = a * q[q.length - 1] + q[q.length - 2];
    if (next >= hi) break;
    q.push(next);
  }
  const cands = new Set();
  for (let i = Math.max(2, q.length - 3); i < q.length; i++) {
    const qk = q[i], qp = q[i - 1];
    const t0 = (lo + qk - 1n) / qk;
    for (let t = t0; t < t0 + 64n; t++) {
      for (const m of [t * qk, t * qk + qp, t * qk - qp]) if (m >= lo && m < hi) cands.add(m);
    }
  }
  const scored = [...cands].map((m) => { const r = (m * N) % D; return [r < D - r ? r : D - r, m]; });
  const best = scored.filter((p) => p[0] !== 0n).sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
  return best.slice(0, 2).map((p) => Number(p[1]) * 2 ** e);
}

// ---- writing the tables ----

const canon = (x) => (x !== x ? NaN : x);
function writeTable(file, fn, arity, groups) {
  const chunks = [];
  let total = 0;
  for (const [name, args] of groups) {
    const head = Buffer.alloc(1 + name.length + 4);
    head.writeUInt8(name.length, 0);
    head.write(name, 1, 'latin1');
    head.writeUInt32LE(args.length, 1 + name.length);
    const body = Buffer.alloc(args.length * (arity + 1) * 8);
    let o = 0;
    for (const a of args) {
      const xs = arity === 1 ? [a] : a;
      for (const x of xs) { body.writeDoubleLE(x, o); o += 8; }
      body.writeDoubleLE(canon(fn(...xs)), o);
      o += 8;
    }
    chunks.push(head, body);
    total += args.length;
  }
  const buf = Buffer.concat(chunks);
  fs.writeFileSync(path.join(outDir, file), buf);
  console.log(`${file}: ${groups.length} groups, ${total} records, ${buf.length} bytes`);
}

function group(name, count, gen) {
  reseed(name);
  const out = [];
  for (let i = 0; i < count; i++) out.push(gen(i));
  return [name, out];
}

// Constants and small values a model is likely to feed in.
const NOTABLE = [Math.E, Math.LN2, Math.LN10, Math.LOG2E, Math.LOG10E, Math.PI, Math.PI / 2, Math.PI / 3,
  Math.PI / 6, 2 * Math.PI, Math.SQRT2, Math.SQRT1_2, 0.1, 0.25, 0.75, 1.5, 3, 4, 5, 6, 7, 8, 9, 100, 1000,
  1e-10, 1e10];
const withNotable = (list) => [...list, ...NOTABLE, ...NOTABLE.map((x) => -x)];

// ---- cosine and sine ----

const PI4_HI = 0x3fe921fb, PIO2_HI = 0x3ff921fb, MEDIUM_HI = 0x413921fb;

function trigGroups(n) {
  const special = [0, -0, Infinity, -Infinity, NaN, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
    1e6, 1e7, -1e7, 1e22, 1e300, 2 ** 1023, Math.PI, Math.PI / 2, Math.PI / 4, 2 * Math.PI, 0.3, 0.78125, 1, 2, 3];
  for (const hi of [0x3e400000, 0x3fd33333, 0x3fe90000, PI4_HI, PIO2_HI, 0x4002d97c, MEDIUM_HI, 0x7fefffff]) {
    for (const x of [words(hi, 0), words(hi, 0xffffffff), words(hi + 1, 0), words(hi - 1, 0xffffffff)]) special.push(x, -x);
  }
  for (const x of around(words(PI4_HI, 0x54442d18), 2)) special.push(x, -x);
  const mediumHard = [];
  const largeHard = [];
  for (let e = -51; e <= 971; e++) {
    for (const x of hardest(e)) {
      if (absHi(x) <= PI4_HI) continue;
      (absHi(x) <= MEDIUM_HI ? mediumHard : largeHard).push(x, -x);
    }
  }
  return [
    ['special', withNotable(special)],
    group('tiny', n, () => sign() * (rnd() < 0.1 ? subnormal() : logUniform(-1022, -28))),
    group('small', n, () => sign() * where(() => logUniform(-27, -2), (x) => absHi(x) < 0x3fd33333)),
    group('mid', n, () => sign() * uniform(0.3, 0.78125)),
    group('upper', n, () => sign() * where(() => uniform(0.78125, 0.7854), (x) => absHi(x) <= PI4_HI)),
    group('n1', n, () => sign() * uniform(Math.PI / 4, 3 * Math.PI / 4)),
    group('pio2_word', n, () => sign() * words(PIO2_HI, u32())),
    group('medium', n, () => sign() * where(() => logUniform(1, 20), (x) => absHi(x) >= 0x4002d97c && absHi(x) <= MEDIUM_HI)),
    group('medium_near', n, () => {
      const k = rnd() < 0.3 ? randInt(2, 32) : randInt(2, 1 << 20);
      let x = nearMultiple(k);
      for (let s = randInt(-3, 3); s !== 0; s -= Math.sign(s)) x = s > 0 ? nextUp(x) : nextDown(x);
      return absHi(x) <= MEDIUM_HI ? sign() * x : sign() * nearMultiple(2);
    }),
    ['medium_hard', mediumHard],
    group('large', n, () => sign() * where(() => logUniform(20, 1023), (x) => absHi(x) > MEDIUM_HI && x < Infinity)),
    ['large_hard', largeHard],
  ];
}

// ---- logarithm ----

function logGroups(n) {
  const special = [0, -0, Infinity, -Infinity, NaN, 1, -1, 2, 0.5, Math.E, 10, 5e-324, -5e-324,
    2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308, -1.7976931348623157e308,
    ...around(1, 4), ...around(Math.SQRT2, 2), ...around(Math.SQRT1_2, 2),
    1 + 2 ** -20, 1 - 2 ** -20, 1 + 2 ** -21, 1 - 2 ** -21];
  for (const m of [0x6147a, 0x6b851, 0x6a09e, 0x95f64]) {
    for (const hi of [0x3ff00000 | m, 0x3fe00000 | m, 0x40000000 | m, 0x00100000 | m]) {
      special.push(words(hi, 0), words(hi, 0xffffffff), words(hi - 1, 0xffffffff), words(hi + 1, 0));
    }
  }
  const mant = (lo, hi) => randInt(lo, hi);
  const inMid = (m) => m >= 0x6147a && m <= 0x6b851;
  const k0 = (m) => words((m < 0x6a09f ? 0x3ff00000 : 0x3fe00000) | m, u32());
  const anyK = (m) => words(((randInt(-1000, 1000) + 1023) << 20) | m, u32());
  const notMidNotNear1 = () => where(() => mant(0x100, 0xffeff), (m) => !inMid(m));
  return [
    ['special', withNotable(special)],
    group('subnormal', n, () => subnormal()),
    group('near1_k0', n, () => 1 + sign() * (rnd() < 0.1 ? randInt(1, 64) * 2 ** -52 : logUniform(-52, -21))),
    group('near1_k', n, () => 2 ** randInt(-1022, 1023) * (1 + sign() * logUniform(-52, -21))),
    group('mid_k0', n, () => k0(mant(0x6147a, 0x6b851))),
    group('mid_k', n, () => anyK(mant(0x6147a, 0x6b851))),
    group('plain_k0', n, () => k0(notMidNotNear1())),
    group('plain_k', n, () => anyK(notMidNotNear1())),
    group('huge', n, () => logUniform(997, 1023)),
    group('wide', n, () => (rnd() < 0.05 ? subnormal() : logUniform(-1022, 1023))),
    group('negative', 200, () => -logUniform(-1022, 1023)),
  ];
}

// ---- exponential ----

function expGroups(n) {
  const o = words(0x40862e42, 0xfefa39ef), u = words(0xc0874910, 0xd52d3051);
  const special = [0, -0, Infinity, -Infinity, NaN, 1, -1, 5e-324, -5e-324, 1e300, -1e300,
    ...around(o, 3), ...around(u, 3), ...around(-708.3964185322641, 2), ...around(-745, 2),
    ...around(709, 1), ...around(-709, 1)];
  for (const hi of [0x3e300000, 0x3fd62e42, 0x3ff0a2b2, 0x40862e42]) {
    for (const x of [words(hi, 0), words(hi, 0xffffffff), words(hi - 1, 0xffffffff), words(hi + 1, 0)]) special.push(x, -x);
  }
  for (const k of [1, 2, 3, 10, 100, 1000, 1021, 1022, 1023, 1024]) special.push(k * Math.LN2, -k * Math.LN2);
  return [
    ['special', withNotable(special)],
    group('tiny', n, () => sign() * (rnd() < 0.1 ? subnormal() : logUniform(-1022, -29))),
    group('k0', n, () => sign() * where(() => logUniform(-28, -2), (x) => absHi(x) <= 0x3fd62e42)),
    group('k1', n, () => sign() * where(() => uniform(0.34, 1.04), (x) => absHi(x) > 0x3fd62e42 && absHi(x) < 0x3ff0a2b2)),
    group('general', n, () => sign() * uniform(1.04, 708)),
    group('overflow_edge', n, () => uniform(709, 710)),
    group('subnormal_result', n, () => uniform(-745.2, -708.3)),
    group('beyond', n, () => sign() * logUniform(9, 1023)),
  ];
}

// ---- power ----

function powGroups(n) {
  const xs = [0, -0, Infinity, -Infinity, NaN, 1, -1, 2, -2, 0.5, -0.5, 10, -10, 3, 1e-300, -1e-300,
    1e300, -1e300, 5e-324, -5e-324, nextUp(1), nextDown(1), -nextUp(1), 1 - 2 ** -20, 1 + 2 ** -20];
  const ys = [0, -0, Infinity, -Infinity, NaN, 1, -1, 2, -2, 0.5, -0.5, 3, -3, 1.5, -1.5, 1075, -1075,
    2 ** 31, 2 ** 31 + 1, -(2 ** 31 + 1), 2 ** 52 + 1, 2 ** 53 - 1, 2 ** 53, 2 ** 64, 2 ** 64 * 3, -(2 ** 65),
    1e300, -1e300, 5e-324, 0.1, -0.7, 2 ** 21 + 1, 2 ** 20 + 1, 2 ** 20 - 1, 1024, -1024, 1023.5, -1074];
  const special = [];
  for (const x of xs) for (const y of ys) special.push([x, y]);
  const notable = [];
  for (const x of withNotable([1, 2, 10])) for (const y of withNotable([1, 2, 10])) notable.push([x, y]);

  const moderate = () => sign() * logUniform(-30, 30);
  const intY = () => {
    const r = rnd();
    if (r < 0.4) return randInt(-60, 60);
    if (r < 0.7) return sign() * randInt(0, 2 ** 20);
    if (r < 0.95) return sign() * Math.floor(logUniform(21, 52));
    return sign() * logUniform(53, 70);
  };
  const near1 = () => 1 + sign() * logUniform(-53, -10);
  const finiteY = (x, lo, hi) => uniform(lo, hi) / Math.log2(Math.abs(x));
  return [
    ['special', special],
    ['notable', notable],
    group('sqrt', n, () => [sign() * logUniform(-1022, 1023), sign() * 0.5]),
    group('small_int_y', n, () => [moderate(), randInt(-40, 40)]),
    group('neg_x_int_y', n, () => {
      const y = intY();
      const x = -(rnd() < 0.5 ? uniform(0.5, 2) : 2 ** (uniform(-1000, 1000) / Math.max(1, Math.abs(y))));
      return [x, y];
    }),
    group('neg_x_frac_y', 500, () => [-logUniform(-50, 50), uniform(-50, 50) + 0.5 ** randInt(1, 40)]),
    group('huge_y_far', n, () => [where(() => logUniform(-60, 60), (x) => absHi(x) < 0x3fefffff || absHi(x) > 0x3ff00000) * sign(),
      sign() * logUniform(31, 80)]),
    group('huge_y_near1', n, () => {
      const y = sign() * logUniform(31, 63);
      const d = uniform(-700, 700) / Math.abs(y);
      const x = Math.abs(d) < 2 ** -21 ? 1 + d : 1 + sign() * logUniform(-53, -22);
      return [sign() < 0 && rnd() < 0.3 ? -x : x, rnd() < 0.2 ? Math.round(y) : y];
    }),
    group('near1', n, () => [near1(), sign() * logUniform(-10, 30)]),
    group('general', n, () => {
      const x = logUniform(-1022, 1023);
      return [x, rnd() < 0.5 ? finiteY(x, -1070, 1020) : uniform(-100, 100)];
    }),
    group('edge_overflow', n, () => {
      const x = rnd() < 0.5 ? uniform(1.01, 100) : logUniform(-1022, -1);
      return [x, finiteY(x, 1023.999, 1024.001)];
    }),
    group('edge_underflow', n, () => {
      const x = rnd() < 0.5 ? uniform(1.01, 100) : logUniform(-1022, -1);
      return [x, finiteY(x, -1080, -1015)];
    }),
    group('subnormal_x', n, () => [subnormal(), rnd() < 0.3 ? randInt(-2, 2) : uniform(-1.1, 1.1)]),
    group('base2_base10', n, () => [pick([2, 10, 0.5, 0.1]), uniform(-1100, 1100)]),
  ];
}

// ---- string order and key order ----

function orderTables() {
  const pieces = ['', 'a', 'b', 'z', 'A', '0', '9', ' ', '\u0000', '\u007f', '\u0080', '\u00e9', '\u00ff',
    '\u0100', '\u07ff', '\u0800', '\u3042', '\ud7ff', '\ue000', '\uf8ff', '\uff5e', '\ufffd', '\uffff',
    '\u{10000}', '\u{1f600}', '\u{1f601}', '\u{20000}', '\u{10ffff}'];
  const strings = new Set(['', 'a', 'ab', 'abc', 'b', 'B', 'a\u0000', 'Zebra', 'zebra', '\u00e9', 'e\u0301',
    '\u{1f600}', '\uff5e', '\u{1f600}a', 'a\u{1f600}', 'a\uffff', 'a\ue000', '\u65e5\u672c', '\u65e5\u672c\u8a9e',
    '\u00d6lfass', '10', '9', '-1']);
  reseed('strings');
  while (strings.size < 160) {
    let s = '';
    const len = randInt(1, 4);
    for (let i = 0; i < len; i++) s += pick(pieces);
    strings.add(s);
  }
  const list = [...strings];
  let cmp = '';
  for (let i = 0; i < list.length; i++) {
    for (let j = i + 1; j < list.length; j++) cmp += list[i] < list[j] ? '<' : list[i] === list[j] ? '=' : '>';
  }
  const sorted = list.map((s, i) => [s, i]).sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0)).map((p) => p[1]);

  const keyPool = ['0', '7', '007', '4294967294', '4294967295', '4294967296', '-1', '+7', '1.0', '1e3', '',
    '00', '10', '2', '01', ' 1', '1 ', '0x10', 'Infinity', 'NaN', '-0', '4294967293', '429496729',
    '42949672950', '18446744073709551615', '99', '100', 'a', 'b', 'length', '\u0661', '\uff11', '0.5', '1_0'];
  const objects = [{ insert: ['b', '10', 'a', '2', '01', '4294967295'] }, { insert: ['x', 'y', 'z'] }, { insert: [] }];
  reseed('keys');
  for (let k = 0; k < 80; k++) {
    const keys = new Set();
    const count = randInt(1, 16);
    while (keys.size < count) {
      const r = rnd();
      keys.add(r < 0.6 ? pick(keyPool) : r < 0.85 ? String(u32()) : String(randInt(0, 1000)));
    }
    objects.push({ insert: [...keys] });
  }
  for (const o of objects) {
    const obj = {};
    o.insert.forEach((key, i) => { obj[key] = i; });
    o.keys = Object.keys(obj);
  }
  const file = path.join(outDir, 'js_order.json');
  fs.writeFileSync(file, JSON.stringify({ strings: list, cmp, sorted, objects }) + '\n');
  console.log(`js_order.json: ${list.length} strings, ${cmp.length} pairs, ${objects.length} objects`);
}

const N = 2000;
writeTable('v8math_cos.bin', Math.cos, 1, trigGroups(N));
writeTable('v8math_sin.bin', Math.sin, 1, trigGroups(400));
writeTable('v8math_log.bin', Math.log, 1, logGroups(N));
writeTable('v8math_exp.bin', Math.exp, 1, expGroups(N));
writeTable('v8math_pow.bin', Math.pow, 2, powGroups(1500));
orderTables();
