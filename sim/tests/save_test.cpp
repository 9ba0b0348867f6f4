#include "save.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "least_world.hpp"
#include "state/open.hpp"

namespace sim::save {
namespace t_save {

using Bytes = std::vector<std::uint8_t>;

state::State new_game() {
  auto s = state::open_mission(testing::least_world(), 99, {}, std::nullopt);
  if (!s) ADD_FAILURE() << s.error().message;
  return *s;
}

// A state with something in most kinds of field: rows, rolls, options, a negative day.
state::State busy_game() {
  world::World w = testing::least_world();
  state::State s = new_game();
  EXPECT_TRUE(s.roll_again(w, 5));
  for (std::uint32_t i = 0; i < 100; ++i)
    s.holders.push(holders::HolderKind::Agent, ids::Area{1}, std::nullopt, i);
  // Coin moved between two rows of one area: the books still balance.
  s.holders.coin[s.holders.size() - 1] = -77;
  s.holders.coin[s.holders.size() - 2] = 77;
  s.day = -5;
  s.hour = 7;
  s.xingqing_due = std::pair<std::int32_t, std::int64_t>{12, -3};
  s.carrier_purchases = {0.5, -1.25};
  s.save_mode = state::SaveMode::Mode4;
  return s;
}

day::carry::Carry busy_carry() {
  day::carry::Carry c;
  c.maker_prices.day = 4;
  c.maker_prices.rows = {{ids::Mkt{2}, {1.5, 2.5, 3.5}}};
  c.laid_salt[ids::Mkt{1}] = {0.25, 0.0, 8.0};
  c.west_lodge_supplied = true;
  c.dearth_morning.emplace();
  c.salt_responses = {{3, 1, -0.5, 1}};
  return c;
}

Bytes header(std::uint32_t format, std::size_t size) {
  Bytes b(size, 0);
  std::memcpy(b.data(), "vantamere", 9);
  for (int i = 0; i < 4; ++i) b[9 + i] = static_cast<std::uint8_t>(format >> (8 * i));
  return b;
}

std::string load_error(const Bytes& b, std::size_t limit = kInflateLimit) {
  auto r = load_carried(b, limit);
  return r ? std::string("(loaded)") : r.error().message;
}

// A save around a payload of our own making.
Bytes save_of_payload(const Bytes& payload) {
  auto good = saved(new_game(), std::nullopt);
  Bytes out(good->begin(), good->begin() + kHeaderSize);
  auto body = deflate(payload);
  out.insert(out.end(), body->begin(), body->end());
  return out;
}

TEST(Save, HeaderAndBodyOfANewGame) {
  state::State s = new_game();
  auto bytes = saved(s, std::nullopt);
  ASSERT_TRUE(bytes) << bytes.error().message;
  const Bytes head{'v', 'a', 'n', 't', 'a', 'm', 'e', 'r', 'e', 65,   0,    0,    0,
                   0,   0,   0,   0,   0xFF, 0x85, 0x36, 0x9a, 0xe6, 0x44, 0xa4, 0x19, 0xda};
  ASSERT_GT(bytes->size(), kHeaderSize);
  EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + kHeaderSize), head);
  auto body = inflate(std::span(*bytes).subspan(kHeaderSize), kInflateLimit);
  ASSERT_TRUE(body) << body.error().message;
  Bytes want = encode(s);
  want.push_back(0);  // no carry
  EXPECT_EQ(*body, want);
  EXPECT_EQ(body->front(), 0x41);

  auto loaded = load_carried(*bytes);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_EQ(loaded->state, s);
  EXPECT_FALSE(loaded->carry);
  auto again = saved(loaded->state, loaded->carry);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *bytes);
}

TEST(Save, ABusyGameAndItsCarryComeBackWhole) {
  state::State s = busy_game();
  auto bytes = saved(s, busy_carry());
  ASSERT_TRUE(bytes) << bytes.error().message;
  EXPECT_EQ(Bytes(bytes->begin() + 13, bytes->begin() + 17), (Bytes{0xFB, 0xFF, 0xFF, 0xFF}));
  auto loaded = load_carried(*bytes);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_EQ(loaded->state, s);
  ASSERT_TRUE(loaded->carry);
  EXPECT_EQ(*loaded->carry, busy_carry());
  EXPECT_EQ(*saved(loaded->state, loaded->carry), *bytes);
}

