#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <variant>
#include <vector>

#include "save/code.hpp"

namespace t_save_code {

using sim::save::code::Decoder;
using sim::save::code::Encoder;
using sim::save::code::Pair;
using sim::save::code::Sizes;
using Bytes = std::vector<std::uint8_t>;

// A recorded call, replayed against a decoder with the same models.
struct BitOp {
  std::size_t pair;
  bool b;
};
struct DirectOp {
  std::uint64_t value;
  unsigned n;
};
struct SizeOp {
  std::size_t context;
  std::uint64_t value;
};
using Op = std::variant<BitOp, DirectOp, SizeOp>;

constexpr std::size_t kPairs = 8, kContexts = 5;

std::uint64_t masked(std::uint64_t v, unsigned n) { return n == 64 ? v : v & ((std::uint64_t{1} << n) - 1); }

// Values of every magnitude, small ones most often, as a table would hold them.
std::uint64_t some_value(std::mt19937_64& g) {
  switch (g() % 4) {
    case 0: return g() % 4;
    case 1: return g() % 300;
    case 2: return g() % 100000;
    default: return (g() >> 1) >> (g() % 63);
  }
}

std::vector<Op> random_ops(std::mt19937_64& g, std::size_t count) {
  std::vector<Op> ops;
  // Each pair leans one way so that the estimates move far from even.
  std::vector<unsigned> lean(kPairs);
  for (auto& l : lean) l = static_cast<unsigned>(g() % 101);
  for (std::size_t i = 0; i < count; ++i) {
    switch (g() % 3) {
      case 0: {
        std::size_t p = g() % kPairs;
        ops.push_back(BitOp{p, g() % 100 < lean[p]});
        break;
      }
      case 1: {
        auto n = static_cast<unsigned>(g() % 65);
        ops.push_back(DirectOp{masked(g(), n), n});
        break;
      }
      default: ops.push_back(SizeOp{g() % kContexts, some_value(g)});
    }
  }
  return ops;
}

Bytes encode(const std::vector<Op>& ops) {
  Encoder e;
  std::vector<Pair> pairs(kPairs);
  Sizes sizes(kContexts);
  for (const Op& op : ops) {
    if (auto* b = std::get_if<BitOp>(&op)) e.bit(pairs[b->pair], b->b);
    if (auto* d = std::get_if<DirectOp>(&op)) e.direct(d->value, d->n);
    if (auto* s = std::get_if<SizeOp>(&op)) sizes.put(e, s->context, s->value);
  }
  return std::move(e).finish();
}

// Replays the ops; returns the index of the first failing op (ops.size() when none
// fails) and the decoder's position after each op that succeeded.
struct Replay {
  std::size_t failed_at;
  std::string message;
  std::vector<std::size_t> pos_after;
};

Replay decode(const std::vector<Op>& ops, const Bytes& bytes) {
  Replay out{ops.size(), "", {}};
  auto made = Decoder::make(bytes);
  if (!made) return {0, made.error().message, {}};
  Decoder d = *made;
  std::vector<Pair> pairs(kPairs);
  Sizes sizes(kContexts);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const Op& op = ops[i];
    std::string fault;
    if (auto* b = std::get_if<BitOp>(&op)) {
      auto r = d.bit(pairs[b->pair]);
      if (!r) fault = r.error().message;
      else EXPECT_EQ(*r, b->b) << "op " << i;
    } else if (auto* di = std::get_if<DirectOp>(&op)) {
      auto r = d.direct(di->n);
      if (!r) fault = r.error().message;
      else EXPECT_EQ(*r, di->value) << "op " << i;
    } else if (auto* s = std::get_if<SizeOp>(&op)) {
      auto r = sizes.get(d, s->context);
      if (!r) fault = r.error().message;
      else EXPECT_EQ(*r, s->value) << "op " << i;
    }
    if (!fault.empty()) return {i, fault, out.pos_after};
    out.pos_after.push_back(d.pos());
  }
  return out;
}

