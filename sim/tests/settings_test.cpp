#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "json/write.hpp"
#include "settings.hpp"
#include "source_dir.hpp"

namespace t_settings {

using sim::settings::Settings;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The golden file is pretty-printed; the writer prints no whitespace at all.
std::string strip_layout(const std::string& text) {
  std::string out;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      out.push_back(c);
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
      out.push_back(c);
    } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      out.push_back(c);
    }
  }
  return out;
}

std::string text_at(const boost::json::value& v, const char* pointer) {
  return sim::json::to_text(v.at_pointer(pointer));
}

TEST(Settings, DefaultsAreWrittenAsTheGoldenFile) {
  const std::string golden =
      strip_layout(read_file(sim::testing::source_dir() + "/sim/tests/data/settings_defaults.json"));
  ASSERT_FALSE(golden.empty());
  const std::string written = sim::json::to_text(Settings::defaults().to_json());
  if (written != golden) {
    std::size_t i = 0;
    while (i < written.size() && i < golden.size() && written[i] == golden[i]) ++i;
    const std::size_t from = i < 80 ? 0 : i - 80;
    ADD_FAILURE() << "first difference at byte " << i << "\n written: "
                  << written.substr(from, 160) << "\n  golden: " << golden.substr(from, 160);
  }
}

TEST(Settings, BlocksAreWrittenInOrderFromSettingsToQuests) {
  const auto whole = Settings::defaults().to_json();
  const auto& obj = whole.as_object();
  const char* keys[] = {"SETTINGS", "POPULATION", "CAPACITY", "LAND",     "MONEY",
                        "POLICIES", "VOYAGES",    "BORDER",   "ENDING",   "CAOYUN",
                        "TWO_TAX",  "FRONTIER",   "HISTORY",  "LETTERS",  "PLAN",
                        "AGENCY",   "RELIEF",     "FIRM",     "DEBTS",    "NEUTRAL",
                        "PEOPLE",   "PREMISES",   "TRADE_CREDIT", "BANDS", "LABOUR",
                        "QUESTS", "HOUSE_ORDERS", "CONNECTIONS", "REQUESTS", "ROADS"};
  ASSERT_EQ(obj.size(), std::size(keys));
  std::size_t i = 0;
  for (const auto& kv : obj) EXPECT_EQ(kv.key(), keys[i++]);
  EXPECT_EQ(obj.at("SETTINGS").as_object().size(), 23u);
  EXPECT_EQ(obj.at("POPULATION").as_object().size(), 21u);
}

TEST(Settings, SingleBlocksMatchTheirPlaceInTheWhole) {
  Settings s = Settings::defaults();
  s.settings.travel.cart = 31.5;
  s.capacity.ceiling = 2.25;
  const auto whole = s.to_json();
  EXPECT_EQ(sim::json::to_text(sim::settings::to_json(s.settings)), text_at(whole, "/SETTINGS"));
  EXPECT_EQ(sim::json::to_text(sim::settings::to_json(s.capacity)), text_at(whole, "/CAPACITY"));
  EXPECT_EQ(text_at(whole, "/SETTINGS/travel/cart"), "31.5");
  EXPECT_EQ(text_at(whole, "/CAPACITY/ceiling"), "2.25");
}

// Values the defaults never hold, to show the writer's rules rather than the table.
TEST(Settings, WriterRulesOnChangedValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Settings s = Settings::defaults();
  s.debts.ceiling = 2500000.0;
  s.policies.forced["zhongxing"] = true;
  s.policies.forced["baojia"] = false;
  s.settings.travel.water["aqueduct"] = {1.0, 2.0, 3.0};
  s.bands.toll[0] = inf;
  s.settings.household.mortality.back()[1] = nan;
  s.settings.days_per_month = -inf;
  s.money.note_marks.clear();
  s.premises.perishable.clear();
  s.firm.agent.reckon = -7;
  s.people.council.early_days = -60;
  s.settings.npc.barred = {3, 65535};
  s.quests.past = std::numeric_limits<std::uint64_t>::max();
  s.plan.every = sim::settings::PlanEvery::None;
  s.neutral.state = sim::settings::NeutralState::Raised;
  s.policies.driver = sim::settings::policies::Driver::Dates;
  s.policies.service_after1095 = sim::settings::policies::ServiceAfter1095::Alternative;
  s.settings.pops.kinds.surplus[2] = sim::settings::engine::Surplus::Spend;
  s.people.attend.later.clear();

  const auto v = s.to_json();
  struct Case {
    const char* pointer;
    const char* text;
  } cases[] = {
      {"/DEBTS/ceiling", "2500000.0"},
      {"/POLICIES/forced", R"({"baojia":false,"zhongxing":true})"},
      {"/BANDS/toll", "[null,0.1]"},
      {"/SETTINGS/household/mortality/9", "[200.0,null]"},
      {"/SETTINGS/daysPerMonth", "null"},
      {"/MONEY/noteMarks", "[]"},
      {"/PREMISES/perishable", "[]"},
      {"/FIRM/agent/reckon", "-7"},
      {"/PEOPLE/council/earlyDays", "-60"},
      {"/SETTINGS/npc/barred", "[3,65535]"},
      {"/QUESTS/past", "18446744073709551615"},
      {"/PLAN/every", R"("none")"},
      {"/NEUTRAL/state", R"("raised")"},
      {"/POLICIES/driver", R"("dates")"},
      {"/POLICIES/serviceAfter1095", R"("alternative")"},
      {"/SETTINGS/pops/kinds/surplus", R"(["spend","class","spend"])"},
      {"/PEOPLE/attend/later", R"("")"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_at(v, c.pointer), c.text) << c.pointer;

  // A map is written in ascending byte order whatever was added last.
  const auto& water = v.at_pointer("/SETTINGS/travel/water").as_object();
  std::string names;
  for (const auto& kv : water) names += std::string(kv.key()) + " ";
  EXPECT_EQ(names, "aqueduct bian canal gorge he jiang other ");
}

TEST(Settings, NeutralPeopleRatesKeepThePopulationStanding) {
  Settings off = Settings::defaults();
  const std::string before = sim::json::to_text(off.to_json());
  sim::settings::apply_neutral_people(off);
  EXPECT_EQ(sim::json::to_text(off.to_json()), before);

  Settings on = Settings::defaults();
  on.neutral.people = true;
  sim::settings::apply_neutral_people(on);
  const auto& pop = on.population;
  EXPECT_EQ(pop.births_per_adult, 0.05885964912280703);
  EXPECT_EQ(pop.age_up[0], 0.038289473684210526);
  EXPECT_EQ(pop.age_up[1], 0.010526315789473686);
  EXPECT_EQ(pop.start_bands, (std::array<double, 3>{0.38, 0.57, 0.05}));
  EXPECT_EQ(pop.deaths, (std::array<double, 3>{0.05, 0.015, 0.12}));

  const auto v = on.to_json();
  EXPECT_EQ(text_at(v, "/POPULATION/birthsPerAdult"), "0.05885964912280703");
  EXPECT_EQ(text_at(v, "/POPULATION/ageUp"), "[0.038289473684210526,0.010526315789473686]");
}

}  // namespace t_settings