TEST(Load, HeaderFaultsInTheirOrder) {
  const std::string unmarked =
      "This save's layout is unmarked. This copy of Vantamere uses layout da19a444e69a3685 and "
      "cannot open it. 此存檔沒有版面標記，無法開啟。";
  Bytes marked = header(65, 30);
  marked[17] = 0xFF;
  Bytes mark_one = header(65, 30);
  mark_one[17] = 0xFF;
  mark_one[18] = 1;
  Bytes bad_magic = header(65, 30);
  bad_magic[0] = 'V';
  struct Case {
    Bytes in;
    std::string want;
  };
  const Case cases[] = {
      {{}, "not a save of this game"},
      {header(65, 16), "not a save of this game"},
      {bad_magic, "not a save of this game"},
      {header(65, 17), unmarked},
      {header(65, 30), unmarked},
      {header(64, 17),
       "This save uses format 64. This copy of Vantamere uses format 65 and cannot open it. "
       "此存檔使用第 64 版格式。目前的Vantamere使用第 65 版格式，無法開啟此存檔。"},
      {header(54, 40),
       "This save uses format 54 (Vantamere 0.1.4\u20130.1.9). This copy of Vantamere uses "
       "format 65 and cannot open it. 此存檔使用第 54 版格式 (Vantamere "
       "0.1.4\u20130.1.9)。目前的Vantamere使用第 65 版格式，無法開啟此存檔。"},
      {header(28, 17),
       "This save uses format 28 (Vantamere 0.1.0). This copy of Vantamere uses format 65 and "
       "cannot open it. 此存檔使用第 28 版格式 (Vantamere 0.1.0)。目前的Vantamere使用第 65 "
       "版格式，無法開啟此存檔。"},
      {mark_one,
       "This save's layout is 0000000000000001. This copy of Vantamere uses layout "
       "da19a444e69a3685 and cannot open it. 此存檔的版面與目前版本不同，無法開啟。"},
  };
  for (const Case& c : cases) EXPECT_EQ(load_error(c.in), c.want) << c.in.size();

  for (std::uint32_t f : {62u, 66u, 0u}) {
    std::string e = load_error(header(f, 26));
    EXPECT_EQ(e.find("(Vantamere"), std::string::npos) << e;
    EXPECT_EQ(e.rfind(fmt::format("This save uses format {}. ", f), 0), 0u) << e;
  }
  for (std::size_t n = 18; n < 26; ++n) {
    Bytes cut(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_EQ(load_error(cut), "a cut save") << n;
  }
}

TEST(Load, BodyFaults) {
  auto good = saved(new_game(), std::nullopt);
  ASSERT_TRUE(good);
  Bytes head(good->begin(), good->begin() + kHeaderSize);

  Bytes garbage = head;
  garbage.insert(garbage.end(), 40, 0xFF);
  EXPECT_EQ(load_error(garbage), "the save does not inflate: invalid block type");

  Bytes empty_body = head;
  EXPECT_EQ(load_error(empty_body), "the save does not inflate: the stream ends early");

  Bytes cut(good->begin(), good->begin() + static_cast<std::ptrdiff_t>(kHeaderSize + (good->size() - kHeaderSize) / 2));
  EXPECT_EQ(load_error(cut), "the save does not inflate: the stream ends early");

  Bytes day_off = *good;
  day_off[13] = 1;
  EXPECT_EQ(load_error(day_off), "the save's state does not match its header");
}

TEST(Load, TheInflateLimitHolds) {
  state::State s = busy_game();
  auto bytes = saved(s, std::nullopt);
  ASSERT_TRUE(bytes);
  std::size_t payload = encode(s).size() + 1;
  EXPECT_TRUE(load_carried(*bytes, payload));
  EXPECT_EQ(load_error(*bytes, payload - 1),
            fmt::format("the save does not inflate: it inflates to more than {} bytes", payload - 1));
  EXPECT_EQ(load_error(*bytes, 100), "the save does not inflate: it inflates to more than 100 bytes");

  // A small stream of zeros that would inflate far beyond a small limit.
  Bytes zeros(1 << 20, 0);
  Bytes bomb = save_of_payload(zeros);
  EXPECT_LT(bomb.size(), 5000u);
  EXPECT_EQ(load_error(bomb, 1 << 16),
            "the save does not inflate: it inflates to more than 65536 bytes");
}

TEST(Load, PayloadFaults) {
  state::State s = new_game();
  Bytes whole = encode(s);
  whole.push_back(0);

  Bytes cut(whole.begin(), whole.end() - 2);
  EXPECT_EQ(load_error(save_of_payload(cut)),
            "the save's state does not read: unexpected end of input");

  Writer long_list;
  long_list.varint(65);
  long_list.varint(99);
  long_list.zigzag(0);
  long_list.varint(1);
  long_list.zigzag(0);
  long_list.varint(1000000);  // the names of the streams
  EXPECT_EQ(load_error(save_of_payload(long_list.out)),
            "the save's state does not read: a list of 1000000 entries is longer than the 0 "
            "bytes left");

  EXPECT_EQ(load_error(save_of_payload({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})),
            "the save's state does not read: bad variable-length integer");

  state::State odd_mode = s;
  odd_mode.save_mode = static_cast<state::SaveMode>(5);
  auto bytes = saved(odd_mode, std::nullopt);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(load_error(*bytes),
            "the save's state does not read: invalid enum tag 5, expected below 5");

  Bytes bad_option = encode(s);
  bad_option.push_back(2);
  EXPECT_EQ(load_error(save_of_payload(bad_option)),
            "the save's state does not read: invalid boolean 2");

  state::State old_format = s;
  old_format.format = 64;
  bytes = saved(old_format, std::nullopt);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(load_error(*bytes), "the save's state does not match its header");

  // Bytes after the pair are not examined.
  Bytes trailing = whole;
  trailing.insert(trailing.end(), {1, 2, 3});
  EXPECT_TRUE(load_carried(save_of_payload(trailing)));
}

// A state whose parts disagree with each other would stop the game later; it is refused
// as it is read.
TEST(Load, InconsistentTablesAreRefused) {
  struct Case {
    void (*spoil)(state::State&);
    const char* message;
  } cases[] = {
      {[](state::State& s) { s.hour = 12; }, "the hour 12 is not a double-hour"},
      {[](state::State& s) { s.holders.owner.pop_back(); },
       "the holder table's lists hold 2, 2, 2, 1 and 2 rows"},
      {[](state::State& s) { s.holders.free.push_back(7); }, "the holder table frees row 7 wrongly"},
      {[](state::State& s) { s.holders.free = {1, 1}; }, "the holder table frees row 1 wrongly"},
      {[](state::State& s) { s.holders.owner[0] = 9; }, "holder 0 is owned by row 9 beyond the table"},
      {[](state::State& s) { s.holders.area[1] = ids::Area{3}; },
       "holder 1 is in money area 3, which the state does not count"},
      {[](state::State& s) { s.merchants.agents.live.push_back(true); },
       "a slot table holds 0 generations but 1 live flags"},
      {[](state::State& s) {
         s.merchants.ventures.generations = {0};
         s.merchants.ventures.live = {true};
         s.merchants.ventures.free = {0};
       },
       "a slot table frees slot 0 wrongly"},
      {[](state::State& s) {
         s.markets = market::Markets::make(2, 3);
         s.markets.demand.pop_back();
       },
       "the market grid's columns have other lengths"},
      {[](state::State& s) {
         s.markets = market::Markets::make(2, 3);
         s.markets.embargoed = {{1, 0}, {0, 1}};
       },
       "the market grid's embargoes are out of order"},
      {[](state::State& s) {
         s.markets = market::Markets::make(2, 3);
         s.markets.embargoed = {{0, 2}};
       },
       "the market grid holds an embargo of no market"},
  };
  for (const auto& c : cases) {
    state::State s;
    s.format = 65;
    s.area_totals.resize(2);
    s.holders.push(holders::HolderKind::Market, ids::Area{0}, std::nullopt, 0);
    s.holders.push(holders::HolderKind::Market, ids::Area{1}, std::nullopt, 1);
    ASSERT_TRUE(load_carried(*saved(s, std::nullopt)));
    c.spoil(s);
    auto bytes = saved(s, std::nullopt);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(load_error(*bytes), std::string("the save's state does not read: ") + c.message);
  }
}

// A state the day cannot run from is refused as it is loaded, not a day later: books
// that do not balance, a refusal standing, and merchants' rows that point nowhere.
TEST(Load, StatesTheDayCannotRunFromAreRefused) {
  struct Case {
    void (*spoil)(state::State&, day::carry::Carry&);
    const char* message;
  } cases[] = {
      {[](state::State& s, day::carry::Carry&) { s.holders.coin[0] += 5; },
       "ledger gap [5, 0] (by money area) on day 0"},
      {[](state::State& s, day::carry::Carry&) { s.area_totals[1].minted -= 3; },
       "ledger gap [0, 3] (by money area) on day 0"},
      {[](state::State& s, day::carry::Carry&) { s.holders.first_refusal = "holder 40 released twice"; },
       "ledger: holder 40 released twice (refused on day 0)"},
      {[](state::State&, day::carry::Carry& c) { c.ledger_refusal = "a payment from row 9"; },
       "ledger: a payment from row 9 (refused on day 0)"},
      {[](state::State& s, day::carry::Carry&) {
         s.merchants.agents.alloc();
         s.merchants.agent_rows.order = {0};
       },
       "agent 0 of the merchants' order has no rows"},
      {[](state::State& s, day::carry::Carry&) {
         s.merchants.agents.alloc();
         auto& a = s.merchants.agent_rows;
         a.order = {0};
         a.tier = {merchants::Tier::Small};
         a.home = {ids::Mkt{1}};
         a.holder = {ids::Holder{999}};
         a.outside_pools = {false};
       },
       "agent 0 keeps its coin in holder 999, beyond the table"},
      {[](state::State& s, day::carry::Carry&) {
         s.merchants.ventures.alloc();
         s.merchants.ventures.alloc();
         s.merchants.venture_rows.rows.resize(2);
         s.merchants.venture_rows.rows[1].active = true;
         s.merchants.venture_rows.rows[1].purse = ids::Holder{999};
       },
       "venture 1 keeps its purse in holder 999, beyond the table"},
      {[](state::State& s, day::carry::Carry&) {
         s.border.traders.resize(1);
         s.border.traders[0].id = 3;
         s.border.traders[0].holder = ids::Holder{999};
       },
       "border trader 3 keeps its coin in holder 999, beyond the table"},
  };
  const state::State fresh = new_game();
  ASSERT_TRUE(load_carried(*saved(fresh, busy_carry())));
  for (const auto& c : cases) {
    state::State s = fresh;
    day::carry::Carry carry = busy_carry();
    c.spoil(s, carry);
    auto bytes = saved(s, carry);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(load_error(*bytes), std::string("the save's state does not read: ") + c.message);
  }
  // Rows the day never reaches are not held against the save: a venture slot that is not
  // live, an inactive venture, an agent outside the order.
  state::State idle = fresh;
  idle.merchants.ventures.alloc();
  idle.merchants.venture_rows.rows.resize(2);
  idle.merchants.venture_rows.rows[1].active = true;
  idle.merchants.venture_rows.rows[1].purse = ids::Holder{999};
  idle.merchants.venture_rows.rows[0].purse = ids::Holder{999};
  idle.merchants.agents.alloc();
  EXPECT_TRUE(load_carried(*saved(idle, std::nullopt)));
}

// Every cut and every damaged byte of a payload is refused or read, never more.
TEST(Load, DamagedPayloadsNeverReadPastTheirBytes) {
  Writer w;
  put(w, busy_game());
  put(w, std::optional(busy_carry()));
  const Bytes whole = w.out;
  for (std::size_t n = 0; n < whole.size(); ++n) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    std::string e = load_error(save_of_payload(cut));
    EXPECT_EQ(e.rfind("the save's state does not read: ", 0), 0u) << n << ": " << e;
  }
  for (std::size_t i = 0; i < whole.size(); ++i) {
    Bytes bad = whole;
    bad[i] ^= 0xA5;
    (void)load_carried(save_of_payload(bad));
  }
}

