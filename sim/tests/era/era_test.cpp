#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "json/write.hpp"

namespace t_era_era {

using sim::era::Era;

constexpr std::string_view kBuilt =
    R"({"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": {}})";

// A bundle of the given members around valid, empty built tables.
std::string bundle(std::string_view members = R"("era": {})") {
  return fmt::format(R"({{{}, "built": {}}})", members, kBuilt);
}

std::string message_of(const sim::Result<Era>& r) { return r ? std::string("ok") : r.error().message; }

std::vector<std::string> keys_of(const boost::json::object& o) {
  std::vector<std::string> out;
  for (const auto& kv : o) out.emplace_back(kv.key());
  return out;
}

TEST(EraBundle, TheLeastBundleGivesAnEmptyEra) {
  auto era = Era::from_bundle(bundle());
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(sim::json::to_text(boost::json::value(era->era)), R"({"foreign":[]})");
  EXPECT_TRUE(era->foreign.empty());
  EXPECT_TRUE(era->names.is_null());
  EXPECT_TRUE(era->events.empty());
  EXPECT_TRUE(era->locale.zh.empty());
  EXPECT_TRUE(era->locale.en.empty());
  EXPECT_TRUE(era->people.empty());
  EXPECT_FALSE(era->counties);
}

TEST(EraBundle, EveryMemberReachesTheEra) {
  auto era = Era::from_bundle(bundle(R"("people": {"pool": [1]}, "events": [{"id": "e1"}, 2],
      "names": {"surnames": ["Li"]}, "era": {"newGame": {"seat": "x"}}, "unknown": [1, {}],
      "locale": {"zh": {"term.a": "甲"}, "en": {"term.a": "A"}, "fr": {"term.a": "Un"}})"));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(sim::json::to_text(era->people.at("pool")), "[1]");
  ASSERT_EQ(era->events.size(), 2u);
  EXPECT_EQ(sim::json::to_text(era->events[0]), R"({"id":"e1"})");
  EXPECT_EQ(sim::json::to_text(era->names), R"({"surnames":["Li"]})");
  EXPECT_EQ(era->locale.zh.at("term.a"), "甲");
  EXPECT_EQ(era->locale.en.at("term.a"), "A");
}

TEST(EraBundle, DecodingFaultsNameThemselvesAndTheirPlace) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {R"({"era": {}})", "the era bundle: missing field `built` at line 1 column 11"},
      {R"({"built": {}})", "the era bundle: missing field `provinces` at line 1 column 12"},
      {R"({"era": {}, "era": {}})", "the era bundle: duplicate field `era` at line 1 column 18"},
      {R"({"era": [], "built": 1})", "the era bundle: invalid type: sequence, expected a map at line 1 column 10"},
      {R"({"era": {}, "parts": {"a": 1}})", "the era bundle: invalid type: integer `1`, expected a map at line 1 column 28"},
      {R"({"era": {}, "locale": {"zh": {"a": 1}}})",
       "the era bundle: invalid type: integer `1`, expected a string at line 1 column 36"},
      {R"({"era": {}, "events": {}})", "the era bundle: invalid type: map, expected a sequence at line 1 column 24"},
      {"{\"era\": {\n", "the era bundle: EOF while parsing an object at line 2 column 0"},
      {bundle() + " x", "the era bundle: trailing characters at line 1 column 97"},
      {"[{}, {}, {}, null]", "the era bundle: invalid length 4, expected struct EraFiles with 8 elements at line 1 column 18"},
      {"7", "the era bundle: invalid type: integer `7`, expected struct EraFiles at line 1 column 1"},
      {"", "the era bundle: EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(Era::from_bundle(c.text)), c.message) << c.text;
}

TEST(EraBundle, TheArrayFormNeedsEraAndBuilt) {
  auto era = Era::from_bundle(fmt::format(R"([{{"k": 1}}, {{}}, {{}}, null, {}])", kBuilt));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(keys_of(era->era), (std::vector<std::string>{"k", "foreign"}));
  EXPECT_EQ(message_of(Era::from_bundle(fmt::format(R"([{{}}, {{}}, {{}}, null, {}, [], {{}}, {{}}, 9])", kBuilt))),
            "the era bundle: trailing characters at line 1 column 107");
}

TEST(EraBundle, NestingIsRefusedAtTheHundredAndTwentyEighthLevel) {
  // The bundle is level 1 and "era" level 2, so 125 arrays inside "era" reach level 127.
  auto nested = [](int n) { return std::string(static_cast<std::size_t>(n), '[') + std::string(static_cast<std::size_t>(n), ']'); };
  EXPECT_TRUE(Era::from_bundle(bundle(R"("era": {"deep": )" + nested(125) + "}")));
  EXPECT_EQ(message_of(Era::from_bundle(bundle(R"("era": {"deep": )" + nested(126) + "}"))),
            "the era bundle: recursion limit exceeded at line 1 column 143");
}

TEST(EraBundle, PartsAreMergedInUtf16OrderAfterEraJson) {
  auto era = Era::from_bundle(bundle(
      R"("era": {"z": 1, "m": 2}, "parts": {"b": {"b1": 0, "b0": 0}, "a": {"a1": 0}})"));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(keys_of(era->era), (std::vector<std::string>{"z", "m", "a1", "b1", "b0", "foreign"}));

  // U+1F600 begins with a surrogate (0xD83D), below U+E000, though its bytes sort after.
  era = Era::from_bundle(bundle(R"("era": {}, "parts": {"\ue000": {"pua": 0}, "\ud83d\ude00": {"smile": 0}})"));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(keys_of(era->era), (std::vector<std::string>{"smile", "pua", "foreign"}));
}

TEST(EraBundle, AssemblyFaults) {
  struct Case {
    const char* members;
    const char* message;
  } cases[] = {
      {R"("era": {"court": 1}, "parts": {"court": {"court": 2}})", "era key court is in both era.json and court.json"},
      {R"("era": {}, "parts": {"rent": {"twoTax": 2}, "levies": {"twoTax": 1}})",
       "era key twoTax is in both levies.json and rent.json"},
      {R"("era": {"foreign": "liao"})", "era.json foreign: a list of foreign/ file names"},
      {R"("era": {"foreign": null})", "era.json foreign: a list of foreign/ file names"},
      {R"("era": {"foreign": {}})", "era.json foreign: a list of foreign/ file names"},
      {R"("era": {"foreign": ["liao", 3]}, "foreign": {"liao": {}})", "era.json foreign: a list of foreign/ file names"},
      {R"("era": {"foreign": ["liao", "xia"]}, "foreign": {"liao": {}, "jin": {}})",
       "foreign/jin.json is not listed in era.json foreign"},
      {R"("era": {"foreign": ["liao", "xia"]}, "foreign": {"liao": {}})", "era.json foreign: no file foreign/xia.json"},
      {R"("era": {}, "parts": {"p": {"foreign": ["x"]}})", "era.json foreign: no file foreign/x.json"},
      {R"("era": {"stateString": {}})",
       "stateString.coins: a count of coins to the string, at most money.perString"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(Era::from_bundle(bundle(c.members))), c.message) << c.members;
}

TEST(EraBundle, ForeignFilesReplaceTheirNamesInListOrder) {
  auto era = Era::from_bundle(bundle(R"("era": {"foreign": ["liao", "xia", "liao"], "after": 1},
      "foreign": {"xia": {"id": "xia"}, "liao": {"id": "liao"}})"));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(keys_of(era->era), (std::vector<std::string>{"foreign", "after"}));
  const std::string listed = R"([{"id":"liao"},{"id":"xia"},{"id":"liao"}])";
  EXPECT_EQ(sim::json::to_text(era->era.at("foreign")), listed);
  EXPECT_EQ(sim::json::to_text(boost::json::value(boost::json::array(era->foreign.begin(), era->foreign.end()))),
            listed);
}

TEST(EraBundle, StateStringsReachPartsButNotForeignFiles) {
  auto members = [](std::string_view at) {
    return fmt::format(R"("era": {{"foreign": ["f"], "stateString": {{"coins": 770, "source": "s",
        "figures": [{{"at": "{}", "source": "u"}}]}}}},
        "parts": {{"money": {{"money": {{"unit": "wen", "perString": 1000}}}}, "court": {{"court": {{"fee": 1000}}}}}},
        "foreign": {{"f": {{"fee": 1000}}}})",
                       at);
  };
  auto era = Era::from_bundle(bundle(members("court.fee")));
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(sim::json::to_text(era->era.at("court")), R"({"fee":770.0})");
  EXPECT_EQ(sim::json::to_text(era->foreign[0]), R"({"fee":1000})");
  // While figures are scaled, "foreign" still lists file names.
  EXPECT_EQ(message_of(Era::from_bundle(bundle(members("foreign[0].fee")))),
            "stateString: foreign[0].fee names nothing in the era");
}

