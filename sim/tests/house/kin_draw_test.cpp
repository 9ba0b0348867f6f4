#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "hash.hpp"
#include "house/kin.hpp"
#include "house/kin_names.hpp"
#include "people/capability.hpp"
#include "people/character.hpp"
#include "rng.hpp"
#include "../sample_world.hpp"
#include "settings/people.hpp"
#include "world.hpp"

namespace t_house_kin_draw {

using sim::ids::HouseIx;
using sim::people::character::Character;
using sim::rng::Rng;
namespace kin = sim::house::kin;

// FNV-1a written out over UTF-16 code units, apart from the library's UTF-8 reader.
std::uint32_t ref_fnv(std::u16string_view units) {
  std::uint32_t h = 2166136261u;
  for (char16_t c : units) h = (h ^ static_cast<std::uint32_t>(c)) * 16777619u;
  return h;
}

double ref_key_draw(std::u16string_view units) {
  std::uint32_t h = ref_fnv(units);
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h / 4294967296.0;
}

Rng advanced(Rng r, int draws) {
  for (int i = 0; i < draws; ++i) r.next();
  return r;
}

// Texts outside ASCII, one of them beyond the basic plane, hash by their UTF-16 units.
TEST(KinLifeKey, HashesTheTwoKeyedTextsOverUtf16Units) {
  struct Case {
    std::string_view text;
    std::u16string_view units;
  };
  const Case cases[] = {
      {"merchant-family:Chen:1", u"merchant-family:Chen:1"},
      {"张家:2", u"张家:2"},
      {"\xF0\xA0\x80\x80", u"\U00020000"},  // beyond the basic plane: two code units
      {"", u""},
  };
  for (const Case& c : cases) {
    const std::u16string kin_text = u"kin:" + std::u16string(c.units);
    const std::u16string life_text = std::u16string(c.units) + u":life";
    const std::uint64_t want =
        (static_cast<std::uint64_t>(ref_fnv(kin_text) | 0x80000000u) << 32) | ref_fnv(life_text);
    EXPECT_EQ(kin::life_key(c.text), want) << c.text;
    EXPECT_EQ(sim::rng::key_draw(c.text), ref_key_draw(c.units)) << c.text;
  }
}

TEST(KinNames, GivenNamesAvoidTheFamilysUntilTheEleventhDraw) {
  kin::Names names;
  names.given = {"Wen", "Zhi", "Bo"};
  names.female = {"Lan", "Mei"};
  const Rng start = sim::rng::seed_stream(11, "given");
  const std::vector<std::string> all_given = {"Wen", "Zhi", "Bo"};

  // Every name used: eleven draws, the last of which stands.
  {
    Rng r = start;
    const std::string got = kin::draw_given(r, names, false, all_given);
    Rng replay = advanced(start, 10);
    const double u11 = replay.next();
    EXPECT_EQ(got, names.given[static_cast<std::size_t>(std::floor(u11 * 3))]);
    EXPECT_EQ(r, replay);
  }
  // Nothing used: one draw.
  {
    Rng r = start;
    Rng replay = start;
    const double u = replay.next();
    EXPECT_EQ(kin::draw_given(r, names, false, {}), names.given[static_cast<std::size_t>(std::floor(u * 3))]);
    EXPECT_EQ(r, replay);
  }
  // A woman takes the female list when it has names, else the given names.
  {
    Rng r = start;
    Rng replay = start;
    const double u = replay.next();
    EXPECT_EQ(kin::draw_given(r, names, true, {}), names.female[static_cast<std::size_t>(std::floor(u * 2))]);
    kin::Names men_only = names;
    men_only.female.clear();
    Rng r2 = start;
    EXPECT_EQ(kin::draw_given(r2, men_only, true, {}), names.given[static_cast<std::size_t>(std::floor(u * 3))]);
  }
  // One name left free: every result over many streams is that name or came after ten
  // re-draws that all missed it.
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng r = sim::rng::seed_stream(seed, "given");
    const std::vector<std::string> used = {"Wen", "Zhi"};
    const std::string got = kin::draw_given(r, names, false, used);
    if (got != "Bo") {
      EXPECT_EQ(r, advanced(sim::rng::seed_stream(seed, "given"), 11)) << seed;
    }
  }
  // An empty list gives empty names.
  Rng r = start;
  EXPECT_EQ(kin::draw_given(r, kin::Names{}, false, {}), "");
}