// The era checks, run through `resumed` over the fields the state keeps.
struct Fitting : ::testing::Test {
  world::World w = testing::least_world();
  state::State s = new_game();

  std::string resume_error(state::State t) {
    auto r = resumed(w, std::move(t), std::nullopt);
    return r ? std::string("(fits)") : r.error().message;
  }
  static void grid(state::State& t, std::size_t markets, std::size_t goods) {
    t.markets = market::Markets::make(markets, goods);
  }
};

TEST_F(Fitting, MarketsAndGoods) {
  EXPECT_EQ(resume_error(s), "(fits)") << "an empty grid fits any world";
  const std::string another =
      "the save is of another world: its markets hold {} goods in {} markets, this era's 4 in 3";
  struct Case {
    std::size_t markets, goods;
    bool fits;
  };
  w.counties.first_county = 4;
  w.county_count = 2;  // county markets 4 and 5
  const Case cases[] = {{3, 4, true}, {6, 4, true}, {3, 5, false}, {2, 4, false},
                        {5, 4, false}, {4, 4, false}};
  for (const Case& c : cases) {
    state::State t = s;
    grid(t, c.markets, c.goods);
    EXPECT_EQ(resume_error(t), c.fits ? "(fits)" : fmt::format(fmt::runtime(another), c.goods, c.markets))
        << c.markets << " markets, " << c.goods << " goods";
  }
  w.county_count = 0;
  state::State t = s;
  grid(t, 6, 4);
  EXPECT_EQ(resume_error(t), fmt::format(fmt::runtime(another), 4, 6)) << "an era without counties";
  // Cells that are not whole rows do not fit, though their quotient does.
  t = s;
  grid(t, 3, 4);
  t.markets.stock.push_back(0);
  EXPECT_EQ(resume_error(t), fmt::format(fmt::runtime(another), 4, 3));
}

