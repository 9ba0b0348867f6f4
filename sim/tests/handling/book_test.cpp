// The handling book: finishing clocks, booking, the start and progress steps, orders that
// wait and their release, giving up a warehouse and convoys that are gone.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../least_world.hpp"
#include "derived.hpp"
#include "handling.hpp"
#include "handling/outside.hpp"
#include "orders/kind_rec.hpp"
#include "save/codec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_handling_book {

using namespace sim::handling;
using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;

constexpr std::int32_t at(std::int32_t day, std::int32_t hour) { return day * 12 + hour; }

// An order of the named type for a convoy and a market, as the waiting rules read it.
sim::orders::Order order_of(std::string_view type, std::uint32_t convoy, Mkt m) {
  namespace k = sim::orders::kind;
  sim::orders::Order o;
  if (type == "endLease") o.kind->v = k::EndLease{m};
  else if (type == "letWarehouse") o.kind->v = k::LetWarehouse{m, std::nullopt};
  else if (type == "store") o.kind->v = k::Store{convoy, m, Good{0}, 1.0, false};
  else if (type == "buy") o.kind->v = k::Buy{sim::orders::TradeTarget::Convoy, convoy, m, Good{0}, 1.0, 2.0};
  else if (type == "move") o.kind->v = k::Move{convoy, m};
  else ADD_FAILURE() << "no order of type " << type;
  return o;
}

// The neighbours as plain tables the tests can look into.
struct Fake final : Outside {
  mutable std::map<std::pair<std::uint16_t, std::uint32_t>, ConvoyAt> convoys_;
  mutable std::map<std::tuple<std::uint16_t, std::uint32_t, std::uint16_t>, std::int64_t> cargo;
  mutable std::map<std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>, std::int64_t> stock;
  mutable std::set<std::pair<std::uint16_t, std::uint16_t>> warehouses;
  mutable std::vector<std::pair<std::uint32_t, sim::orders::Order>> parked;
  mutable std::vector<std::string> executed;
  mutable std::vector<std::pair<std::uint16_t, std::size_t>> pending_runs;
  mutable std::map<std::uint32_t, std::int64_t> deliveries;
  mutable std::map<Party, PartyClock> parties;
  std::map<std::uint16_t, double> shares;
  std::string failing;  // an order type whose execution fails
  double exposed = 0;   // what a sale shows those who oversee handling

