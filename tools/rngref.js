#!/usr/bin/env node
// Reference table for the named random streams, computed independently of the C++
// core: JS strings are UTF-16 already, so the key hash needs no decoding here.
// Prints one block per (seed, key); sim/tests/data/rng_ref.txt is its output.
//   node tools/rngref.js > sim/tests/data/rng_ref.txt
'use strict';

const mul = (a, b) => Math.imul(a, b) >>> 0;
const rotl = (x, k) => ((x << k) | (x >>> (32 - k))) >>> 0;

function fmix32(v) {
  v = (v ^ (v >>> 16)) >>> 0;
  v = mul(v, 0x85ebca6b);
  v = (v ^ (v >>> 13)) >>> 0;
  v = mul(v, 0xc2b2ae35);
  return (v ^ (v >>> 16)) >>> 0;
}

function seedStream(seed, key) {
  let h = 0x811c9dc5;
  for (let i = 0; i < key.length; i++) h = mul((h ^ key.charCodeAt(i)) >>> 0, 0x01000193);
  const lo = Number(BigInt.asUintN(32, seed));
  const x = (h ^ mul(lo, 0x9e3779b1)) >>> 0;
  const s = [];
  for (let k = 1; k <= 4; k++) s.push(fmix32((x + mul(k, 0x9e3779b9)) >>> 0));
  return s;
}

// Returns r; the draw is r * 2^-32.
function step(s) {
  const r = mul(rotl(mul(s[1], 5), 7), 9);
  const t = (s[1] << 9) >>> 0;
  s[2] = (s[2] ^ s[0]) >>> 0;
  s[3] = (s[3] ^ s[1]) >>> 0;
  s[1] = (s[1] ^ s[2]) >>> 0;
  s[0] = (s[0] ^ s[3]) >>> 0;
  s[2] = (s[2] ^ t) >>> 0;
  s[3] = rotl(s[3], 11);
  return r;
}

const I64_MAX = (1n << 63n) - 1n;
const I64_MIN = -(1n << 63n);

function intIn(s, a, b) {
  const n = Number(BigInt.asIntN(64, b - a + 1n));
  const d = Math.floor(n * (step(s) * 2 ** -32));
  let di;
  if (Number.isNaN(d)) di = 0n;
  else if (d >= 2 ** 63) di = I64_MAX;
  else if (d < -(2 ** 63)) di = I64_MIN;
  else di = BigInt(d);
  return BigInt.asIntN(64, a + di);
}

function bitsHex(x) {
  const v = new DataView(new ArrayBuffer(8));
  v.setFloat64(0, x);
  return v.getBigUint64(0).toString(16).padStart(16, '0');
}

const seeds = [
  0n, 1n, 42n, 0xffffffffn,
  (1n << 32n) + 42n,            // agrees with 42 in the low 32 bits
  0xffffffff00000001n,          // agrees with 1
  0xffffffffffffffffn,          // agrees with 0xffffffff
  0x0123456789abcdefn,
];
const keys = [
  '', 'a', 'b', 'world', 'history:purge', 'person:17', 'storms:3:120', 'band|1|2|3|4',
  'h\u00e9llo', '\u5e02\u5834:\u7ce7', '\u{1D11E}', 'a\u{1F600}b', '\u{10FFFF}', '\uFFFF',
  '\uE000\u00ff', 'mission:\u00c5\u{20000}:9',
];
const ranges = [
  [1n, 6n], [0n, 0n], [-5n, 5n], [-1000000000000n, 1000000000000n], [0n, 1n << 53n],
  [I64_MIN, I64_MAX], [0n, I64_MAX], [-7n, -7n], [I64_MAX - 3n, I64_MAX],
];

const lines = [];
for (const seed of seeds) {
  for (const key of keys) {
    const s = seedStream(seed, key);
    const keyHex = Buffer.from(key, 'utf8').toString('hex') || '-';
    lines.push(`seed ${seed.toString(16)} key ${keyHex}`);
    lines.push(`words ${s.join(' ')}`);
    const draws = [];
    for (let i = 0; i < 5; i++) draws.push(bitsHex(step(s) * 2 ** -32));
    lines.push(`next ${draws.join(' ')}`);
    for (const [a, b] of ranges) lines.push(`int ${a} ${b} ${intIn(s, a, b)}`);
    lines.push(`after ${s.join(' ')}`);
  }
}
process.stdout.write(lines.join('\n') + '\n');
