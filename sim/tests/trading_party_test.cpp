#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "save/codec.hpp"
#include "trading_party.hpp"

namespace t_trading_party {

namespace tp = sim::trading_party;
using Bytes = std::vector<std::uint8_t>;
using sim::ids::Id;
using tp::TradingParty;

TEST(TradingParty, SavedForm) {
  struct Case {
    const char* name;
    TradingParty party;
    Bytes bytes;
  };
  const Case cases[] = {
      {"house", {tp::House{sim::ids::HouseIx{300}}}, {0, 0xAC, 0x02}},
      {"agent", {tp::Agent{Id{5, 130}}}, {1, 5, 0x82, 0x01}},
      // One tag byte, two variable-length integers and the two axes as raw bytes.
      {"planner", {tp::Planner{Id{7, 1}, -1, 1}}, {2, 7, 1, 0xFF, 0x01}},
      {"border trader", {tp::BorderTrader{200}}, {3, 0xC8, 0x01}},
      {"sea trader", {tp::SeaTrader{0}}, {4, 0}},
      {"lender", {tp::Lender{9}}, {5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sim::save::encode(c.party), c.bytes);
    auto back = sim::save::decode<TradingParty>(c.bytes);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, c.party);
  }
  // Axes beyond −1 to 1, an unknown tag or a cut record do not read.
  for (const Bytes& bad : {Bytes{2, 7, 1, 2, 0}, Bytes{2, 7, 1, 0, 0x80}, Bytes{6, 1},
                           Bytes{2, 7, 1, 0}}) {
    EXPECT_FALSE(sim::save::decode<TradingParty>(bad)) << bad.size();
  }
}

TEST(TradingParty, PlannersOfVentureKinds) {
  struct Case {
    std::optional<std::uint8_t> kind;
    std::int8_t lenience, caution;
    std::uint8_t number;
  };
  const Case cases[] = {{0, -1, -1, 0}, {1, -1, 0, 1}, {5, 0, 1, 5}, {4, 0, 0, 4},
                        {8, 1, 1, 8},   {9, 0, 0, 4},  {255, 0, 0, 4}, {std::nullopt, 0, 0, 4}};
  for (const Case& c : cases) {
    const TradingParty p = TradingParty::planner_of(Id{3, 4}, c.kind);
    const auto* planner = std::get_if<tp::Planner>(&p.who);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(*planner, (tp::Planner{Id{3, 4}, c.lenience, c.caution}))
        << int{c.kind.value_or(99)};
    EXPECT_EQ(planner->number(), c.number);
  }
}

TEST(TradingParty, DecisionRatesByCaution) {
  const double hurdle = 0.015;
  auto rate_of = [&](std::int8_t gambler, std::int8_t bold) {
    tp::Disposition d{};
    d[0] = gambler;
    d[4] = bold;
    return tp::decision_rate(tp::head_caution(d), hurdle, 1);
  };
  const double middling = rate_of(0, 0);
  EXPECT_EQ(middling, 15.0 / 15 * hurdle);
  EXPECT_EQ(rate_of(1, 1), middling) << "a bold gambler decides like a middling head";
  EXPECT_EQ(rate_of(0, 1), 14.0 / 15 * hurdle);
  EXPECT_EQ(rate_of(0, -1), 16.0 / 15 * hurdle);
  EXPECT_EQ(tp::decision_rate(2, hurdle, 1.5), 16.0 / 15 * hurdle * 1.5);

  EXPECT_EQ((std::vector<std::uint8_t>{tp::house_caution(0), tp::house_caution(1),
                                       tp::house_caution(2), tp::house_caution(7)}),
            (std::vector<std::uint8_t>{0, 1, 2, 1}));
  EXPECT_EQ((std::vector<std::uint8_t>{tp::planner_caution(-1), tp::planner_caution(0),
                                       tp::planner_caution(1)}),
            (std::vector<std::uint8_t>{2, 1, 0}));

  auto head = [](std::int8_t gambler, std::int8_t bold) {
    tp::Disposition d{};
    d[0] = gambler;
    d[4] = bold;
    return std::optional<tp::Disposition>(d);
  };
  EXPECT_EQ(tp::house_margin(std::nullopt), tp::Margin::Steady);
  EXPECT_EQ(tp::house_margin(head(0, 0)), tp::Margin::Steady);
  EXPECT_EQ(tp::house_margin(head(1, -1)), tp::Margin::Safe);
  EXPECT_EQ(tp::house_margin(head(0, 1)), tp::Margin::Grow);
  EXPECT_EQ(tp::house_margin(head(1, 1)), tp::Margin::Steady);
}

TEST(TradingParty, UseRateNeverBelowTheDecisionRate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(tp::use_rate(0.03, 0.015), 0.03);
  EXPECT_EQ(tp::use_rate(0.01, 0.015), 0.015);
  EXPECT_EQ(tp::use_rate(-0.05, 0.015), 0.015) << "a negative own rate as it stands";
  EXPECT_EQ(tp::use_rate(0.01, nan), 0.01);
  EXPECT_EQ(tp::use_rate(nan, 0.015), 0.015);
}

TEST(TradingParty, HouseSearchInATown) {
  struct Case {
    const char* name;
    double p, a, b;
    bool scale;
    double f, office, want;
  };
  const Case cases[] = {
      {"no footing", 0.2, 0, 0, false, 1, 1, 0.2},
      {"full footing", 0.2, 1, 0.3, false, 1, 1, 0},
      {"footing halves each time", 0.2, 0.5, 0.5, false, 1, 1, 0.05},
      {"scaled footing", 0.2, 0.25, 0, true, 2, 1, 0.1},
      {"scale leaves none as none", 0.2, 0, -0.5, true, 2, 1, 0.2 * 1.5},
      {"an eager office, within 1", 0.5, 0, 0, false, 1, 3, 1},
      {"below 0", 0.5, 2, 0, false, 1, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(tp::house_search(c.p, c.a, c.b, c.scale, c.f, c.office), c.want) << c.name;
}

TEST(TradingParty, OfficialsValueAndConsent) {
  struct Value {
    double retire, age, want;
  };
  for (const Value& v : {Value{60, 45, 15 * 12.0 * 80}, Value{60, 60, 0}, Value{60, 71, 0}})
    EXPECT_EQ(tp::official_value(v.retire, v.age, 360, 30, 80), v.want) << v.age;

  struct Consent {
    double regard, bond, lost, lambda;
    bool want;
  };
  const Consent cases[] = {
      {10, 2, 5, 3, true},     // 20 against 15
      {10, 1, 5, 3, false},    // 10 against 15
      {80, 2, 30, 3, true},    // held at 100 against 90
      {80, 2, 40, 3, false},   // held at 100 against 120
      {-80, 2, -40, 3, true},  // held at -100 against -120
      {10, std::numeric_limits<double>::quiet_NaN(), -150, 1, true},  // no bond reads as -100
      {10, std::numeric_limits<double>::quiet_NaN(), -50, 1, false},
  };
  for (const Consent& c : cases)
    EXPECT_EQ(tp::agent_consents(c.regard, c.bond, c.lost, c.lambda), c.want)
        << c.regard << " " << c.bond << " " << c.lost << " " << c.lambda;
}

}  // namespace t_trading_party
