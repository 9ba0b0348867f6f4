#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "save/code.hpp"
#include "save/codec.hpp"
#include "save/slots.hpp"

namespace t_save_slots {

using sim::save::DaySlots;
using Bytes = std::vector<std::uint8_t>;
using Values = std::vector<std::uint32_t>;

TEST(SlotsGet, ReadsLeb128) {
  struct Case {
    Bytes bytes;
    std::size_t cursor;
    std::uint64_t value;
    std::size_t after;
  } cases[] = {
      {{0xE5, 0x8E, 0x26}, 0, 624485, 3},
      {{0x00}, 0, 0, 1},
      {{0x7F, 0x80, 0x01}, 1, 128, 3},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 0, ~std::uint64_t{0}, 10},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x05}, 0, std::uint64_t{1} << 63, 10},
  };
  for (const auto& c : cases) {
    std::size_t cur = c.cursor;
    auto v = sim::save::get(c.bytes, cur);
    ASSERT_TRUE(v) << v.error().message;
    EXPECT_EQ(*v, c.value);
    EXPECT_EQ(cur, c.after);
  }
}

TEST(SlotsGet, Refusals) {
  struct Case {
    Bytes bytes;
    std::size_t cursor;
    const char* message;
  } cases[] = {
      {{0x80}, 0, "the saved slots are cut short"},
      {{}, 0, "the saved slots are cut short"},
      {{0x05}, 1, "the saved slots are cut short"},
      {{0x05}, 7, "the saved slots are cut short"},
      {Bytes(9, 0xFF), 0, "the saved slots are cut short"},
      {Bytes(10, 0xFF), 0, "a saved value overflows"},
      {Bytes(12, 0x80), 0, "a saved value overflows"},
  };
  for (const auto& c : cases) {
    std::size_t cur = c.cursor;
    auto v = sim::save::get(c.bytes, cur);
    ASSERT_FALSE(v) << c.message;
    EXPECT_EQ(v.error().message, c.message);
  }
}

TEST(DaySlots, OrderIsByDayThenIndex) {
  DaySlots t;
  t.slot_days = {5, -1, 3, 5, 0, -7, 3, 40};
  EXPECT_EQ(t.order(), (std::vector<std::size_t>{4, 2, 6, 0, 3, 7}));
  t.slot_days = {-1, -2};
  EXPECT_TRUE(t.order().empty());
}

TEST(DaySlots, NothingToCodeIsFiveZeroBytes) {
  DaySlots free_only;
  free_only.slot_days = {-1, -1, -5};
  free_only.width = 3;
  free_only.fields = {{{1, 2, 3}, {}, {9}}, {{}, {}, {}}};
  auto c = free_only.code();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->values, 0u);
  EXPECT_EQ(c->coded, Bytes(5, 0));
  auto back = DaySlots::uncode(free_only.slot_days, 3, 0, 2, c->coded);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->fields, (std::vector<std::vector<Values>>(2, std::vector<Values>(3))));

  DaySlots no_fields;
  no_fields.slot_days = {0, 1};
  no_fields.width = 4;
  c = no_fields.code();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->values, 0u);
  EXPECT_EQ(c->coded, Bytes(5, 0));
  EXPECT_TRUE(DaySlots::uncode(no_fields.slot_days, 4, 0, 0, Bytes(5, 0)));
  EXPECT_EQ(DaySlots::uncode(no_fields.slot_days, 4, 0, 0, Bytes(6, 0)).error().message,
            "the saved slots hold more than their days");
  EXPECT_TRUE(DaySlots::uncode(no_fields.slot_days, 0, 0, 1, Bytes(5, 0)));
}

// One series in one field: the coded bytes must be exactly the predictor bit and the
// given residuals, each under the context of the sizes of the two residuals before it.
Bytes series_stream(bool extend, const std::vector<std::uint64_t>& residuals) {
  sim::save::code::Encoder e;
  sim::save::code::Sizes sizes(676);
  sim::save::code::Pair predictor;
  e.bit(predictor, extend);
  std::uint64_t a = 25, b = 25;
  for (std::uint64_t r : residuals) {
    sizes.put(e, 26 * a + b, r);
    b = a;
    a = std::min<std::uint64_t>(std::bit_width(r), 24);
  }
  return std::move(e).finish();
}