TEST(EraBundle, BadInputNeverCrashes) {
  // Every cut of a bundle with all kinds of members fails cleanly, or reads.
  const std::string full = bundle(
      R"("era": {"foreign": ["f"], "money": {"perString": 1000}, "stateString": {"coins": 700, "source": "s",
      "figures": [{"at": "x[id=1].v", "source": "u"}]}, "x": [{"id": 1, "v": 2}]},
      "parts": {"p": {"q": "\u00e9\ud83d\ude00"}}, "foreign": {"f": {}}, "names": null, "events": [[]],
      "locale": {"zh": {}}, "people": {"a": -1.5e3})");
  ASSERT_TRUE(Era::from_bundle(full)) << Era::from_bundle(full).error().message;
  for (std::size_t n = 0; n < full.size(); ++n) {
    auto r = Era::from_bundle(std::string_view(full).substr(0, n));
    ASSERT_FALSE(r) << n;
    EXPECT_EQ(r.error().message.rfind("the era bundle: ", 0), 0u) << r.error().message;
  }
}

// ---- parts, seat and terms ------------------------------------------------------------

TEST(EraParts, PartsAreFetchedByName) {
  using sim::era::Money;
  auto money = [](std::string_view value) {
    auto era = Era::from_bundle(bundle(fmt::format(R"("era": {{"money": {}}})", value)));
    if (!era) return std::string("bundle: ") + era.error().message;
    auto m = era->part<Money>("money");
    return m ? "unit " + m->unit : m.error().message;
  };
  struct Case {
    const char* value;
    const char* result;
  } cases[] = {
      {R"({"unit": "wen", "perString": 1000, "x": null})", "unit wen"},
      {R"(["guan"])", "unit guan"},
      {"null", "the era's money: invalid type: null, expected struct Money"},
      {"5", "the era's money: invalid type: integer `5`, expected struct Money"},
      {R"({"unit": 5})", "the era's money: invalid type: integer `5`, expected a string"},
      {R"({"perString": 5})", "the era's money: missing field `unit`"},
      {"[]", "the era's money: invalid length 0, expected struct Money with 1 element"},
      {R"(["a", "b"])", "the era's money: invalid length 2, expected fewer elements in array"},
  };
  for (const auto& c : cases) EXPECT_EQ(money(c.value), c.result) << c.value;

  auto era = Era::from_bundle(bundle(R"("era": {"rent": null, "khotanTrade": {"a": [1]}})"));
  ASSERT_TRUE(era);
  EXPECT_EQ(era->part<Money>("money").error().message, "the era has no money");
  auto rent = era->part_opt<boost::json::value>("rent");
  ASSERT_TRUE(rent);
  EXPECT_FALSE(*rent);
  auto khotan = era->part_opt<boost::json::value>("khotanTrade");
  ASSERT_TRUE(khotan && *khotan);
  EXPECT_EQ(sim::json::to_text(**khotan), R"({"a":[1]})");
  auto absent = era->part_opt<boost::json::value>("daliFrontier");
  ASSERT_TRUE(absent);
  EXPECT_FALSE(*absent);
}

