#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "day.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "house/kin.hpp"
#include "house/kin_names.hpp"
#include "house/open.hpp"
#include "rng.hpp"
#include "save.hpp"
#include "../sample_world.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace t_house_open {

using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::orders::Posture;
using sim::orders::Units;
namespace kin = sim::house::kin;
namespace hopen = sim::house::open;

Mkt market(const sim::world::World& w, const char* id) { return w.market_index.at(id); }

hopen::Options at(Mkt seat, std::uint8_t automation = 0) {
  hopen::Options o;
  o.seat = seat;
  o.automation = automation;
  return o;
}

bool same_units(const Units& a, const Units& b) {
  return a.boat == b.boat && a.cart == b.cart && a.ship == b.ship && a.pack == b.pack;
}

// A new game of the sample era with a seat: the player's house, its family drawn from
// its own stream after the surname, the head leading the first convoy at the seat.
TEST(HouseOpen, NewGameSeatsThePlayersHouse) {
  const sim::world::World& w = sim::testing::sample_world();
  const Mkt seat = market(w, "hangzhou");
  const std::uint64_t seed = 20261;
  auto opened = sim::state::open_mission(w, seed, at(seat), std::nullopt);
  ASSERT_TRUE(opened) << opened.error().message;
  const sim::state::State& s = *opened;
  ASSERT_EQ(s.houses.size(), 1u);
  const sim::house::House& h = s.houses.list[0];
  EXPECT_EQ(h.id, "player");
  EXPECT_TRUE(h.is_player);
  EXPECT_EQ(h.seat, seat);

  auto names = kin::Names::of(w);
  ASSERT_TRUE(names);
  sim::rng::Rng r = sim::rng::seed_stream(seed, "house:player");
  const std::string surname =
      names->surnames[static_cast<std::size_t>(std::floor(r.next() * names->surnames.size()))];
  const auto family = kin::draw_family(w, r, *names, seed, surname, 0, 3, HouseIx{0});
  EXPECT_EQ(h.name, kin::with_surname(names->house, surname));
  ASSERT_EQ(h.kin.size(), family.size());
  for (std::size_t i = 0; i < h.kin.size(); ++i) {
    EXPECT_EQ(h.kin[i].id, 0x80000001u + i);
    EXPECT_EQ(h.kin[i].name, family[i].name);
    EXPECT_EQ(h.kin[i].born, family[i].born);
    EXPECT_EQ(h.kin[i].character, family[i].character);
    EXPECT_EQ(h.kin[i].spouse, family[i].spouse);
  }
  EXPECT_EQ(h.head, 0x80000001u);
  EXPECT_EQ(kin::wire_id(s, HouseIx{0}, h.head), "player-k1");
  EXPECT_EQ(h.kin[0].surname, surname);
  ASSERT_EQ(h.convoys.size(), 1u);
  const sim::house::Convoy& c = h.convoys[0];
  EXPECT_EQ(c.leader, h.head);
  EXPECT_EQ(c.at, seat);
  EXPECT_TRUE(same_units(c.units, Units{1, 0, 0, 0}));  // the canal at Hangzhou
  const auto* post = std::get_if<sim::orders::assignment::Convoy>(&h.kin[0].assignment);
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->convoy, c.id);

  EXPECT_EQ(s.holders.kind[h.holder.v], sim::holders::HolderKind::House);
  EXPECT_EQ(h.opening_cash, 500000);
  EXPECT_EQ(h.standing, 30.0);
  EXPECT_EQ(h.cadence, 3);
  EXPECT_FALSE(h.posture_chosen);
  for (bool on : h.systems) EXPECT_FALSE(on);
  EXPECT_FALSE(c.auto_);
}

// A seated game runs its days, and its house comes back whole from a save; the same seed
// opens the same house.
TEST(HouseOpen, TheSeatedGameRunsAndLoadsBack) {
  const sim::world::World& w = sim::testing::sample_world();
  auto played = [&]() -> std::vector<std::uint8_t> {
    auto opened = sim::state::open_mission(w, 5150, at(market(w, "hangzhou")), std::nullopt);
    if (!opened) {
      ADD_FAILURE() << opened.error().message;
      return {};
    }
    sim::derived::Derived d = sim::derived::Derived::rebuild(w, *opened);
    for (int i = 0; i < 5 * 12 + 3; ++i) {
      auto t = sim::day::tick(w, *opened, d);
      if (!t) {
        ADD_FAILURE() << t.error().message;
        return {};
      }
    }
    auto bytes = sim::save::saved(*opened, sim::day::carry::take(*opened, d));
    if (!bytes) {
      ADD_FAILURE() << bytes.error().message;
      return {};
    }
    auto loaded = sim::save::load_carried(*bytes);
    if (!loaded) {
      ADD_FAILURE() << loaded.error().message;
      return {};
    }
    auto resumed = sim::save::resumed(w, std::move(loaded->state), std::move(loaded->carry));
    if (!resumed) {
      ADD_FAILURE() << resumed.error().message;
      return {};
    }
    EXPECT_EQ(resumed->state.houses, opened->houses);
    return *bytes;
  };
  const std::vector<std::uint8_t> first = played();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(played(), first);
}