TEST(DaySlots, SeriesPickTheirPredictor) {
  constexpr std::uint64_t kMax = 0xFFFFFFFF;
  struct Case {
    Values series;
    bool extend;
    std::vector<std::uint64_t> residuals;
  } cases[] = {
      {{10, 12, 14, 16}, true, {20, 4, 0, 0}},
      {{10, 10, 10}, true, {20, 0, 0}},
      {{5}, true, {10}},
      {{10, 0, 10, 0}, false, {20, 19, 20, 19}},
      {{0, 0xFFFFFFFF, 0}, false, {0, 2 * kMax, 2 * kMax - 1}},
      {{7, 8, 100, 101, 102, 103, 104, 105}, true, {14, 2, 182, 181, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Slots are listed out of day order, with a free slot among them.
    const std::size_t n = c.series.size();
    DaySlots t;
    t.width = 1;
    t.fields.resize(1);
    t.slot_days.push_back(-1);
    t.fields[0].push_back({});
    for (std::size_t k = n; k-- > 0;) {
      t.slot_days.push_back(static_cast<std::int32_t>(100 + 3 * k));
      t.fields[0].push_back({c.series[k]});
    }
    auto coded = t.code();
    ASSERT_TRUE(coded) << coded.error().message;
    EXPECT_EQ(coded->values, 1u);
    EXPECT_EQ(coded->coded, series_stream(c.extend, c.residuals)) << "series of " << c.series[0];
    auto back = DaySlots::uncode(t.slot_days, 1, 1, 1, coded->coded);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, t);
  }
}

TEST(DaySlots, CodeRefusesBrokenLayouts) {
  auto table = [](std::uint32_t width, std::vector<std::vector<Values>> fields) {
    DaySlots t;
    t.slot_days = {4, 2, -1, 3};
    t.width = width;
    t.fields = std::move(fields);
    return t;
  };
  const Values six(6, 1), five(5, 1);
  struct Case {
    DaySlots t;
    const char* message;
  } cases[] = {
      {table(0, {{{1, 2, 3}, {1, 2, 3}, {}, {1, 2, 3}}}), "the slots' 3 values are not markets × 0"},
      {table(2, {{{1, 2, 3}, {1, 2, 3}, {}, {1, 2, 3}}}), "the slots' 3 values are not markets × 2"},
      // field 1's slot 0 (day 4, last in day order) is off; free slot 2 never matters
      {table(3, {{six, six, five, six}, {five, six, {}, six}}), "slot 0 holds 5 values, not 6"},
      {table(3, {{six, six, {}, six}, {six, six}}), "slot 3 holds 0 values, not 6"},
      {table(1, std::vector<std::vector<Values>>(17, std::vector<Values>(4, Values{1}))),
       "the slots hold too many fields"},
  };
  for (const auto& c : cases) {
    auto r = c.t.code();
    ASSERT_FALSE(r) << c.message;
    EXPECT_EQ(r.error().message, c.message);
  }
}

Bytes stream_of(std::uint64_t first_residual) {
  return series_stream(true, {first_residual});
}

TEST(DaySlots, UncodeRefusals) {
  const std::vector<std::int32_t> two = {0, 1}, thirty(30, 5);
  const Bytes five(5, 0);
  const Bytes big(std::size_t{1} << 20, 0);
  struct Case {
    std::vector<std::int32_t> days;
    std::uint32_t width, values, fields;
    Bytes coded;
    const char* message;
  } cases[] = {
      {two, 4, 6, 1, five, "the saved slots have no layout"},
      {two, 0, 4, 1, five, "the saved slots have no layout"},
      {two, 1, 1, 17, five, "the saved slots hold too many fields"},
      {two, 1, 1, 1, Bytes(4, 0), "a coded stream is cut short"},
      {two, 1, 1, 0, Bytes(4, 0), "a coded stream is cut short"},
      // Forged sizes: billions of values behind a few bytes are refused unallocated.
      {thirty, 4, 0xFFFFFFFC, 16, Bytes(64, 0),
       "the saved slots hold more values than their bytes can describe"},
      {{}, 1, 0xFFFFFFFF, 16, Bytes(64, 0),
       "the saved slots hold more values than their bytes can describe"},
      {std::vector<std::int32_t>(17, 0), 1, 1u << 24, 1, big,
       "the saved slots hold more values than a save can hold"},
      // A value of 2^32 and a value of -1 against the first prediction, 0.
      {{0}, 1, 1, 1, stream_of(std::uint64_t{1} << 33), "a saved value out of range"},
      {{0}, 1, 1, 1, stream_of(1), "a saved value out of range"},
      // Five bytes describe one zero value, not two.
      {{0, 1}, 1, 1, 1, Bytes(5, 0), "a coded stream is cut short"},
  };
  for (const auto& c : cases) {
    auto r = DaySlots::uncode(c.days, c.width, c.values, c.fields, c.coded);
    ASSERT_FALSE(r) << c.message;
    EXPECT_EQ(r.error().message, c.message);
  }
  auto none = DaySlots::uncode(two, 0, 0, 3, five);
  ASSERT_TRUE(none) << none.error().message;
  EXPECT_EQ(none->fields.size(), 3u);
  auto zero = DaySlots::uncode(std::vector<std::int32_t>{0}, 1, 1, 1, five);
  ASSERT_TRUE(zero) << zero.error().message;
  EXPECT_EQ(zero->fields[0][0], Values{0});
}

// Random tables the way a game fills them: series that stand still, drift, ramp or
// jump anywhere in the u32 range, free slots with leftovers in them, equal days.
DaySlots random_table(std::mt19937_64& g) {
  DaySlots t;
  const std::size_t slots = g() % 12;
  const std::uint32_t width = static_cast<std::uint32_t>(g() % 6);
  const std::size_t markets = g() % 6;
  const std::size_t nfields = g() % 4 == 0 ? 1 + g() % 16 : g() % 4;
  t.width = width;
  for (std::size_t s = 0; s < slots; ++s)
    t.slot_days.push_back(g() % 4 == 0 ? -static_cast<std::int32_t>(g() % 3 + 1)
                                       : static_cast<std::int32_t>(g() % 8));
  const std::size_t values = width * markets;
  t.fields.assign(nfields, std::vector<Values>(slots));
  for (auto& field : t.fields) {
    for (std::size_t at = 0; at < values; ++at) {
      std::uint64_t v = g() % 2 ? g() % 5000 : g() >> 32;
      std::int64_t step = static_cast<std::int64_t>(g() % 41) - 20;
      const auto kind = g() % 5;
      for (std::size_t s = 0; s < slots; ++s) {
        auto& list = field[s];
        list.resize(values);
        switch (kind) {
          case 0: break;                                                    // standing
          case 1: v = static_cast<std::uint64_t>(static_cast<std::int64_t>(v) + step); break;  // ramp
          case 2: v += g() % 7; v -= g() % 7; break;                        // drift
          case 3: v = g() >> 32; break;                                     // anywhere
          default: v = (s % 2) ? 0xFFFFFFFF : 0;                            // extremes
        }
        list[at] = static_cast<std::uint32_t>(v);
      }
    }
  }
  for (std::size_t s = 0; s < slots; ++s)
    if (t.slot_days[s] < 0 && g() % 2)
      for (auto& field : t.fields) field[s].assign(g() % 4, 7);
  return t;
}

DaySlots without_free_lists(DaySlots t) {
  for (auto& field : t.fields)
    for (std::size_t s = 0; s < t.slot_days.size(); ++s)
      if (t.slot_days[s] < 0) field[s].clear();
  return t;
}

TEST(DaySlots, RandomTablesRoundTrip) {
  std::mt19937_64 g(31337);
  const std::set<std::string> damage = {"a coded stream is cut short", "a saved value out of range",
                                        "the saved slots hold more than their days"};
  int coded_values = 0;
  for (int round = 0; round < 1500; ++round) {
    const DaySlots t = random_table(g);
    const DaySlots want = without_free_lists(t);
    auto c = t.code();
    ASSERT_TRUE(c) << c.error().message;
    const auto nfields = static_cast<std::uint32_t>(t.fields.size());
    auto back = DaySlots::uncode(t.slot_days, t.width, c->values, nfields, c->coded);
    ASSERT_TRUE(back) << "round " << round << ": " << back.error().message;
    ASSERT_EQ(*back, want) << "round " << round;
    coded_values += static_cast<int>(c->values * t.order().size() * nfields);

    auto saved = sim::save::decode<DaySlots>(sim::save::encode(t));
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(*saved, want);

    Bytes cut(c->coded.begin(), c->coded.end() - 1);
    EXPECT_EQ(DaySlots::uncode(t.slot_days, t.width, c->values, nfields, cut).error().message,
              "a coded stream is cut short") << "round " << round;
    Bytes longer = c->coded;
    longer.push_back(static_cast<std::uint8_t>(g()));
    EXPECT_EQ(DaySlots::uncode(t.slot_days, t.width, c->values, nfields, longer).error().message,
              "the saved slots hold more than their days") << "round " << round;

    Bytes flipped = c->coded;
    flipped[1 + g() % (flipped.size() - 1)] ^= static_cast<std::uint8_t>(1 + g() % 255);
    auto f = DaySlots::uncode(t.slot_days, t.width, c->values, nfields, flipped);
    if (f) {
      EXPECT_EQ(f->fields.size(), nfields);
    } else {
      EXPECT_TRUE(damage.count(f.error().message)) << f.error().message;
    }
  }
  EXPECT_GT(coded_values, 100000);
}

TEST(DaySlots, SavedForm) {
  DaySlots t;
  t.slot_days = {3, -1};
  t.width = 2;
  t.fields = {{{5, 6}, {}}};
  auto c = t.code();
  ASSERT_TRUE(c);
  Bytes want = {2, 6, 1, 2, 2, 1, static_cast<std::uint8_t>(c->coded.size())};
  want.insert(want.end(), c->coded.begin(), c->coded.end());
  EXPECT_EQ(sim::save::encode(t), want);

  // A table that cannot be coded fails the writer with the coder's message.
  DaySlots bad = t;
  bad.fields[0][0].push_back(7);
  sim::save::Writer w;
  sim::save::put(w, bad);
  ASSERT_TRUE(w.error);
  EXPECT_EQ(*w.error, "the slots' 3 values are not markets × 2");

  // A forged field count is refused by the reader with the table's message.
  Bytes forged = want;
  forged[5] = 17;
  auto r = sim::save::decode<DaySlots>(forged);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the saved slots hold too many fields");
  forged = want;
  forged[6] = static_cast<std::uint8_t>(forged[6] + 1);
  EXPECT_FALSE(sim::save::decode<DaySlots>(forged));
}

}  // namespace t_save_slots