TEST(KinNames, OutsidersSurnameDiffersFromTheHousesWhenTheListAllows) {
  struct Case {
    std::vector<std::string> surnames;
    std::string outsider;
    std::string want;  // empty: any surname but the house's
  };
  const Case cases[] = {
      {{"Li", "Li", "Li"}, "{surname} of the west", "Li of the west"},
      {{"Li"}, "{surname}", "Li"},
      {{}, "{surname}-{surname}", ""},  // the empty draw differs from "Li"
      {{"Li", "Chen", "Wang"}, "{surname}", ""},
  };
  for (const Case& c : cases) {
    kin::Names names;
    names.surnames = c.surnames;
    names.outsider = c.outsider;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      Rng r = sim::rng::seed_stream(seed, "outsider");
      const std::string got = kin::other_surname(r, names, "Li");
      if (!c.want.empty()) {
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(r, advanced(sim::rng::seed_stream(seed, "outsider"), 11));
      } else {
        EXPECT_NE(got, "Li") << seed;
      }
    }
  }
  // Eleven draws of the house's own surname fall back on the first other entry: a list
  // of a thousand "Li" and one "Chen" almost never draws "Chen".
  kin::Names crowded;
  crowded.surnames.assign(1000, "Li");
  crowded.surnames.push_back("Chen");
  Rng r = sim::rng::seed_stream(3, "outsider");
  EXPECT_EQ(kin::other_surname(r, crowded, "Li"), "Chen");
  EXPECT_EQ(kin::with_surname("{surname} and {surname}", "Wu"), "Wu and Wu");
}

TEST(KinNames, ReadFromTheErasNamingObject) {
  auto names = kin::Names::of(sim::testing::sample_world());
  ASSERT_TRUE(names) << names.error().message;
  EXPECT_GE(names->surnames.size(), 20u);
  EXPECT_GE(names->given.size(), 20u);
  EXPECT_GE(names->female.size(), 10u);
  EXPECT_NE(names->house.find("{surname}"), std::string::npos);

  sim::world::World w;
  auto none = kin::Names::of(w);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, kin::Names{});
  EXPECT_EQ(none->outsider, "{surname}");

  w.era["naming"] = boost::json::object{{"given", boost::json::array{"A", "B"}}, {"house", "{surname} hao"}};
  auto some = kin::Names::of(w);
  ASSERT_TRUE(some);
  EXPECT_EQ(some->given, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(some->surnames.empty());
  EXPECT_EQ(some->house, "{surname} hao");
  EXPECT_EQ(some->outsider, "{surname}");

  w.era["naming"] = boost::json::object{{"surnames", "Li"}};
  auto bad = kin::Names::of(w);
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().message.find("naming"), std::string::npos) << bad.error().message;
}