// The opening seeds the kin's practice by post: the head leading the convoy has all
// three skills, a kinsman at home no accounts, a grown woman all three, a child none.
TEST(HouseOpen, PracticeAtTheOpeningFollowsThePost) {
  const sim::world::World& w = sim::testing::sample_world();
  const Mkt seat = market(w, "suzhou");
  int women = 0, children = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    sim::state::State s = sim::state::State::make(w, seed);
    ASSERT_TRUE(hopen::open(w, s, at(seat)));
    const sim::house::House& h = s.houses.list[0];
    for (const kin::Kin& k : h.kin) {
      const bool grown = s.day - k.born > 16 * 360;
      if (k.id == h.head) {
        EXPECT_GT(k.road, 0);
        EXPECT_GT(k.goods, 0);
        EXPECT_GT(k.accounts, 0);
      } else if (!grown) {
        ++children;
        EXPECT_EQ(k.road + k.goods + k.accounts, 0.0);
      } else if (k.sex == 1) {
        ++women;
        EXPECT_GT(k.road, 0);
        EXPECT_GT(k.accounts, 0);
      } else {
        EXPECT_GT(k.road, 0);
        EXPECT_GT(k.goods, 0);
        EXPECT_EQ(k.accounts, 0.0);
      }
    }
  }
  EXPECT_GT(women, 0);
  EXPECT_GT(children, 0);
}

// Cautious gives "safe", neither "steady", bold "grow" unless a gambler ("steady").
TEST(HouseOpen, PostureFollowsTheHeadsCharacter) {
  const sim::world::World& w = sim::testing::sample_world();
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 400 && seen.size() < 4; ++seed) {
    sim::state::State s = sim::state::State::make(w, seed);
    ASSERT_TRUE(hopen::open(w, s, at(market(w, "huzhou"))));
    const sim::house::House& h = s.houses.list[0];
    const auto& c = h.kin[0].character;
    const Posture want = c.risk < 0   ? Posture::Safe
                         : c.risk == 0 ? Posture::Steady
                         : c.gambler   ? Posture::Steady
                                       : Posture::Grow;
    EXPECT_EQ(h.priorities.posture, want) << seed;
    seen.insert(c.risk * 2 + c.gambler);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(HouseOpen, AutomationFlagHandsEverySystemOver) {
  const sim::world::World& w = sim::testing::sample_world();
  sim::state::State s = sim::state::State::make(w, 4);
  ASSERT_TRUE(hopen::open(w, s, at(market(w, "huzhou"), 1)));
  for (bool on : s.houses.list[0].systems) EXPECT_TRUE(on);
  EXPECT_TRUE(s.houses.list[0].convoys[0].auto_);
  EXPECT_EQ(s.holders.coin[s.houses.list[0].holder.v], 500000);
}

// After a re-roll the house's stream starts from the seed mixed with the roll.
TEST(HouseOpen, TheHousesStreamFollowsTheLastRoll) {
  const sim::world::World& w = sim::testing::sample_world();
  const std::uint64_t seed = 77, mix = 0x1234567890abcdefull;
  sim::state::State s = sim::state::State::make(w, seed);
  s.rolls.push_back(sim::state::Roll{0, 1, mix});
  const std::size_t before = s.streams.names.size();
  ASSERT_TRUE(hopen::open(w, s, at(market(w, "huzhou"))));
  std::uint64_t x = seed ^ mix;
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  ASSERT_EQ(s.streams.names.size(), before + 1);
  EXPECT_EQ(s.streams.names.back(), "house:player");
  sim::rng::Rng r = sim::rng::seed_stream(x, "house:player");
  auto names = kin::Names::of(w);
  ASSERT_TRUE(names);
  const std::string surname =
      names->surnames[static_cast<std::size_t>(std::floor(r.next() * names->surnames.size()))];
  const auto family = kin::draw_family(w, r, *names, seed, surname, 0, 3, HouseIx{0});
  EXPECT_EQ(s.streams.rngs.back(), r);
  EXPECT_EQ(s.houses.list[0].kin[0].name, family[0].name);
}

TEST(HouseOpen, RefusalsLeaveNothingButAnEmptyHouseList) {
  const sim::world::World& w = sim::testing::sample_world();
  const sim::state::State fresh = sim::state::State::make(w, 9);

  // No seat: no house, and nothing else changes.
  sim::state::State none = fresh;
  ASSERT_TRUE(hopen::open(w, none, hopen::Options{}));
  EXPECT_EQ(none, fresh);

  sim::state::State bad = fresh;
  auto r = hopen::open(w, bad, at(Mkt{static_cast<Mkt::rep>(w.province_count)}));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, fmt::format("not a province: {}", w.province_count));
  EXPECT_EQ(bad, fresh);

  sim::state::State twice = fresh;
  ASSERT_TRUE(hopen::open(w, twice, at(market(w, "huzhou"))));
  const sim::state::State once = twice;
  auto again = hopen::open(w, twice, at(market(w, "huzhou")));
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().message, "the houses are made once, at the start");
  EXPECT_EQ(twice, once);

  sim::world::World broken = w;
  broken.era["naming"] = boost::json::object{{"given", 5}};
  sim::state::State unnamed = fresh;
  auto named = hopen::open(broken, unnamed, at(market(w, "huzhou")));
  ASSERT_FALSE(named);
  EXPECT_NE(named.error().message.find("the era's naming"), std::string::npos) << named.error().message;
  EXPECT_EQ(unnamed, fresh);
}