TEST(EraParts, DefaultSeat) {
  auto seat = [](std::string_view era_members) -> std::optional<std::string> {
    auto era = Era::from_bundle(bundle(fmt::format(R"("era": {{{}}})", era_members)));
    if (!era) return "bundle: " + era.error().message;
    auto s = era->default_seat();
    return s ? std::optional<std::string>(std::string(*s)) : std::nullopt;
  };
  EXPECT_EQ(seat(R"("newGame": {"seat": "hangzhou"})"), "hangzhou");
  EXPECT_EQ(seat(R"("newGame": {"seat": ""})"), "");
  EXPECT_EQ(seat(R"("newGame": {"seat": 3})"), std::nullopt);
  EXPECT_EQ(seat(R"("newGame": ["hangzhou"])"), std::nullopt);
  EXPECT_EQ(seat(R"("newGame": {})"), std::nullopt);
  EXPECT_EQ(seat(""), std::nullopt);
}

TEST(EraParts, TermsPreferChineseThenEnglishThenTheFallback) {
  auto era = Era::from_bundle(bundle(
      R"("era": {}, "locale": {"zh": {"term.both": "两"}, "en": {"term.both": "both", "term.en": "only"}})"));
  ASSERT_TRUE(era);
  EXPECT_EQ(era->term("both", "x"), "两");
  EXPECT_EQ(era->term("en", "x"), "only");
  EXPECT_EQ(era->term("none", "fallback"), "fallback");
}

}  // namespace t_era_era