TEST(KinCharacter, AxesReadTheLowShareStrictlyAndTheSumInclusively) {
  const sim::settings::people::CharacterShares d;
  struct Case {
    double u;
    sim::settings::people::Three shares;
    int want;
  };
  const Case cases[] = {
      {0.2999, d.money, -1}, {0.3, d.money, 0}, {0.85, d.money, 0},  // 0.3 + 0.55 > 0.85
      {0.86, d.money, 1},    {0.8399, d.ambition, 0}, {0.84, d.ambition, 1}, {0.0, d.ambition, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sim::people::character::axis_of(c.u, c.shares), c.want) << c.u;
}

// Eight draws in the order money, law, risk, gambler, bonds, ambition, aptitude, hardy;
// the lavish/thrifty axis from the seed and key whatever the stream.
TEST(KinCharacter, DrawTakesEightDrawsInOrderAndKeepingFromTheKey) {
  const sim::settings::people::CharacterShares s;
  auto axis = [](double u, const sim::settings::people::Three& t) { return t[0] > u ? -1 : u >= t[0] + t[1] ? 1 : 0; };
  std::set<int> risks;
  for (std::uint64_t seed = 1; seed < 300; ++seed) {
    const Rng start = sim::rng::seed_stream(seed, "character");
    Rng r = start;
    const Character c = Character::draw(r, s, 42, "kin:7");
    Rng replay = start;
    double u[8];
    for (double& x : u) x = replay.next();
    EXPECT_EQ(r, replay);
    EXPECT_EQ(c.money, axis(u[0], s.money));
    EXPECT_EQ(c.law, axis(u[1], s.law));
    EXPECT_EQ(c.risk, axis(u[2], s.risk));
    EXPECT_EQ(c.gambler, c.risk > 0 && s.gambler > u[3] ? 1 : 0);
    EXPECT_EQ(c.bonds, axis(u[4], s.bonds));
    EXPECT_EQ(c.ambition, u[5] >= 0.84 ? 1 : 0);
    EXPECT_EQ(c.aptitude, axis(u[6], s.aptitude));
    EXPECT_EQ(c.hardy, s.hardy > u[7] ? 1 : 0);
    EXPECT_EQ(c.keeping, axis(ref_key_draw(u"42|keeping|kin:7"), s.keeping));
    risks.insert(c.risk);
  }
  EXPECT_EQ(risks.size(), 3u);
}

TEST(KinCharacter, OfParentsTakesSixteenDrawsAndCopiesWholeGroups) {
  Character base;
  Character father{1, 1, 1, 1, 1, 1, 1, 1, 1};
  Character mother{-1, -1, -1, 0, -1, 0, -1, -1, 0};
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    const Rng start = sim::rng::seed_stream(seed, "blood");
    // Chance 1: each group from the father on u2 < 0.5, else the mother.
    Rng r = start;
    const Character c = Character::of_parents(base, &father, &mother, r, 1.0);
    Rng replay = start;
    bool from_father[8];
    for (bool& f : from_father) {
      replay.next();
      f = replay.next() < 0.5;
    }
    EXPECT_EQ(r, replay);
    const Character& risk_from = from_father[2] ? father : mother;
    EXPECT_EQ(c.money, (from_father[0] ? father : mother).money);
    EXPECT_EQ(c.law, (from_father[1] ? father : mother).law);
    EXPECT_EQ(c.risk, risk_from.risk);
    EXPECT_EQ(c.gambler, risk_from.gambler);
    EXPECT_EQ(c.hardy, (from_father[7] ? father : mother).hardy);
    // Chance 0, or no parent known: the child's own, after the same sixteen draws.
    Rng none = start;
    EXPECT_EQ(Character::of_parents(father, nullptr, nullptr, none, 1.0), father);
    EXPECT_EQ(none, replay);
    Rng zero = start;
    EXPECT_EQ(Character::of_parents(base, &father, &mother, zero, 0.0), base);
    EXPECT_EQ(zero, replay);
  }
}

TEST(KinSkills, PracticeFollowsYearsWeightsAndTheMansKeyedRates) {
  const sim::settings::people::Capability cap;
  using sim::people::capability::brought_at;
  using sim::people::capability::Practice;
  EXPECT_EQ(brought_at(cap, 9, 5, true, 1, 0.0, {1, 1, 1}), Practice{});
  EXPECT_EQ(brought_at(cap, 9, 5, true, 1, -3.0, {1, 1, 1}), Practice{});
  const Practice plain = brought_at(cap, 9, 5, false, 0, 10.0, {1, 1, 1});
  const double rate_road = ref_key_draw(u"9|practice|5|road") * 0.5 + 0.5;
  const double rate_goods = ref_key_draw(u"9|practice|5|goods") * 0.5 + 0.5;
  EXPECT_DOUBLE_EQ(plain.road, 120.0 * rate_road);
  EXPECT_DOUBLE_EQ(plain.goods, 120.0 * rate_goods);
  const Practice hardy_shrewd = brought_at(cap, 9, 5, true, 1, 10.0, {0.5, 1, 0});
  EXPECT_DOUBLE_EQ(hardy_shrewd.road, plain.road * 0.5 * 2.0);
  EXPECT_DOUBLE_EQ(hardy_shrewd.goods, plain.goods * 2.0);
  EXPECT_EQ(hardy_shrewd.accounts, 0.0);
  const Practice pedantic = brought_at(cap, 9, 5, false, -1, 10.0, {1, 1, 1});
  EXPECT_DOUBLE_EQ(pedantic.accounts, plain.accounts * 0.5);
  EXPECT_DOUBLE_EQ(pedantic.road, plain.road);
}