// A seat closed by a power opens only under a local jurisdiction.
TEST(HouseOpen, ClosedSeatsAndProvinces) {
  const sim::world::World& w = sim::testing::sample_world();
  const Mkt hz = market(w, "hangzhou");
  struct Case {
    Mkt seat;
    bool closed;
    bool local;
    std::string want;  // empty: accepted
  };
  const Mkt beyond{static_cast<Mkt::rep>(w.province_count)};
  const Case cases[] = {
      {hz, false, false, ""},
      {hz, false, true, ""},
      {hz, true, true, ""},
      {hz, true, false, fmt::format("the market {} is closed at the start", w.market_names[hz.i()])},
      {beyond, false, false, fmt::format("not a province: {}", beyond.v)},
  };
  for (const Case& c : cases) {
    auto r = hopen::seat_refusal(w, c.seat, c.closed, c.local);
    if (c.want.empty()) {
      EXPECT_TRUE(r) << c.seat.v;
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().message, c.want);
    }
  }
}

// Routes are laid out by hand: market 0 is the market asked about, each case lists the
// routes that leave it.
TEST(HouseOpen, StartUnitsByTheRoutesThatLeaveTheMarket) {
  using sim::world::Mode;
  using sim::world::Route;
  auto route = [](Mode::Kind mode, std::uint8_t mask, bool overseas) {
    Route r;
    r.mode = mode;
    r.mask = mask;
    r.voyage = overseas ? 1 : 0;
    r.a = Mkt{0};
    r.b = Mkt{1};
    return r;
  };
  struct Case {
    const char* what;
    std::vector<Route> routes;
    Units want;
  };
  const Case cases[] = {
      {"a river", {route(Mode::road, 10, false), route(Mode::river, 1, false)}, {1, 0, 0, 0}},
      {"a canal", {route(Mode::canal, 1, false)}, {1, 0, 0, 0}},
      {"a cart road", {route(Mode::road, 10, false)}, {0, 2, 0, 0}},
      {"an overseas cart edge only", {route(Mode::sea, 6, true)}, {0, 0, 0, 2}},
      {"a road closed to carts and a sea edge", {route(Mode::road, 8, false), route(Mode::sea, 4, true)}, {0, 0, 0, 2}},
      {"no route", {}, {0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    sim::world::World w;
    w.routes = c.routes;
    w.route_link_starts = {0, static_cast<std::uint32_t>(c.routes.size()), static_cast<std::uint32_t>(c.routes.size())};
    for (std::uint32_t e = 0; e < c.routes.size(); ++e) w.route_links.push_back({e, Mkt{1}});
    EXPECT_TRUE(same_units(hopen::start_units(w, Mkt{0}), c.want)) << c.what;
    // A market past the link table has no routes.
    EXPECT_TRUE(same_units(hopen::start_units(w, Mkt{5}), Units{0, 0, 0, 2})) << c.what;
  }
  const sim::world::World& sample = sim::testing::sample_world();
  EXPECT_TRUE(same_units(hopen::start_units(sample, market(sample, "huzhou")), Units{0, 2, 0, 0}));
}

// A shopkeeper keeps a quarter boat where the house would start with a boat, else one cart
// or one pack animal. No rooms are let yet, so opening a shop is refused at its rent and
// leaves the game as it was.
TEST(HouseOpen, ShopkeepersTransport) {
  const sim::world::World& w = sim::testing::sample_world();
  struct Case {
    const char* seat;
    Units want;
  };
  const Case cases[] = {{"hangzhou", {0.25, 0, 0, 0}}, {"huzhou", {0, 1, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(same_units(hopen::shop_units(w, market(w, c.seat)), c.want)) << c.seat;
    sim::state::State s = sim::state::State::make(w, 3);
    ASSERT_TRUE(hopen::open(w, s, at(market(w, c.seat))));
    sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);
    const sim::state::State before = s;
    auto r = hopen::open_shop(w, s, d, HouseIx{0}, market(w, c.seat));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "rent: not available yet");
    EXPECT_TRUE(s == before) << c.seat;
  }
  sim::state::State s = sim::state::State::make(w, 3);
  sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);
  auto missing = hopen::open_shop(w, s, d, HouseIx{0}, market(w, "huzhou"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "no house 0");
}

}  // namespace t_house_open
