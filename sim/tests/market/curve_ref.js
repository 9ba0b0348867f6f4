// Reference bits for the price curve test, worked out by the script engine whose
// arithmetic the curve must match. Run: node sim/tests/market/curve_ref.js
// and paste the lines into the golden table of curve_test.cpp.
"use strict";

const buf = new DataView(new ArrayBuffer(8));
function hex(x) {
  buf.setFloat64(0, x);
  return "0x" + buf.getBigUint64(0).toString(16).padStart(16, "0");
}

function make(r, b, h, l, cap) {
  const floor = 1e-12 * l;
  const hs = h >= floor ? h : floor;
  const c = { r, b, h, l, cap, hs, omr: 1 - r, K: Math.pow(l, r) * b, H: Math.pow(hs, 1 - r), c: -1 };
  if (cap === Infinity) return c;
  const p0 = b * Math.pow(Math.max(floor, h) / l, -r);
  if (p0 > cap) c.c = cap <= 0 ? Infinity : Math.max(l * Math.pow(b / cap, 1 / r) - h, 0);
  return c;
}

function factor(c, s) {
  const least = 1e-12 * c.l;
  let x = Math.max(s, 0) + c.h;
  if (!(x >= least)) x = least;
  return Math.min(c.b * Math.pow(x / c.l, -c.r), c.cap);
}

function U(c, x) {
  if (Math.abs(c.r - 1) < 1e-9) return c.K * Math.log((x + c.hs) / c.hs);
  return c.K * (Math.pow(x + c.hs, c.omr) - c.H) / c.omr;
}

function area(c, s) {
  if (s <= 0) return 0;
  if (c.c >= 0) {
    if (s <= c.c) return c.cap * s;
    return c.cap * c.c + U(c, s) - (c.c <= 0 ? 0 : U(c, c.c));
  }
  return U(c, s);
}

function areaInv(c, a) {
  if (a <= 0) return 0;
  if (c.c >= 0) {
    if (c.c * c.cap >= a) return a / c.cap;
    a = a - c.c * c.cap + (c.c <= 0 ? 0 : U(c, c.c));
    if (a <= 0) return 0;
  }
  let x;
  if (Math.abs(c.r - 1) < 1e-9) {
    x = Math.exp(a / c.K) * c.hs;
  } else {
    const y = a * c.omr / c.K + c.H;
    if (y <= 0) return Infinity;
    x = Math.pow(y, 1 / c.omr);
  }
  return Math.max(x - c.hs, 0);
}

// (name, r, b, h, l, cap, stocks, areas)
const cases = [
  ["uncapped grain", 2.5, 1, 27, 30.5, Infinity, [0, 0.75, 3.5, 30.5, 400], [0.5, 12, 33.3]],
  ["uncapped luxury", 1 / 0.7, 1.25, 4.5, 7.5, Infinity, [0.001, 3, 7.5, 91], [1e-6, 2, 17]],
  ["log form", 1, 1, 0.05 * 90, 0.05 * 150, Infinity, [0.2, 7.5, 1234.5], [0.1, 5, 80]],
  ["nearly log", 1 + 4e-10, 1, 4.5, 7.5, Infinity, [0.2, 7.5, 1234.5], [0.1, 5, 80]],
  ["just off log", 1 + 2e-9, 1, 4.5, 7.5, Infinity, [0.2, 7.5, 1234.5], [0.1, 5, 80]],
  ["cap binds", 2.5, 1, 9, 21, 1.8, [0.5, 3, 7, 21, 60], [0.9, 9, 13, 40]],
  ["cap binds, small shift", 2.5, 3, 0.5, 40, 5, [1e-9, 2, 30, 80], [1, 60, 140, 170]],
  ["cap above the curve", 2.5, 1, 9, 21, 40, [0, 4, 21], [3, 30]],
  ["fixed salt", 2.5, 37.5, 60, 180, 55, [0, 0.25, 50, 120, 300], [5, 900, 5000, 9000]],
  ["small exponent", 0.4, 1, 3, 5, Infinity, [0, 1, 5, 50], [0.5, 4, 100]],
];

for (const [name, r, b, h, l, cap, stocks, areas] of cases) {
  const c = make(r, b, h, l, cap);
  const fields = [c.hs, c.K, c.H, c.c].map(hex).join(", ");
  const f = stocks.map((s) => `{${s}, ${hex(factor(c, s))}, ${hex(area(c, s))}}`).join(", ");
  const a = areas.map((x) => `{${x}, ${hex(areaInv(c, x))}}`).join(", ");
  console.log(`    {"${name}", ${r}, ${b}, ${h}, ${l}, ${cap === Infinity ? "kInf" : cap},`);
  console.log(`     {${fields}},`);
  console.log(`     {${f}},`);
  console.log(`     {${a}}},`);
}