// What the replay expects of one member.
struct Want {
  std::uint32_t id = 0;
  std::uint8_t sex = 0;
  std::int32_t age = 0;
  std::int32_t born = 0;
  std::string name;
  std::uint8_t line = 1;
  Character drawn;
  std::optional<std::uint32_t> father, mother, spouse;
};

// The family of the house at index `house`, drawn again step by step in the order the
// draws are taken.
std::vector<Want> replay_family(const sim::world::World& w, Rng r, const kin::Names& names,
                                std::uint64_t seed, const std::string& surname, std::int32_t day,
                                std::uint32_t men, std::uint16_t house, Rng* end) {
  std::vector<Want> f;
  std::vector<std::string> used;
  std::uint32_t count = 0;
  auto member = [&](std::uint8_t sex, std::int32_t age, const std::string& sur, std::uint8_t line) {
    Want m;
    const std::string given = kin::draw_given(r, names, sex == 1, used);
    used.push_back(given);
    m.id = 0x80000000u | (std::uint32_t{house} << 8) | ++count;
    m.born = day - age * 360 - static_cast<std::int32_t>(std::floor(r.next() * 360));
    m.drawn = Character::draw(r, w.settings.people.character, seed, fmt::format("kin:{}", m.id));
    m.sex = sex;
    m.age = age;
    m.name = sur + given;
    m.line = line;
    return m;
  };
  const int head_age = 40 + static_cast<int>(std::floor(r.next() * 19));
  f.push_back(member(0, head_age, surname, 1));
  std::vector<std::size_t> sons;
  for (std::uint32_t i = 1; i < men; ++i) {
    const int age = 18 + static_cast<int>(std::floor(r.next() * 21));
    Want m = member(0, age, surname, 1);
    if (head_age - age >= 18) {
      m.father = f[0].id;
      sons.push_back(f.size());
    }
    f.push_back(m);
  }
  std::optional<std::size_t> wife;
  if (r.next() < 0.85) {
    const int age = std::max(16, head_age - static_cast<int>(std::floor(r.next() * 7)) - 2);
    const std::string other = kin::other_surname(r, names, surname);
    Want m = member(1, age, other, 0);
    m.spouse = f[0].id;
    f[0].spouse = m.id;
    for (std::size_t s : sons)
      if (age - f[s].age > 15) f[s].mother = m.id;
    wife = f.size();
    f.push_back(m);
  }
  for (std::size_t s : sons) {
    if (f[s].age <= 21 || !(r.next() < 0.7)) continue;
    const int age = std::max(16, f[s].age - static_cast<int>(std::floor(r.next() * 5)) - 1);
    const std::string other = kin::other_surname(r, names, surname);
    Want m = member(1, age, other, 0);
    m.spouse = f[s].id;
    f[s].spouse = m.id;
    f.push_back(m);
    const int n = static_cast<int>(std::floor(r.next() * 3));
    const int c = age <= 16 ? 1 : std::min(age - 16, 9);
    for (int j = 0; j < n; ++j) {
      const int child_age = static_cast<int>(std::floor(r.next() * c));
      const std::uint8_t sex = r.next() < w.settings.settings.household.boy_share ? 0 : 1;
      Want ch = member(sex, child_age, surname, 1);
      ch.father = f[s].id;
      ch.mother = m.id;
      f.push_back(ch);
    }
  }
  if (r.next() < 0.6) {
    const int age = 8 + static_cast<int>(std::floor(r.next() * 10));
    Want d = member(1, age, surname, 1);
    if (head_age - age > 17) d.father = f[0].id;
    if (wife && f[*wife].age - age > 15) d.mother = f[*wife].id;
    f.push_back(d);
  }
  *end = r;
  return f;
}

