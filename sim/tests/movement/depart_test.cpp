// Departures: quotes, checks and setting out over a small world of three places.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "depart_fixture.hpp"
#include "movement/depart.hpp"
#include "movement/travel.hpp"

namespace t_depart {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::movement::Departed;
using sim::movement::Departure;
using sim::movement::Load;
using sim::movement::NotDeparted;
using sim::movement::QuoteRequest;
using sim::movement::RouteRequest;
using sim::movement::Units;
using Fixture = sim::testing::depart::Fixture;

constexpr sim::ids::Qty kUnit = 1'000'000;

std::vector<Load> units_of(std::uint16_t good, double units) {
  return {{Good{good}, static_cast<sim::ids::Qty>(units * kUnit)}};
}

QuoteRequest request(std::uint16_t from, std::uint16_t to, std::vector<Load> cargo,
                     std::uint8_t mask, std::optional<Units> units = std::nullopt) {
  QuoteRequest r;
  r.start = Mkt{from};
  r.end = Mkt{to};
  r.cargo = std::move(cargo);
  r.mask = mask;
  r.units = units;
  return r;
}

sim::Result<Departure> depart(Fixture& f, const QuoteRequest& r,
                              const RouteRequest& route = RouteRequest::ordinary()) {
  return sim::movement::depart_with_route(f.w, f.s, f.d, r.start, r.cargo, 1.0, f.payer(), r.end,
                                          r.mask, r.units, route, 0, false);
}

std::int64_t total(const std::vector<sim::movement::Payment>& ps) {
  std::int64_t sum = 0;
  for (const auto& p : ps) sum += p.amount;
  return sum;
}

TEST(Departures, WhatIsQuotedIsWhatIsPaid) {
  struct Case {
    const char* what;
    QuoteRequest req;
    std::int64_t freight;
  };
  const Case cases[] = {
      {"100 jin by road at 0.5 a jin", request(0, 1, units_of(0, 100), 10), 50},
      {"below 925 jin across the open sea pays for 925", request(1, 2, units_of(0, 100), 15),
       19},
      {"with ships of its own no sea minimum", request(1, 2, units_of(0, 100), 4, Units{0, 0, 1, 0}),
       2},
      {"above 925 jin the cargo's own weight", request(1, 2, units_of(3, 500), 15), 30},
  };
  for (const Case& c : cases) {
    Fixture f;
    const auto q = sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0, c.req);
    ASSERT_TRUE(q) << c.what;
    EXPECT_EQ(q->freight, c.freight) << c.what;
    EXPECT_EQ(total(q->payments), c.freight) << c.what;
    EXPECT_EQ(q->crossings, 0) << c.what;
    const std::int64_t before = f.coin();
    auto out = depart(f, c.req);
    ASSERT_TRUE(out) << c.what;
    const auto* gone = std::get_if<Departed>(&*out);
    ASSERT_TRUE(gone) << c.what;
    EXPECT_EQ(gone->paid, total(q->payments)) << c.what;
    EXPECT_EQ(before - f.coin(), gone->paid) << c.what;
    EXPECT_EQ(gone->trip.edge, q->path.front()) << c.what;
  }
}

TEST(Departures, TheTripSetsOutOnItsFirstEdge) {
  Fixture f;
  f.s.day = 40;
  auto out = depart(f, request(0, 1, units_of(0, 100), 10));
  ASSERT_TRUE(out);
  const Departed& gone = std::get<Departed>(*out);
  const sim::movement::Trip& t = gone.trip;
  EXPECT_EQ(t.from, Mkt{0});
  EXPECT_EQ(t.to, Mkt{1});
  EXPECT_EQ(t.edge, Edge{0});
  EXPECT_EQ(t.leg, 0);
  EXPECT_EQ(t.days_left, 2);
  EXPECT_EQ(t.leg_days, 2);
  EXPECT_EQ(t.departed, 40);
  EXPECT_EQ(t.leg_began, 40);
  EXPECT_EQ(t.route, (sim::movement::Route{sim::movement::Fastest{10, true}}));
  const std::size_t goods = f.w.goods.size();
  EXPECT_EQ(f.s.movement.heading[1 * goods + 0], 100 * kUnit);
  EXPECT_EQ(f.s.movement.flows[0 * goods + 0], 100.0);
}

