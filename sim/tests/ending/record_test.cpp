// The ending record: its lists by house grow on demand, and it is saved field by field in
// declaration order, reading back whole and refusing a cut-off record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ending_rec.hpp"
#include "save/codec.hpp"

namespace t_ending_record {

using sim::ending::Ending;
using sim::ending::HouseScore;
using sim::ids::HouseIx;
using Bytes = std::vector<std::uint8_t>;

HouseScore score_of(std::uint16_t house, std::int64_t total) {
  HouseScore s;
  s.house = HouseIx{house};
  s.total = total;
  return s;
}

TEST(EndingRecord, ListsByHouseGrowWithAbsentEntriesUpToTheHouseWritten) {
  Ending e;
  e.set_early(HouseIx{5}, score_of(5, 40));
  ASSERT_EQ(e.early.size(), 6u);
  for (std::size_t h = 0; h < 5; ++h) EXPECT_FALSE(e.early[h]) << h;
  EXPECT_EQ(e.early[5], score_of(5, 40));

  // A lower house fills its own entry; writing again replaces the score held.
  e.set_early(HouseIx{2}, score_of(2, 7));
  e.set_early(HouseIx{5}, score_of(5, 41));
  ASSERT_EQ(e.early.size(), 6u);
  EXPECT_EQ(e.early[2], score_of(2, 7));
  EXPECT_EQ(e.early[5], score_of(5, 41));

  sim::ending::at_house(e.default_since, HouseIx{1}) = 90;
  sim::ending::at_house(e.records, HouseIx{0}).emplace().peak_day = 3;
  EXPECT_EQ(e.default_since, (std::vector<std::optional<std::int32_t>>{std::nullopt, 90}));
  ASSERT_EQ(e.records.size(), 1u);
  EXPECT_EQ(e.records[0]->peak_day, 3);
}

Bytes encoded(const Ending& e) {
  sim::save::Writer w;
  sim::save::put(w, e);
  return w.out;
}

TEST(EndingRecord, IsSavedInDeclarationOrder) {
  Ending e;
  e.free_play = 1;
  e.ended_on = -3;
  HouseScore s = score_of(1, 0);
  s.wealth = -2;
  s.title = "t";
  s.ended = 4;
  s.kin_lost = {"k"};
  e.set_early(HouseIx{1}, s);
  sim::ending::HouseRecord r;
  r.peak_day = 7;
  r.heads.push_back({300, "h", 1, -1, 2});
  r.guilds.emplace_back(1, 2);
  e.records.push_back(r);
  e.default_since = {std::nullopt, 9};
  const Bytes want = {
      1, 0, 1, 5, 0,                                                  // flags, ended on -3, no result
      2, 0, 1, 1, 3, 0, 0, 0, 0, 0, 1, 't', 1, 8, 0, 0, 1, 1, 'k',  // early: none, house 1
      1, 1, 0, 14, 1, 0xac, 0x02, 1, 'h', 1, 1, 4, 1, 1, 2, 0,       // records
      2, 0, 1, 18,                                                    // default since
  };
  EXPECT_EQ(encoded(e), want);
}

Ending full_record() {
  Ending e;
  e.free_play = 1;
  e.going_on = 1;
  e.ended_on = 4000;
  sim::ending::ScoreRecord result;
  result.day = 4000;
  HouseScore s = score_of(0, 1234);
  s.wealth = 9'000'000'000;
  s.wealth_score = 696;
  s.standing_score = 150;
  s.line_score = 300;
  s.rank = 1;
  s.title = "greatMerchant";
  s.lost = sim::ending::FallLosses{1, -2, 3, 4, 5, 6, 7, 8};
  s.kin_lost = {"A", "B"};
  result.houses = {s, score_of(1, -5)};
  result.great_houses = {{"g", "G", 5, 6, 7, 2}};
  result.fates = {1, 2, 3, 4};
  e.result = result;
  HouseScore early = score_of(2, 3);
  early.ended = 200;
  early.reason = "bankrupt";
  e.set_early(HouseIx{2}, early);
  sim::ending::HouseRecord r;
  r.peak = -7;
  r.peak_day = 11;
  r.heads = {{1, "X", 0, -9000, 0}, {2, "Y", 1, -3000, 100}};
  r.guilds = {{0, 3}, {65535, 1}};
  r.officials = {"X"};
  sim::ending::at_house(e.records, HouseIx{1}) = r;
  sim::ending::at_house(e.default_since, HouseIx{3}) = 12;
  return e;
}

TEST(EndingRecord, ReadsBackWholeAndRefusesACutOffRecord) {
  const Ending e = full_record();
  const Bytes bytes = encoded(e);
  {
    sim::save::Reader r(bytes);
    Ending back;
    sim::save::get(r, back);
    ASSERT_FALSE(r.failed()) << r.error();
    EXPECT_EQ(r.left(), 0u);
    EXPECT_EQ(back, e);
  }
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    sim::save::Reader r(std::span(bytes.data(), n));
    Ending back;
    sim::save::get(r, back);
    EXPECT_TRUE(r.failed()) << n;
  }
}

}  // namespace t_ending_record