TEST(KinFamily, DrawnInTheOrderOfItsDraws) {
  const sim::world::World& w = sim::testing::sample_world();
  auto names = kin::Names::of(w);
  ASSERT_TRUE(names);
  const std::int32_t day = 1000;
  int without_wife = 0, sons_wed = 0, grandchildren = 0, daughters = 0;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    const Rng start = sim::rng::seed_stream(seed, "house:player");
    Rng r = start;
    const std::vector<kin::Kin> got = kin::draw_family(w, r, *names, seed, "Zhao", day, 3, HouseIx{3});
    Rng end;
    const std::vector<Want> want = replay_family(w, start, *names, seed, "Zhao", day, 3, 3, &end);
    EXPECT_EQ(r, end) << seed;
    ASSERT_EQ(got.size(), want.size()) << seed;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const kin::Kin& k = got[i];
      const Want& m = want[i];
      EXPECT_EQ(k.id, m.id);
      EXPECT_EQ(k.sex, m.sex);
      EXPECT_EQ(k.age, m.age);
      EXPECT_EQ(k.born, m.born);
      EXPECT_EQ(k.name, m.name);
      EXPECT_EQ(k.line, m.line);
      EXPECT_EQ(k.father, m.father) << seed << " " << i;
      EXPECT_EQ(k.mother, m.mother) << seed << " " << i;
      EXPECT_EQ(k.spouse, m.spouse) << seed << " " << i;
      EXPECT_FALSE(k.life);
      // Only a kin with a parent in the family takes after anyone.
      if (!m.father && !m.mother) {
        EXPECT_EQ(k.character, m.drawn);
      }
    }
    without_wife += !want[0].spouse;
    for (const Want& m : want) {
      if (m.line == 0 && m.spouse != want[0].id) ++sons_wed;
      if (m.father && m.father != want[0].id) ++grandchildren;
      if (m.sex == 1 && m.line == 1 && m.father == want[0].id) ++daughters;
    }
  }
  // The seeds reach every branch of the drawing.
  EXPECT_GT(without_wife, 0);
  EXPECT_GT(sons_wed, 0);
  EXPECT_GT(grandchildren, 0);
  EXPECT_GT(daughters, 0);
}

// What the drawing must hold whatever the draws: ages in their ranges, sons and spouses
// paired both ways, a son of 21 unwed, a wife of 16 with newborns only.
TEST(KinFamily, AgesAndTiesStayWithinTheirRules) {
  const sim::world::World& w = sim::testing::sample_world();
  auto names = kin::Names::of(w);
  ASSERT_TRUE(names);
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Rng r = sim::rng::seed_stream(seed, "rules");
    const std::vector<kin::Kin> f = kin::draw_family(w, r, *names, seed, "Li", 5000, 3, HouseIx{0});
    ASSERT_GE(f.size(), 3u);
    const kin::Kin& head = f[0];
    EXPECT_EQ(head.id, 0x80000001u);
    EXPECT_TRUE(head.age >= 40 && head.age <= 58) << head.age;
    auto find = [&](std::uint32_t id) -> const kin::Kin* {
      for (const kin::Kin& k : f)
        if (k.id == id) return &k;
      return nullptr;
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
      const kin::Kin& k = f[i];
      EXPECT_EQ(k.id, 0x80000001u + i);
      EXPECT_EQ(k.age, (5000 - k.born) / 360);
      if (k.spouse) {
        const kin::Kin* s = find(*k.spouse);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->spouse, k.id);
        EXPECT_NE(s->sex, k.sex);
      }
      if (k.line == 0) {
        EXPECT_EQ(k.sex, 1);
        EXPECT_NE(k.surname, "Li");
        EXPECT_GE(k.age, 16);
      }
      if (i == 1 || i == 2) {
        EXPECT_EQ(k.sex, 0);
        EXPECT_TRUE(k.age >= 18 && k.age <= 38);
        EXPECT_EQ(k.father.has_value(), head.age - k.age >= 18);
        if (k.father && k.age == 21) {
          EXPECT_FALSE(k.spouse);
        }
      }
      if (k.mother) {
        const kin::Kin* mo = find(*k.mother);
        ASSERT_NE(mo, nullptr);
        if (mo->spouse != head.id && mo->age == 16) {
          EXPECT_EQ(k.age, 0);
        }
      }
    }
  }
}