TEST(Departures, GivenEdgesOffTheFastestWayAreStored) {
  Fixture f;
  auto out = depart(f, request(0, 1, units_of(0, 10), 11), RouteRequest::given({Edge{2}}));
  ASSERT_TRUE(out);
  const Departed& gone = std::get<Departed>(*out);
  ASSERT_TRUE(std::holds_alternative<sim::movement::Stored>(gone.trip.route));
  const auto index = std::get<sim::movement::Stored>(gone.trip.route).index;
  EXPECT_EQ(f.s.movement.routes.at(index).edges, std::vector<std::uint32_t>{2});
  EXPECT_EQ(f.s.movement.routes.at(index).users, 1u);
}

TEST(Departures, RefusalsPayNothing) {
  struct Case {
    const char* what;
    QuoteRequest req;
    RouteRequest route;
    std::int64_t coin;
    NotDeparted why;
  };
  const Case cases[] = {
      {"the start is the end", request(1, 1, units_of(0, 10), 10), RouteRequest::ordinary(),
       10'000, NotDeparted::NoPath},
      {"no way for the mask", request(0, 2, units_of(0, 10), 2), RouteRequest::ordinary(), 10'000,
       NotDeparted::NoPath},
      {"edges that do not lead there", request(0, 2, units_of(0, 10), 15),
       RouteRequest::given({Edge{1}}), 10'000, NotDeparted::NoPath},
      {"carts on a river have no room", request(0, 1, units_of(0, 10), 2, Units{0, 5, 0, 0}),
       RouteRequest::one_edge(Edge{2}), 10'000, NotDeparted::OverRoom},
      {"more than a ship carries without ships", request(1, 2, units_of(3, 40'000), 15),
       RouteRequest::ordinary(), 10'000'000, NotDeparted::OverRoom},
      {"the payer cannot meet the freight", request(0, 1, units_of(0, 100), 10),
       RouteRequest::ordinary(), 49, NotDeparted::CannotPay},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.set_coin(c.coin);
    const auto before = f.s.holders.coin;
    auto out = depart(f, c.req, c.route);
    ASSERT_TRUE(out) << c.what;
    const auto* why = std::get_if<NotDeparted>(&*out);
    ASSERT_TRUE(why) << c.what;
    EXPECT_EQ(*why, c.why) << c.what;
    EXPECT_EQ(f.s.holders.coin, before) << c.what;
    EXPECT_TRUE(f.s.movement.routes.empty()) << c.what;
  }
}

TEST(Departures, NoQuoteWithoutAWayOrRoom) {
  Fixture f;
  EXPECT_FALSE(sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                              request(0, 0, units_of(0, 1), 10)));
  EXPECT_FALSE(sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                              request(0, 2, units_of(0, 1), 2)));
  EXPECT_FALSE(sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                              request(0, 1, units_of(0, 1), 0)))
      << "a mask outside the transports is no way, not a fault";
  EXPECT_FALSE(sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                              request(0, 1, units_of(0, 4000), 2, Units{0, 1, 0, 0})))
      << "one cart carries 3,000 jin";
  EXPECT_TRUE(sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                             request(0, 1, units_of(0, 2900), 2, Units{0, 1, 0, 0})));
}

TEST(Departures, CheckFitsExactlyWhenThePayerMeetsTheQuote) {
  Fixture f;
  const auto q = sim::movement::quote_departure(f.w, f.s, f.d, f.payer(), 1.0,
                                                request(0, 1, units_of(0, 100), 10));
  ASSERT_TRUE(q);
  const std::int64_t need = total(q->payments);
  const std::vector<sim::movement::Payment> extra = {{sim::ids::Area{0}, 30}};
  const auto cargo = units_of(0, 100);
  for (const std::int64_t spare : {0, -1}) {
    Fixture g;
    sim::movement::DepartCheck check;
    g.set_coin(need + 30 + spare);
    EXPECT_EQ(check.fits(g.w, g.s, g.d, g.payer(), Mkt{0}, 1.0, Mkt{1}, cargo, {}, 10, extra),
              spare == 0);
    EXPECT_TRUE(check.laden_path) << "the laden way is kept for the next check";
    EXPECT_FALSE(check.empty_path);
    g.set_coin(need + spare);
    EXPECT_EQ(check.fits(g.w, g.s, g.d, g.payer(), Mkt{0}, 1.0, Mkt{1}, cargo, {}, 10, {}),
              spare == 0);
  }
}

}  // namespace t_depart