TEST_F(Fitting, CountyGrainRowsMayBeShorterButNotLonger) {
  w.counties.first_county = 3;
  w.county_count = 2;
  const std::string msg = "the save's county grain rows do not match this world";
  struct Case {
    std::size_t carriers, seasons;
    bool fits;
  };
  const Case cases[] = {{8, 4, true}, {0, 0, true}, {9, 0, false}, {0, 5, false}};
  for (const Case& c : cases) {
    state::State t = s;
    t.carrier_purchases.assign(c.carriers, 0.0);
    t.premises_seasons.assign(c.seasons, 0.0);
    EXPECT_EQ(resume_error(t), c.fits ? "(fits)" : msg) << c.carriers << " " << c.seasons;
  }
}

TEST_F(Fitting, RoadsAndHistory) {
  state::State t = s;
  t.movement.flows.pop_back();
  EXPECT_EQ(resume_error(t), "the save's roads do not match this world");
  t = s;
  t.history.fired_on.assign(7, std::nullopt);
  EXPECT_EQ(resume_error(t), "(fits)");
  t.history.fired_on.resize(3);
  EXPECT_EQ(resume_error(t), "the save's history does not match this world");
}

TEST_F(Fitting, TablesPlacesAndTripsOverTheView) {
  movement::Movement mv = movement::Movement::make(w);
  FitView base = fit_view(s);
  EXPECT_TRUE(fits(w, mv, base));

  FitView v = base;
  v.route_column = 4;
  EXPECT_EQ(fits(w, mv, v).error().message, "the save's roads do not match this world");
  v.route_column = 5;
  EXPECT_TRUE(fits(w, mv, v));
  v.producer_rows = 5;
  EXPECT_EQ(fits(w, mv, v).error().message,
            "the save's producer layout does not match this world");
  v.producer_rows = 6;
  EXPECT_TRUE(fits(w, mv, v));

  // Counties 3 and 4 in the era; a save without them has the bound of the provinces.
  w.counties.first_county = 3;
  w.county_count = 2;
  const std::string stands =
      "the save is of another world: the house Lin stands where this era has no market";
  v.houses = {{"Lin", {ids::Mkt{2}}, {4, 4}}};
  EXPECT_TRUE(fits(w, mv, v));
  v.houses = {{"Lin", {ids::Mkt{3}}, {}}};
  EXPECT_EQ(fits(w, mv, v).error().message, stands);
  v.markets = 5;
  v.cells = 20;
  EXPECT_TRUE(fits(w, mv, v)) << "a save with the counties reaches them";
  v.houses = {{"Lin", {ids::Mkt{4}}, {4, 3}}};
  EXPECT_EQ(fits(w, mv, v).error().message, stands) << "a per-good row of the wrong length";
  v.houses = {{"Lin", {ids::Mkt{5}}, {}}};
  EXPECT_EQ(fits(w, mv, v).error().message, stands);

  v.houses.clear();
  // Both ride one stored route over road 0, which leaves market 0.
  w.routes[0].a = ids::Mkt{0};
  w.routes[0].b = ids::Mkt{4};
  const std::array<ids::Edge, 1> road{ids::Edge{0}};
  mv.list(road);
  movement::Trip ok, gone;
  ok.from = ids::Mkt{0};
  ok.to = ids::Mkt{4};
  gone.from = ids::Mkt{1};
  gone.to = ids::Mkt{5};
  ok.route = gone.route = movement::Stored{0};
  v.trips = {{ids::Mkt{3}, &ok}};
  EXPECT_TRUE(fits(w, mv, v));
  const std::string from_to =
      "the save holds a trip from {} to {} on routes this version of the game no longer has";
  v.trips = {{ids::Mkt{3}, &ok}, {ids::Mkt{1}, &gone}};
  EXPECT_EQ(fits(w, mv, v).error().message, "the save's stored routes do not match its trips")
      << "two trips ride a route that counts one";
  mv.routes[0].users = 2;
  EXPECT_EQ(fits(w, mv, v).error().message, fmt::format(fmt::runtime(from_to), 1, 5));
  mv.routes[0].users = 1;
  v.trips = {{ids::Mkt{9}, &ok}};
  EXPECT_EQ(fits(w, mv, v).error().message, fmt::format(fmt::runtime(from_to), 0, 4))
      << "the traveller stands where the era has no market";
}