// The twin for merchant households: ids run on from the state's count, lives are keyed by
// the household and each member's number, and the characters by the life.
TEST(KinFamily, MerchantHouseholdsCountOnAndKeyTheirLives) {
  const sim::world::World& w = sim::testing::sample_world();
  auto names = kin::Names::of(w);
  ASSERT_TRUE(names);
  std::uint32_t running = 7;
  const Rng start = sim::rng::seed_stream(5, "merchant");
  Rng r = start;
  const std::vector<kin::Kin> f =
      kin::draw_merchant_family(w, r, *names, 5, "Wang", 800, 2, "Wang of Ezhou", running);
  EXPECT_EQ(running, 7u + f.size());
  for (std::size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i].id, 0x40000000u + 7u + i);
    ASSERT_TRUE(f[i].life);
    EXPECT_EQ(*f[i].life, kin::life_key(fmt::format("merchant-family:Wang of Ezhou:{}", i + 1)));
  }
  // The head's own draws: given name, born, then a character keyed by his life.
  Rng replay = start;
  replay.next();  // his age
  kin::draw_given(replay, *names, false, {});
  replay.next();  // born
  const Character head = Character::draw(replay, w.settings.people.character, 5,
                                         fmt::format("kin:{}", *f[0].life));
  EXPECT_EQ(f[0].character, head);
  const auto p = sim::people::capability::brought_at(
      w.settings.people.capability, 5, *f[0].life, head.hardy != 0, head.aptitude,
      (800.0 - f[0].born) / 360.0 - 16.0, {1, 1, 1});
  EXPECT_EQ(f[0].road, p.road);
  EXPECT_EQ(f[0].accounts, p.accounts);
}

// Parents are settled before their children whatever the list order, so a grandchild
// takes after his father's mixed character; a kin whose parents are not in the family is
// left alone.
TEST(KinFamily, ParentsAreMixedBeforeTheirChildren) {
  const sim::world::World& w = sim::testing::sample_world();
  const auto& shares = w.settings.people.character;
  auto make = [](std::uint32_t id, std::int32_t born, std::int32_t age, Character c) {
    kin::Kin k;
    k.id = id;
    k.born = born;
    k.age = age;
    k.character = c;
    return k;
  };
  const Character grand{1, 1, 1, 1, 1, 1, 1, 1, 1};
  const Character plain{};
  const Character odd{-1, -1, -1, 0, -1, 0, -1, -1, 0};
  std::vector<kin::Kin> f = {make(3, 900, 5, plain), make(9, 100, 30, odd), make(2, 500, 20, plain),
                             make(1, 0, 60, grand)};
  f[0].father = 2;
  f[2].father = 1;
  f[1].father = 77;  // not in the family
  const std::uint64_t seed = 31;
  bool any_changed = false;
  for (std::int32_t day = 1000; day < 1040 && !any_changed; ++day) {
    std::vector<kin::Kin> got = f;
    kin::of_parents_at_opening(w, seed + static_cast<std::uint64_t>(day), day, got);
    const std::uint64_t s = seed + static_cast<std::uint64_t>(day);
    Rng b2 = sim::hash::person_seed(s, "kin:2|blood");
    const Character father = Character::of_parents(plain, &grand, nullptr, b2, shares.grown_blood);
    Rng b3 = sim::hash::person_seed(s, "kin:3|blood");
    const Character child = Character::of_parents(plain, &father, nullptr, b3, shares.blood);
    EXPECT_EQ(got[2].character, father);
    EXPECT_EQ(got[0].character, child);
    EXPECT_EQ(got[1], f[1]);
    EXPECT_EQ(got[3], f[3]);
    if (father != plain) {
      any_changed = true;
      const auto p = sim::people::capability::brought_at(w.settings.people.capability, s, 2,
                                                         father.hardy != 0, father.aptitude,
                                                         (day - 500) / 360.0 - 16.0, {1, 1, 1});
      EXPECT_EQ(got[2].road, p.road);
      EXPECT_EQ(got[2].goods, p.goods);
    } else {
      EXPECT_EQ(got[2].road, 0.0);
    }
  }
  EXPECT_TRUE(any_changed);
}

}  // namespace t_house_kin_draw