TEST(RangeCoder, EmptyStreamIsFiveZeroBytes) {
  Bytes b = Encoder{}.finish();
  EXPECT_EQ(b, Bytes(5, 0));
  auto d = Decoder::make(b);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->pos(), 5u);
  EXPECT_EQ(Decoder::make(Bytes(4, 0)).error().message, "a coded stream is cut short");
  EXPECT_EQ(Decoder::make(Bytes{}).error().message, "a coded stream is cut short");
}

TEST(RangeCoder, RandomCallsRoundTripAndUseEveryByte) {
  std::mt19937_64 g(20240601);
  for (int round = 0; round < 300; ++round) {
    auto ops = random_ops(g, 1 + g() % 400);
    Bytes b = encode(ops);
    Replay r = decode(ops, b);
    ASSERT_EQ(r.failed_at, ops.size()) << "round " << round << ": " << r.message;
    EXPECT_EQ(r.pos_after.back(), b.size()) << "round " << round;
  }
}

// Dropping the last byte fails exactly at the call whose renormalisation needed it.
TEST(RangeCoder, TruncatedStreamFailsWhereTheByteIsNeeded) {
  std::mt19937_64 g(7);
  for (int round = 0; round < 200; ++round) {
    auto ops = random_ops(g, 1 + g() % 60);
    Bytes b = encode(ops);
    Replay full = decode(ops, b);
    ASSERT_EQ(full.failed_at, ops.size());
    std::size_t needs_last =
        static_cast<std::size_t>(std::find(full.pos_after.begin(), full.pos_after.end(), b.size()) -
                                 full.pos_after.begin());
    Bytes cut(b.begin(), b.end() - 1);
    Replay r = decode(ops, cut);
    EXPECT_EQ(r.message, "a coded stream is cut short") << "round " << round;
    // A five-byte stream fails when the decoder is made (reported as call 0).
    EXPECT_EQ(r.failed_at, b.size() == 5 ? 0 : needs_last) << "round " << round;
  }
}

TEST(RangeCoder, PairsAdaptAndLongRunsCostLittle) {
  for (bool b : {false, true}) {
    Encoder e;
    Pair p;
    for (int i = 0; i < 20000; ++i) e.bit(p, b);
    if (b) {
      EXPECT_EQ(p, (Pair{15, 127}));
    } else {
      EXPECT_EQ(p, (Pair{0xFFF0, 0xFF80}));
    }
    Bytes out = std::move(e).finish();
    EXPECT_LT(out.size(), 40u) << "20000 predictable bits";
    auto d = Decoder::make(out);
    ASSERT_TRUE(d);
    Pair q;
    for (int i = 0; i < 20000; ++i) {
      auto r = d->bit(q);
      ASSERT_TRUE(r);
      ASSERT_EQ(*r, b);
    }
    EXPECT_EQ(q, p);
    EXPECT_EQ(d->pos(), out.size());
  }
}

TEST(RangeCoder, SizesUseTheSharedPairsOfTheirBitLength) {
  auto touched = [](const Sizes& s) {
    std::vector<std::size_t> t;
    for (std::size_t i = 0; i < s.heads.size(); ++i)
      if (s.heads[i] != Pair{}) t.push_back(i);
    return t;
  };
  Encoder e;
  Sizes s(1);
  s.put(e, 0, 0);
  s.put(e, 0, 1);
  EXPECT_TRUE(touched(s).empty());
  s.put(e, 0, 2);
  s.put(e, 0, 3);
  EXPECT_EQ(touched(s), (std::vector<std::size_t>{8}));
  s.put(e, 0, 4);
  EXPECT_EQ(touched(s), (std::vector<std::size_t>{8, 12, 13}));
  s.put(e, 0, 7);
  EXPECT_EQ(touched(s), (std::vector<std::size_t>{8, 12, 13, 14}));
  EXPECT_EQ(s.lengths[0], Pair{}) << "pair 0 of a context's tree is never used";
  Bytes b = std::move(e).finish();

  auto d = Decoder::make(b);
  ASSERT_TRUE(d);
  Sizes back(1);
  for (std::uint64_t want : {0u, 1u, 2u, 3u, 4u, 7u}) {
    auto v = back.get(*d, 0);
    ASSERT_TRUE(v) << v.error().message;
    EXPECT_EQ(*v, want);
  }
  EXPECT_EQ(d->pos(), b.size());
}