// The ventures' and border traders' trips, in that order, over the era's markets (0 to 2
// here: the era has no counties).
// A trip from `from` to `to` whose stored route is one road out of `from`, which the
// fixture lays from market 0 to market 1.
movement::Trip one_road(state::State& t, ids::Mkt from, ids::Mkt to) {
  movement::Trip trip;
  trip.from = from;
  trip.to = to;
  const std::array<ids::Edge, 1> road{ids::Edge{0}};
  trip.route = movement::Stored{t.movement.list(road)};
  return trip;
}

void lay_venture(state::State& t, ids::Mkt place, ids::Mkt from, ids::Mkt to) {
  t.merchants.ventures.alloc();
  auto& v = t.merchants.venture_rows.rows.emplace_back();
  v.active = true;
  v.place = place;
  v.trip = one_road(t, from, to);
}

void lay_trader(state::State& t, ids::Mkt at, ids::Mkt from, ids::Mkt to) {
  auto& b = t.border.traders.emplace_back();
  b.id = static_cast<std::uint32_t>(t.border.traders.size());
  b.at = at;
  b.trip = one_road(t, from, to);
}

TEST_F(Fitting, TripsOfVenturesAndBorderTraders) {
  w.routes[0].a = ids::Mkt{0};
  w.routes[0].b = ids::Mkt{1};
  const std::string from_to =
      "the save holds a trip from {} to {} on routes this version of the game no longer has";
  struct Case {
    void (*lay)(state::State&);
    std::string want;
  };
  const Case cases[] = {
      {[](state::State& t) { lay_venture(t, ids::Mkt{0}, ids::Mkt{0}, ids::Mkt{2}); }, "(fits)"},
      {[](state::State& t) { lay_venture(t, ids::Mkt{0}, ids::Mkt{0}, ids::Mkt{7}); },
       fmt::format(fmt::runtime(from_to), 0, 7)},
      {[](state::State& t) { lay_venture(t, ids::Mkt{4}, ids::Mkt{0}, ids::Mkt{1}); },
       fmt::format(fmt::runtime(from_to), 0, 1)},
      {[](state::State& t) { lay_trader(t, ids::Mkt{1}, ids::Mkt{1}, ids::Mkt{2}); }, "(fits)"},
      {[](state::State& t) { lay_trader(t, ids::Mkt{1}, ids::Mkt{1}, ids::Mkt{3}); },
       fmt::format(fmt::runtime(from_to), 1, 3)},
      {[](state::State& t) { lay_trader(t, ids::Mkt{5}, ids::Mkt{0}, ids::Mkt{1}); },
       fmt::format(fmt::runtime(from_to), 0, 1)},
      {[](state::State& t) {
         lay_trader(t, ids::Mkt{1}, ids::Mkt{1}, ids::Mkt{6});
         lay_venture(t, ids::Mkt{0}, ids::Mkt{0}, ids::Mkt{5});
       },
       fmt::format(fmt::runtime(from_to), 0, 5)},
      {[](state::State& t) {
         // Only travellers are checked: a venture whose slot is gone, an inactive one, and
         // a trader at rest.
         lay_venture(t, ids::Mkt{0}, ids::Mkt{0}, ids::Mkt{7});
         lay_venture(t, ids::Mkt{0}, ids::Mkt{0}, ids::Mkt{8});
         t.merchants.ventures.release({0, 0});
         t.merchants.venture_rows.rows[1].active = false;
         lay_trader(t, ids::Mkt{1}, ids::Mkt{1}, ids::Mkt{9});
         t.border.traders.back().trip.reset();
         // Their stored routes count no riders the save keeps on the road.
         for (auto& r : t.movement.routes) r.users = 0;
         t.movement.routes.clear();
       },
       "(fits)"},
  };
  for (const Case& c : cases) {
    state::State t = s;
    c.lay(t);
    EXPECT_EQ(resume_error(t), c.want);
  }
}