  std::optional<ConvoyAt> convoy(const sim::state::State&, HouseIx h, std::uint32_t id) const override {
    auto it = convoys_.find({h.v, id});
    if (it == convoys_.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::vector<ConvoyAt>> convoys(const sim::state::State&) const override {
    std::vector<std::vector<ConvoyAt>> out;
    for (const auto& [key, c] : convoys_) {
      if (out.size() <= key.first) out.resize(key.first + 1u);
      out[key.first].push_back(c);
    }
    return out;
  }
  bool stores_pending(const sim::state::State&, HouseIx, std::uint32_t id, Mkt m) const override {
    for (const auto& [c, o] : parked)
      if (c == id && o.kind->type_name() == "store" && o.kind->market() == m) return true;
    return false;
  }
  bool put_convoy(sim::state::State&, HouseIx h, std::uint32_t id, const Goods& g) const override {
    if (!convoys_.contains({h.v, id})) return false;
    cargo[{h.v, id, g.good.v}] += g.qty;
    return true;
  }
  bool put_warehouse(sim::state::State&, HouseIx h, Mkt m, const Goods& g) const override {
    if (!warehouses.contains({h.v, m.v})) return false;
    stock[{h.v, m.v, g.good.v}] += g.qty;
    return true;
  }
  bool park(sim::state::State&, HouseIx h, std::uint32_t id, const sim::orders::Order& o) const override {
    if (!convoys_.contains({h.v, id})) return false;
    parked.emplace_back(id, o);
    return true;
  }
  sim::Status run_pending(const sim::world::World&, sim::state::State&, sim::derived::Derived&,
                          HouseIx h, std::size_t c) const override {
    pending_runs.emplace_back(h.v, c);
    return {};
  }
  sim::Result<sim::orders::Outcome> execute(const sim::world::World&, sim::state::State&,
                                            sim::derived::Derived&, HouseIx,
                                            const sim::orders::Order& o) const override {
    executed.emplace_back(o.kind->type_name());
    if (o.kind->type_name() == failing) return sim::err("the {} order broke", o.kind->type_name());
    return sim::orders::Outcome{sim::orders::Done{}};
  }
  void delivered(sim::state::State&, std::uint32_t r, std::int64_t v) const override {
    deliveries[r] += v;
  }
  std::optional<double> labour_row(const sim::state::State&, Mkt m) const override {
    auto it = shares.find(m.v);
    if (it == shares.end()) return std::nullopt;
    return it->second;
  }
  bool district_closed(const sim::world::World&, const sim::state::State&, Mkt) const override {
    return false;
  }
  void jobs_lot(sim::state::State&, HouseIx, const Place&, std::uint64_t, std::uint32_t,
                std::uint32_t) const override {}
  bool watcher(const sim::world::World&, const sim::state::State&, HouseIx, Mkt, bool) const override {
    return false;
  }
  double exposure(const sim::world::World&, const sim::state::State&, HouseIx, Mkt,
                  std::span<const SaleLine>) const override {
    return exposed;
  }
  std::optional<PartyClock> party(const sim::state::State&, const Party& p) const override {
    auto it = parties.find(p);
    if (it == parties.end()) return std::nullopt;
    return it->second;
  }
  void set_party(sim::state::State&, const Party& p, const PartyClock& c) const override {
    parties[p] = c;
  }
  std::optional<Mkt> venture_market(const sim::state::State&, sim::ids::Id) const override {
    return Mkt{0};
  }
};

// Goods 0 weighs 1 jin a unit: a quantity of n units is n jin.
struct Bench {
  sim::world::World w = [] {
    auto x = sim::testing::least_world();
    for (auto& g : x.goods) g.weight_jin = 1.0;
    return x;
  }();
  sim::state::State s = sim::state::State::make(w, 5);
  sim::derived::Derived d;
  Fake out;
  const HouseIx h{0};
  const Place store = Warehouse{Mkt{1}};

  Bench() { out.warehouses.insert({0, 1}); }
  void clock(std::int32_t day, std::uint8_t hour) {
    s.day = day;
    s.hour = hour;
  }
  Goods jin(double n) { return Goods{Good{0}, sim::ids::qty(n), 0}; }
  void book(const Place& p, double weight) {
    begin(w, s, h, p, std::nullopt, jin(weight), weight, out);
  }
  // One tick as the day loop runs it: start, the new hour, and at working hours the
  // progress and release of handling.
  sim::Status tick() {
    const std::uint8_t old = s.hour;
    start(w, s, out);
    s.hour = static_cast<std::uint8_t>((old + 1) % 12);
    if (s.hour == 0) ++s.day;
    sim::Status r;
    if (old >= 3 && old <= 8) r = release(w, s, d, progress(w, s, out), out);
    if (s.hour == 3) start(w, s, out);
    return r;
  }
  const Scale& lots_at(const Place& p) { return s.handling.incoming_at(h, p); }
  // Goods 0 in the house's warehouse at market 1.
  std::int64_t stocked() { return out.stock[{0, 1, 0}]; }
};
struct Book : ::testing::Test, Bench {};

TEST(Finish, Table) {
  struct Case {
    std::int32_t start;
    double weight;
    std::uint32_t carriers;
    double share;
    std::int32_t done;
  };
  const double t = kCarrierJin;
  const Case cases[] = {
      {at(0, 3), 185.0, 1, 1, at(0, 3)},            // needs no handling
      {at(0, 3), 185.000001, 1, 1, at(0, 4)},       // one double-hour
      {at(0, 3), 6 * t, 1, 1, at(0, 9)},            // a full working day
      {at(0, 3), 7 * t, 1, 1, at(1, 4)},            // into the next morning
      {at(0, 3), 7 * t, 2, 1, at(0, 7)},            // two carriers: 4 double-hours
      {at(0, 2), 300, 1, 1, at(0, 4)},              // before work: from hour 3
      {at(0, 0), 300, 1, 1, at(0, 4)},
      {at(0, 9), 300, 1, 1, at(1, 4)},              // after work: the next morning
      {at(0, 10), 300, 1, 1, at(1, 4)},
      {at(0, 11), 300, 1, 1, at(1, 4)},
      {at(3, 5), 2 * t, 1, 0.5, at(3, 9)},          // half a share: 4 double-hours
      {at(3, 6), 12 * t, 1, 1, at(5, 6)},           // across two nights
      {at(0, 4), 300, 1, 0, kNever},                // no labour: never
      {kNever, 300, 1, 1, kNever},
      {kNever - 30, 100 * t, 1, 1, kNever},         // past the largest clock
      {at(0, 3), std::nan(""), 1, 1, at(0, 3)},    // not a weight: nothing to carry
  };
  for (const Case& c : cases)
    EXPECT_EQ(finish(c.start, c.weight, c.carriers, c.share), c.done)
        << c.start << " " << c.weight << " " << c.carriers << " " << c.share;
}

TEST_F(Book, LightLoadsGoAtOnceHeavyOnesAreBooked) {
  clock(0, 3);
  book(store, 185);
  EXPECT_EQ(stocked(), sim::ids::qty(185));
  EXPECT_TRUE(s.handling.scales.empty());
  EXPECT_EQ(s.handling.next_lot, 0u);

  book(store, 185.000001);
  book(store, 2 * kCarrierJin);
  const Scale& lots = lots_at(store);
  ASSERT_EQ(lots.size(), 2u);
  EXPECT_EQ(lots[0].id, 1u);
  EXPECT_EQ(lots[1].id, 2u);
  EXPECT_EQ(lots[0].ready, at(0, 4));
  EXPECT_EQ(lots[1].ready, at(0, 6)) << "queued behind the first";
  EXPECT_EQ(lots[1].pace.carriers, 1u) << "a warehouse works with one carrier";
  EXPECT_FALSE(lots[0].started) << "booked at hour 3: the start step takes it";
  EXPECT_EQ(s.handling.ready_at(h, store), at(0, 6));
  EXPECT_EQ(s.handling.arriving(h, store, Good{0}), sim::ids::qty(185.000001 + 2 * kCarrierJin));
  EXPECT_EQ(finished_on(w, s, h, store, 300, out), 0);
  EXPECT_EQ(finished_on(w, s, h, store, 4 * kCarrierJin, out), 1);
}

TEST_F(Book, ConvoyCarriersByKindAndUnits) {
  // Market 0 has a road only; the convoy holds 3 carts and half a boat and lets the place
  // choose its kind: carts, at most 3 of them.
  w.routes[0].a = Mkt{0};
  w.routes[0].b = Mkt{1};
  w.routes[0].mask = 2;
  w.route_link_starts = {0, 1, 2, 2};
  w.route_links = {{0, Mkt{1}}, {0, Mkt{0}}};
  out.convoys_[{0, 7}] = ConvoyAt{7, Mkt{0}, true, {0.5, 3, 0, 0}, 4, false};
  clock(0, 5);
  book(Convoy{7}, 20000);
  const Work& lot = lots_at(Convoy{7}).front();
  EXPECT_EQ(lot.pace.carriers, 3u);
  EXPECT_TRUE(lot.started) << "booked in a working double-hour onto an empty scale";
  EXPECT_EQ(s.handling.houses_started.count, 1u);

  // Goods from another place of the house take one carrier, and the source is busy too.
  book(store, 0);  // nothing
  begin(w, s, h, Convoy{7}, store, jin(9000), 9000, out);
  EXPECT_EQ(lots_at(Convoy{7}).back().pace.carriers, 1u);
  ASSERT_EQ(lots_at(store).size(), 1u);
  EXPECT_EQ(lots_at(store).front().outgoing, (std::pair<Good, sim::ids::Qty>{Good{0}, sim::ids::qty(9000)}));
  EXPECT_TRUE(lots_at(store).front().goods.empty());

  // Sequential handling: one carrier whatever the load.
  s.handling.set_mode(h, Convoy{7}, true);
  EXPECT_EQ(house_pace(w, s, h, Convoy{7}, std::nullopt, 20000, out).carriers, 1u);
  s.handling.set_mode(h, Convoy{7}, false);
  EXPECT_TRUE(s.handling.modes.empty());

  // Without units of the asked kind the owned kind of greatest capacity carries; a tie
  // goes to the later kind.
  const auto& t = w.settings.settings.transport;
  struct Owned {
    std::array<double, 4> units;
    std::uint8_t kind;
    std::uint32_t most;
    double load;
  };
  const Owned owned[] = {
      {{2, 0, 0, 4}, 1, 2, t.boat.capacity_jin},      // 2 boats carry more than 4 packs
      {{0, 0, 1, 0}, 0, 1, t.ship.capacity_jin},
      {{0, 37, 0, 240}, 0, 240, t.pack.capacity_jin},  // 37 carts hold as much as 240 packs
      {{0.5, 3, 0, 0}, 0, 1, t.boat.capacity_jin},    // half a boat is one
      {{0, 2.2, 0, 0}, 1, 3, t.cart.capacity_jin},
      {{0, 0, 0, 0}, 3, 1, t.pack.capacity_jin},      // none at all: the asked kind
  };
  for (const Owned& o : owned) {
    const Carriers c = Carriers::owned(w, o.units, o.kind);
    EXPECT_EQ(c.most, o.most) << o.units[0] << " " << o.units[1] << " " << o.units[3];
    EXPECT_EQ(c.load, o.load) << o.units[0] << " " << o.units[1] << " " << o.units[3];
  }
  const Carriers ship = Carriers::hired(w, 2);
  EXPECT_EQ(ship.most, 1u);
  EXPECT_TRUE(std::isinf(ship.load));
}

TEST_F(Book, StartPlansAndProgressEndsOneLotPerScalePerTick) {
  // A new game stands at hour 2: the lot is planned from hour 3 and started by the
  // morning's start step.
  ASSERT_EQ(s.hour, 2);
  book(store, 2 * kCarrierJin);
  EXPECT_EQ(lots_at(store).front().ready, at(0, 5));
  EXPECT_FALSE(lots_at(store).front().started);
  out.shares[1] = 1.0;
  ASSERT_TRUE(tick());  // enters hour 3
  EXPECT_TRUE(lots_at(store).front().started);
  ASSERT_TRUE(tick());  // works hour 3
  EXPECT_DOUBLE_EQ(lots_at(store).front().left, kCarrierJin);
  EXPECT_TRUE(out.stock.empty());
  ASSERT_TRUE(tick());  // works hour 4: done at hour 5
  EXPECT_TRUE(s.handling.scales.empty());
  EXPECT_EQ(stocked(), sim::ids::qty(2 * kCarrierJin));

  // Two lots both due: only the front one ends in a tick.
  book(store, 300);
  book(store, 300);
  clock(4, 6);
  Emptied e = progress(w, s, out);
  EXPECT_TRUE(e.empty());
  ASSERT_EQ(lots_at(store).size(), 1u);
  EXPECT_EQ(lots_at(store).front().id, 3u);
  e = progress(w, s, out);
  EXPECT_EQ(e, (Emptied{Key{h, store}}));
  EXPECT_EQ(stocked(), sim::ids::qty(2 * kCarrierJin + 600));
}

// Lots handled through the day loop's ticks: the clock at which the goods reach the
// warehouse, for loads booked at each hour of the day, alone or behind another lot.
TEST_F(Book, GoodsArriveAtTheHandlingPace) {
  struct Case {
    std::uint8_t hour;  // booked on day 0 at this hour
    double ahead;       // jin of an earlier lot booked just before, 0 for none
    double weight;
    double share;
    std::int32_t arrives;
  };
  const double t = kCarrierJin;
  const Case cases[] = {
      {4, 0, 185, 1, at(0, 4)},         // no handling: at once
      {2, 0, 300, 1, at(0, 4)},         // planned from hour 3
      {3, 0, 300, 1, at(0, 4)},
      {5, 0, 300, 1, at(0, 6)},
      {8, 0, 300, 1, at(0, 9)},         // the last working double-hour
      {9, 0, 300, 1, at(1, 4)},         // after work: the next morning
      {11, 0, 300, 1, at(1, 4)},
      {0, 0, 300, 1, at(0, 4)},
      {3, 0, 6 * t, 1, at(0, 9)},       // a full working day
      {3, 0, 7 * t, 1, at(1, 4)},
      {6, 0, 12 * t, 1, at(2, 6)},      // across two nights
      {5, 0, 2 * t, 0.5, at(0, 9)},     // half a share: twice as long
      {3, 2 * t, 300, 1, at(0, 6)},     // behind a lot ending at hour 5
      {3, 6 * t, 300, 1, at(1, 4)},     // behind a lot ending at hour 9
      {7, 300, 300, 1, at(0, 9)},
  };
  for (const Case& c : cases) {
    Bench f;
    f.out.shares[1] = c.share;
    f.clock(0, c.hour);
    if (c.ahead > 0) begin(f.w, f.s, f.h, f.store, std::nullopt, Goods{Good{1}, 1, 0}, c.ahead, f.out);
    f.book(f.store, c.weight);
    std::optional<std::int32_t> arrived;
    for (int i = 0; i < 60 && !arrived; ++i) {
      if (f.stocked() > 0) arrived = at(f.s.day, f.s.hour);
      else ASSERT_TRUE(f.tick());
    }
    EXPECT_EQ(arrived, c.arrives) << "booked at " << int{c.hour} << ", " << c.weight << " jin";
  }
}

TEST_F(Book, StartReplansWithTheDaysShareAndKeepsStartedLots) {
  clock(0, 4);
  out.shares[1] = 0.0;
  book(store, 4 * kCarrierJin);
  EXPECT_EQ(lots_at(store).front().ready, kNever);
  EXPECT_FALSE(lots_at(store).front().started) << "no labour: not started";
  out.shares[1] = 0.5;
  start(w, s, out);  // hour 4: the front lot has not started, so it is planned
  EXPECT_TRUE(lots_at(store).front().started);
  EXPECT_EQ(lots_at(store).front().ready, at(1, 6)) << "8 double-hours from hour 4";
  EXPECT_DOUBLE_EQ(lots_at(store).front().pace.share, 0.5);
  book(store, 3 * kCarrierJin);  // waits behind: 6 double-hours from its end
  EXPECT_EQ(lots_at(store).back().ready, at(2, 6));
  EXPECT_FALSE(lots_at(store).back().started);

  // Later in the day a scale whose front lot started is left alone.
  out.shares[1] = 0.25;
  clock(0, 6);
  start(w, s, out);
  EXPECT_EQ(lots_at(store).back().ready, at(2, 6));

  // At hour 3 the scale is planned again: the started lot keeps its end, the next is
  // planned behind it with the day's share.
  clock(1, 3);
  out.shares[1] = 1.0;
  start(w, s, out);
  EXPECT_EQ(lots_at(store).front().ready, at(1, 6));
  EXPECT_DOUBLE_EQ(lots_at(store).front().pace.share, 0.5);
  EXPECT_EQ(lots_at(store).back().ready, at(1, 9));
  EXPECT_DOUBLE_EQ(lots_at(store).back().pace.share, 1.0);
  EXPECT_FALSE(lots_at(store).back().started);

  // Outside the working hours nothing is planned.
  out.shares[1] = 0.25;
  clock(1, 10);
  start(w, s, out);
  EXPECT_EQ(lots_at(store).back().ready, at(1, 9));
}

TEST_F(Book, OrdersWaitForTheirPlaceAndArePutBack) {
  using sim::orders::Order;
  out.convoys_[{0, 7}] = ConvoyAt{7, Mkt{1}, true, {}, 4, false};
  clock(0, 4);
  book(store, 300);

  const Order end_lease = order_of("endLease", 0, Mkt{1});
  auto r = wait(s, h, end_lease, false, false, out);
  ASSERT_TRUE(r);
  const auto& done = std::get<sim::orders::Done>(*r);
  EXPECT_EQ(done.message, "waits for handling");
  EXPECT_EQ(done.flag, 0);
  ASSERT_EQ(s.handling.waiting.size(), 1u);

  // Queued: the caller keeps the order, and the answer carries the flag.
  r = wait(s, h, end_lease, true, false, out);
  EXPECT_EQ(std::get<sim::orders::Done>(*r).flag, 1);
  EXPECT_EQ(s.handling.waiting.size(), 1u);

  // A store for a convoy at the busy warehouse is parked on the convoy, once.
  const Order store_order = order_of("store", 7, Mkt{1});
  ASSERT_TRUE(wait(s, h, store_order, false, false, out));
  ASSERT_EQ(out.parked.size(), 1u);
  EXPECT_TRUE(wait(s, h, store_order, true, false, out));
  EXPECT_EQ(out.parked.size(), 1u);

  // Orders of other kinds, or for places not under handling, never wait.
  out.convoys_[{0, 8}] = ConvoyAt{8, Mkt{0}, true, {}, 4, false};
  EXPECT_FALSE(wait(s, h, order_of("buy", 7, Mkt{1}), false, false, out));
  EXPECT_FALSE(wait(s, h, order_of("endLease", 0, Mkt{0}), false, false, out));
  EXPECT_FALSE(wait(s, h, order_of("move", 8, Mkt{1}), false, false, out));
  // A move of a convoy that has a store pending at its market's busy warehouse waits;
  // held, it is not parked, and queued, it is not checked against the pending store.
  EXPECT_TRUE(wait(s, h, order_of("move", 7, Mkt{1}), false, true, out));
  EXPECT_EQ(out.parked.size(), 1u) << "held: not parked";
  EXPECT_FALSE(wait(s, h, order_of("move", 7, Mkt{1}), true, false, out));
}

TEST_F(Book, ReleaseResumesWhatNoLongerWaits) {
  using sim::orders::Order;
  out.warehouses.insert({0, 2});
  out.convoys_[{0, 7}] = ConvoyAt{7, Mkt{1}, true, {}, 4, false};
  out.convoys_[{0, 8}] = ConvoyAt{8, Mkt{2}, true, {}, 4, false};
  clock(0, 5);
  book(store, 300);                  // ends at hour 6
  book(Warehouse{Mkt{2}}, 3 * kCarrierJin);  // ends later
  ASSERT_TRUE(wait(s, h, order_of("endLease", 0, Mkt{1}), false, false, out));
  ASSERT_TRUE(wait(s, h, order_of("letWarehouse", 0, Mkt{2}), false, false, out));

  // Nothing emptied: nothing resumes.
  ASSERT_TRUE(release(w, s, d, {}, out));
  EXPECT_TRUE(out.executed.empty());

  ASSERT_TRUE(tick());  // works hour 5: the first warehouse's lot ends
  EXPECT_EQ(out.executed, (std::vector<std::string>{"endLease"}));
  ASSERT_EQ(s.handling.waiting.size(), 1u);
  EXPECT_EQ(s.handling.waiting[0].second.kind->type_name(), "letWarehouse");
  // The convoy at the emptied warehouse's market runs its pending orders.
  EXPECT_EQ(out.pending_runs, (std::vector<std::pair<std::uint16_t, std::size_t>>{{0, 0}}));
}

TEST_F(Book, AFailedReleaseKeepsTheOrdersNotYetTried) {
  using sim::orders::Order;
  out.warehouses.insert({0, 2});
  clock(0, 5);
  book(store, 300);
  book(Warehouse{Mkt{2}}, 300);
  // Parked in this order: one that runs, one whose warehouse stays busy, one that fails
  // and one never tried.
  const Order parked[] = {order_of("endLease", 0, Mkt{1}),
                          order_of("endLease", 0, Mkt{2}),
                          order_of("letWarehouse", 0, Mkt{1}),
                          order_of("endLease", 0, Mkt{1})};
  for (const Order& o : parked) ASSERT_TRUE(wait(s, h, o, false, false, out));
  out.failing = "letWarehouse";
  s.handling.scales.erase(Key{h, store});

  auto r = release(w, s, d, Emptied{Key{h, store}}, out);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the letWarehouse order broke");
  EXPECT_EQ(out.executed, (std::vector<std::string>{"endLease", "letWarehouse"}));
  // The one still waiting, then the one not tried.
  ASSERT_EQ(s.handling.waiting.size(), 2u);
  EXPECT_EQ(s.handling.waiting[0].second, (order_of("endLease", 0, Mkt{2})));
  EXPECT_EQ(s.handling.waiting[1].second, (order_of("endLease", 0, Mkt{1})));
}

TEST_F(Book, VacatePutsEverythingAtOnce) {
  using sim::orders::Order;
  clock(0, 5);
  s.handling.set_mode(h, store, true);
  book(store, 300);
  deliver_measured(w, s, h, store, 4, Good{0}, sim::ids::qty(400), 77, out);
  book(store, 500);
  ASSERT_TRUE(wait(s, h, order_of("endLease", 0, Mkt{1}), false, false, out));
  EXPECT_EQ(s.handling.awaiting_delivery(4), 77);
  vacate(s, h, Mkt{1}, out);
  EXPECT_TRUE(s.handling.scales.empty());
  EXPECT_TRUE(s.handling.modes.empty());
  EXPECT_EQ(stocked(), sim::ids::qty(800));
  EXPECT_TRUE(out.deliveries.empty()) << "deliveries are dropped";
  EXPECT_EQ(s.handling.waiting.size(), 1u) << "parked orders wait for a scale to empty";
}

TEST_F(Book, AGoneConvoysScaleClosesWithoutStopping) {
  out.convoys_[{0, 7}] = ConvoyAt{7, Mkt{1}, true, {}, 4, false};
  clock(0, 5);
  book(Convoy{7}, 3 * kCarrierJin);
  deliver_measured(w, s, h, Convoy{7}, 9, Good{0}, sim::ids::qty(1000), 12, out);
  out.convoys_.clear();
  start(w, s, out);
  clock(0, 6);
  const Emptied e = progress(w, s, out);
  EXPECT_EQ(e, (Emptied{Key{h, Convoy{7}}}));
  EXPECT_TRUE(s.handling.scales.empty());
  EXPECT_TRUE(out.cargo.empty());
  EXPECT_EQ(out.deliveries[9], 12);
}

TEST_F(Book, TraderScalesMoveTheirPartysClock) {
  const Party trader{BorderTrader{0}};
  const Party gone{SeaTrader{3}};
  // Its setting-out is planned for the day its handling was to end.
  out.parties[trader] = PartyClock{at(0, 3), SettingOut{0, 0, false}};
  clock(0, 3);
  EXPECT_EQ(book_trader_at_pace(s, trader, Mkt{1}, at(0, 3), 2, 2 * kCarrierJin, 1), at(0, 4));
  EXPECT_EQ(book_trader_at_pace(s, trader, Mkt{1}, at(0, 4), 1, 150, 1), at(0, 4));
  book_trader_at_pace(s, trader, Mkt{1}, at(0, 4), 1, 6 * kCarrierJin, 1);
  book_trader_at_pace(s, gone, Mkt{1}, at(0, 3), 1, 300, 1);
  start(w, s, out);
  const TraderScale& sc = s.handling.traders.at(trader);
  ASSERT_TRUE(sc.current);
  EXPECT_EQ(sc.current->first, at(0, 4));
  EXPECT_EQ(sc.queue.size(), 1u);
  EXPECT_EQ(out.parties[trader].ready, at(1, 4)) << "after both lots";
  EXPECT_EQ(out.parties[trader].setting_out, (SettingOut{1, 1, false}));
  EXPECT_EQ(s.handling.border_started.count, 1u);
  EXPECT_FALSE(s.handling.traders.contains(gone)) << "a party that is gone loses its scale";

  // No labour at the market: the lot stays queued and the party waits for ever.
  clock(0, 4);
  out.shares[1] = 0;
  start(w, s, out);
  EXPECT_FALSE(s.handling.traders.at(trader).current);
  EXPECT_EQ(s.handling.traders.at(trader).queue.size(), 1u);
  EXPECT_EQ(out.parties[trader].ready, kNever);
  out.shares[1] = 1;
  clock(0, 5);
  start(w, s, out);
  EXPECT_EQ(s.handling.traders.at(trader).current->first, at(1, 5));
  EXPECT_TRUE(s.handling.traders.at(trader).queue.empty());
  clock(1, 5);
  start(w, s, out);
  EXPECT_TRUE(s.handling.traders.empty());
}

// Market 0 has a road to market 1, market 1 a river to market 2.
void two_roads(sim::world::World& w) {
  w.routes[0].a = Mkt{0};
  w.routes[0].b = Mkt{1};
  w.routes[0].mask = 2;
  w.routes[1].a = Mkt{1};
  w.routes[1].b = Mkt{2};
  w.routes[1].mask = 1;
  w.route_link_starts = {0, 1, 3, 4};
  w.route_links = {{0, Mkt{1}}, {0, Mkt{0}}, {1, Mkt{2}}, {1, Mkt{1}}};
}

TEST_F(Book, TermsAtTheEndsOfATrip) {
  two_roads(w);
  out.shares[0] = 0.5;
  const auto& t = w.settings.settings.transport;
  constexpr std::uint32_t kAll = std::numeric_limits<std::uint32_t>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  using Edges = std::optional<std::pair<std::uint32_t, std::uint32_t>>;
  struct Case {
    const char* what;
    std::uint8_t mask;
    std::optional<std::array<double, 4>> units;
    Edges edges;
    Ends ends;
  };
  const Case cases[] = {
      {"hired carts at both ends", 2, std::nullopt, std::nullopt,
       {t.cart.capacity_jin, kAll, t.cart.capacity_jin, kAll, 0.5, 1}},
      {"a hired ship takes any load", 4, std::nullopt, std::nullopt, {kInf, 1, kInf, 1, 0.5, 1}},
      {"owned carts by the road, an owned boat on the river", 3,
       std::array<double, 4>{1, 2, 0, 0}, Edges{{0, 1}},
       {t.cart.capacity_jin, 2, t.boat.capacity_jin, 1, 0.5, 1}},
      {"an edge the convoy cannot use: the market's kind", 2,
       std::array<double, 4>{0, 3, 0, 0}, Edges{{1, 1}},
       {t.cart.capacity_jin, 3, t.cart.capacity_jin, 3, 0.5, 1}},
      {"no edges: each market's own kind", 3, std::array<double, 4>{2, 5, 0, 0}, std::nullopt,
       {t.cart.capacity_jin, 5, t.boat.capacity_jin, 2, 0.5, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ends::make(w, s, c.mask, c.units, Mkt{0}, Mkt{2}, c.edges, out), c.ends) << c.what;
  // A single-bit mask, or the same market at both ends, walks no path.
  EXPECT_EQ(reckon(w, s, 2, std::nullopt, Mkt{0}, Mkt{2}, out), cases[0].ends);
  EXPECT_EQ(path_ends(w, Mkt{1}, Mkt{1}, 3), std::nullopt);
}

TEST_F(Book, SequentialSaleWhenTheExposureOutweighsTheDays) {
  w.persons.emplace();
  // Four carts standing at market 0; 9000 jin take 3 carriers: one carrier instead of three
  // costs w / 5167 / 6 × 2/3 days and spares 2/3 of the exposure.
  const ConvoyAt convoy{7, Mkt{0}, true, {0, 4, 0, 0}, 4, true};
  const SaleLine sale[] = {{9000, Good{0}, 20000}};
  const double days = 9000 / kCarrierJin / 6 * (2.0 / 3.0);
  const double even = 2.0 / 3.0 * 1000 / days;  // the day value at which 1000 exposed is even
  struct Case {
    const char* what;
    ConvoyAt convoy;
    double qty;
    double exposed;
    double day_value;
    bool sequential;
  };
  ConvoyAt unled = convoy;
  unled.led = false;
  const Case cases[] = {
      {"exposure above the days' value", convoy, 9000, 1000, even * 0.99, true},
      {"exposure below the days' value", convoy, 9000, 1000, even * 1.01, false},
      {"a negative day value counts as 0", convoy, 9000, 1, -50, true},
      {"no exposure", convoy, 9000, 0, -50, false},
      {"no kin leads the convoy", unled, 9000, 1000, 0, false},
      {"one carrier carries it anyway", convoy, 2900, 1000, 0, false},
      {"light enough to need no handling", convoy, 185, 1000, 0, false},
  };
  for (const Case& c : cases) {
    out.exposed = c.exposed;
    const SaleLine lines[] = {{c.qty, sale[0].good, sale[0].value}};
    EXPECT_EQ(convoy_sale_mode(w, s, h, c.convoy, Mkt{0}, lines, c.day_value, out), c.sequential)
        << c.what;
  }
  // Without persons, or outside the realm, nothing is exposed.
  out.exposed = 1000;
  w.persons.reset();
  EXPECT_FALSE(convoy_sale_mode(w, s, h, convoy, Mkt{0}, sale, -1, out));
  // No labour at the market: never.
  w.persons.emplace();
  out.shares[0] = 0;
  EXPECT_FALSE(convoy_sale_mode(w, s, h, convoy, Mkt{0}, sale, -1, out));
}

TEST_F(Book, SavedAndRefusedWithAnEmptyScale) {
  clock(0, 5);
  book(store, 300);
  s.handling.plan_venture(sim::ids::Id{2, 1}, 0x0100);
  book_trader_at_pace(s, Party{Venture{sim::ids::Id{2, 1}}}, Mkt{0}, at(0, 5), 1, 300, 1);
  auto back = sim::save::decode<Handling>(sim::save::encode(s.handling));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s.handling);
  s.handling.scales[Key{h, Convoy{1}}];
  EXPECT_FALSE(sim::save::decode<Handling>(sim::save::encode(s.handling)));
}

TEST_F(Book, LotsAsShown) {
  clock(0, 5);
  book(store, 2 * kCarrierJin);
  unload(w, s, h, store, Good{1}, sim::ids::qty(400), out);
  const auto v = lots(s.handling, w, s, h, store, out);
  const auto& list = v.as_array();
  ASSERT_EQ(list.size(), 2u);
  const auto& first = list[0].as_object();
  EXPECT_EQ(first.at("incoming").at("qty").as_double(), 2 * kCarrierJin);
  EXPECT_TRUE(first.at("outgoing").is_null());
  EXPECT_EQ(first.at("faces").as_uint64(), 1u);
  EXPECT_EQ(first.at("day").as_int64(), 0);
  EXPECT_EQ(first.at("shichen").as_int64(), 7);
  EXPECT_TRUE(list[1].at("incoming").is_null());
  EXPECT_EQ(list[1].at("outgoing").at("qty").as_double(), 400.0);
  EXPECT_TRUE(lots(s.handling, w, s, h, Convoy{3}, out).as_array().empty());
}

}  // namespace t_handling_book