TEST(RangeCoder, ContextOutOfRangeReadsNothing) {
  Encoder e;
  Sizes s(3);
  s.put(e, 2, 123456789);
  Bytes b = std::move(e).finish();
  auto d = Decoder::make(b);
  ASSERT_TRUE(d);
  Sizes back(3);
  auto bad = back.get(*d, 3);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "a coded value's context is out of range");
  EXPECT_EQ(d->pos(), 5u);
  auto v = back.get(*d, 2);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, 123456789u);
}

// The encoder holds back a byte and a run of 0xFF bytes so that a carry can still
// reach them. This reference keeps every byte and ripples carries back through the
// output instead; both must write the same stream, and the corpus must contain
// carries through runs of at least two 0xFF bytes.
struct RippleEncoder {
  Bytes out{0};  // the first byte, which carries no information
  std::uint64_t low = 0;
  std::uint32_t range = 0xFFFFFFFFu;
  int long_ripples = 0;

  void shift() {
    if (low >> 32) {
      std::size_t i = out.size(), run = 0;
      while (out[--i] == 0xFF) {
        out[i] = 0;
        ++run;
      }
      ++out[i];
      if (run >= 2) ++long_ripples;
    }
    out.push_back(static_cast<std::uint8_t>(low >> 24));
    low = (low & 0xFFFFFF) << 8;
  }
  void norm() {
    while (range < (1u << 24)) {
      range <<= 8;
      shift();
    }
  }
  void bit(Pair& p, bool b) {
    std::uint32_t sum = std::max(static_cast<std::uint32_t>(p.fast) + p.slow, 32u);
    std::uint32_t bd = (range >> 12) * (sum >> 5);
    if (b) {
      low += bd;
      range -= bd;
      p.fast = static_cast<std::uint16_t>(p.fast - (p.fast >> 4));
      p.slow = static_cast<std::uint16_t>(p.slow - (p.slow >> 7));
    } else {
      range = bd;
      p.fast = static_cast<std::uint16_t>(p.fast + ((0xFFFF - p.fast) >> 4));
      p.slow = static_cast<std::uint16_t>(p.slow + ((0xFFFF - p.slow) >> 7));
    }
    norm();
  }
  void direct(std::uint64_t v, unsigned n) {
    for (unsigned i = n; i-- > 0;) {
      range >>= 1;
      if ((v >> i) & 1) low += range;
      norm();
    }
  }
  Bytes finish() {
    for (int i = 0; i < 5; ++i) shift();
    out.pop_back();  // the last shift only ever leaves a zero byte behind
    return out;
  }
};

TEST(RangeCoder, CarriesRunThroughHeldBackBytes) {
  std::mt19937_64 g(99);
  int long_ripples = 0;
  for (int round = 0; round < 400; ++round) {
    Encoder e;
    RippleEncoder ref;
    Pair pe[2], pr[2];
    for (int i = 0; i < 2000; ++i) {
      switch (g() % 4) {
        case 0: {  // runs of ones push low towards the top of the interval
          auto n = static_cast<unsigned>(1 + g() % 24);
          e.direct(~std::uint64_t{0}, n);
          ref.direct(~std::uint64_t{0}, n);
          break;
        }
        case 1: {
          auto n = static_cast<unsigned>(g() % 40);
          std::uint64_t v = g();
          e.direct(v, n);
          ref.direct(v, n);
          break;
        }
        default: {
          std::size_t p = g() % 2;
          bool b = g() % 8 != 0;
          e.bit(pe[p], b);
          ref.bit(pr[p], b);
        }
      }
    }
    ASSERT_EQ(std::move(e).finish(), ref.finish()) << "round " << round;
    long_ripples += ref.long_ripples;
  }
  EXPECT_GT(long_ripples, 0);
}

}  // namespace t_save_code