TEST_F(Fitting, TheWorldsHolderRowsAndBorderPartners) {
  state::State t = s;
  t.holders = holders::Holders{};
  for (std::uint32_t i = 0; i + 1 < w.holder_layout.total; ++i)
    t.holders.push(holders::HolderKind::Market, ids::Area{0}, std::nullopt, i);
  EXPECT_EQ(resume_error(t), fmt::format("the save's state does not read: the holder table holds "
                                         "{} rows, fewer than this era's {} fixed rows",
                                         w.holder_layout.total - 1, w.holder_layout.total));

  w.border.emplace();
  w.border->partners.resize(2);
  t = s;
  t.border.traders.resize(2);
  t.border.traders[0].partner = 1;
  t.border.traders[1].id = 8;
  t.border.traders[1].partner = 2;
  EXPECT_EQ(resume_error(t), "the save's state does not read: border trader 8 serves partner 2, "
                             "which this era does not have");
  t.border.traders[1].partner = 0;
  EXPECT_EQ(resume_error(t), "(fits)");
  w.border.reset();
  t.border.traders[1].partner = 9;
  EXPECT_EQ(resume_error(t), "(fits)") << "an era without a border moves no border traders";
}

TEST_F(Fitting, ResumedTakesTheEraFeeRebuildsAndRestoresTheCarry) {
  state::State t = busy_game();
  auto bytes = saved(t, busy_carry());
  ASSERT_TRUE(bytes);
  auto loaded = load_carried(*bytes);
  ASSERT_TRUE(loaded);
  w.exchange_fee_rate = 0.05;
  w.county_count = 2;  // room for the carriers' purchases
  auto r = resumed(w, std::move(loaded->state), std::move(loaded->carry));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->state.money.fee, 0.05);
  t.money.fee = 0.05;
  EXPECT_EQ(r->state, t);
  EXPECT_EQ(r->derived.threads, 1u);
  EXPECT_EQ(r->derived.market_values, busy_carry().laid_salt);
  EXPECT_EQ(r->derived.day_records, busy_carry().maker_prices);
  EXPECT_EQ(r->derived.day_flag, 1);
  EXPECT_TRUE(r->derived.dearth_morning);
  EXPECT_EQ(r->derived.curves.cfg.responses, busy_carry().salt_responses);
}

}  // namespace t_save
}  // namespace sim::save
