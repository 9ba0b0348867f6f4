#pragma once
// How one travels between markets: all-pairs tables of days, freight, risk and first
// routes for every transport mask, laden and light, with the nearest markets of each,
// and how long news takes between them.
//
// The grid is the realm markets (0 .. realm-1), which a way may pass through, then the
// places abroad (realm .. grid-1), which can only begin or end one. County markets
// (grid and up) hang on a grid market by one road each (`county_links`).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "world/routes.hpp"

namespace sim::settings::engine {
struct Core;
}

namespace sim::world::paths {

inline constexpr std::uint32_t kNoRoute = 0xFFFFFFFFu;
// Masks 1..15 with bit 8 meaning "no carts" normalise to these eleven.
inline constexpr std::size_t kSlots = 11;
inline constexpr std::array<std::uint8_t, kSlots> kSlotMasks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};

// The slot of a query mask; a mask outside 1..15 stops the process.
std::size_t slot_of(std::uint8_t mask);

// The G×G tables of one Paths live in one block of storage that the Paths holds (and
// its copies share): they are written once and far larger than a memory page, so one
// block that the system may back with large pages makes them much cheaper to lay out.
// A PathTable is a view into it, valid while the Paths it came from lives.
//
// All G×G lists are row-major: (from, to) at from × G + to.
struct PathTable {
  std::span<const double> days;
  std::span<const double> freight;
  std::span<const std::uint32_t> first;
  std::span<const double> risk;               // laden tables only
  std::span<const std::uint16_t> realm_legs;  // laden tables only
  bool laden = false;
  std::uint8_t mask = 0;
};

struct Fastest {
  std::span<const double> days;
  std::span<const std::uint32_t> first;
};

// Place i's list is items[starts[i] .. starts[i + 1]].
struct Lists {
  std::vector<std::uint32_t> starts;
  std::vector<ids::Mkt> items;
  std::span<const ids::Mkt> of(std::size_t i) const {
    return {items.data() + starts[i], items.data() + starts[i + 1]};
  }
};

// The realm markets left along the cheapest laden way of every pair of one slot.
struct RealmStarts {
  std::vector<std::uint32_t> starts;  // G×G + 1
  std::vector<ids::Mkt> items;
};

// A value computed on first use, once, however many threads ask at the same time;
// after that it is read without a lock.
template <class T>
class OnceCell {
 public:
  OnceCell() : p_(std::make_unique<Impl>()) {}
  OnceCell(const OnceCell& o) : OnceCell() {
    if (const T* v = o.peek()) set(*v);
  }
  OnceCell(OnceCell&&) noexcept = default;
  OnceCell& operator=(const OnceCell& o) {
    if (this != &o) *this = OnceCell(o);
    return *this;
  }
  OnceCell& operator=(OnceCell&&) noexcept = default;

  template <class F>
  const T& get(F&& fill) const {
    std::call_once(p_->flag, [&] {
      p_->value = fill();
      p_->ready.store(true, std::memory_order_release);
    });
    return p_->value;
  }
  // The value when it has been filled.
  const T* peek() const {
    return p_ && p_->ready.load(std::memory_order_acquire) ? &p_->value : nullptr;
  }

 private:
  struct Impl {
    std::once_flag flag;
    std::atomic<bool> ready{false};
    T value{};
  };
  void set(const T& v) {
    get([&] { return v; });
  }
  std::unique_ptr<Impl> p_;
};

// How a county market hangs on the grid: its road's end a is the grid market, end b
// the county market; "in" is toward the county market.
struct CountyLink {
  bool linked = false;
  double in_laden = 0;
  double in_light = 0;
  double out_laden = 0;
  double out_light = 0;
  std::size_t market = 0;
  double in_freight = 0;
  double out_freight = 0;
  double in_risk = 0;
  double out_risk = 0;
  std::uint32_t route = kNoRoute;
  std::uint8_t mask = 0;
};

// Places are grid places or county markets (grid and up, in county order). Unreachable
// is an answer: +infinity, no route, 0, false or an empty list.
struct Paths {
  std::vector<PathTable> tables;  // 2s: laden table of slot s; 2s + 1: light
  std::vector<Fastest> fastest;
  std::vector<std::vector<std::uint8_t>> alternative;
  std::vector<Lists> nearest_lists;        // by the laden table's days
  std::vector<Lists> nearest_empty_lists;  // by the light table's days
  std::vector<Lists> nearest_freight;      // by the laden table's freight
  std::vector<OnceCell<RealmStarts>> realm_starts_slots;
  std::vector<CountyLink> county_links;
  std::size_t grid = 0;
  std::size_t realm = 0;
  std::shared_ptr<const void> storage;  // holds what the tables' views show

  // `link_starts` has grid + 1 entries. The searches from different start places run
  // on up to `threads` threads; the tables do not depend on it.
  static Paths build(std::size_t grid, std::size_t realm, std::span<const Route> routes,
                     std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                     unsigned threads = 1);

  double days(std::uint8_t mask, std::size_t from, std::size_t to, bool laden) const;
  double freight(std::uint8_t mask, std::size_t from, std::size_t to) const;
  double risk(std::uint8_t mask, std::size_t from, std::size_t to) const;
  double fastest_laden(std::uint8_t mask, std::size_t from, std::size_t to) const;
  std::optional<ids::Edge> first_edge(std::uint8_t mask, std::size_t from, std::size_t to,
                                      bool laden) const;
  std::optional<ids::Edge> fastest_first_edge(std::uint8_t mask, std::size_t from, std::size_t to,
                                              bool laden) const;
  std::uint16_t cross(std::uint8_t mask, std::size_t from, std::size_t to) const;
  bool has_laden_alternative(std::uint8_t mask, std::size_t from, std::size_t to) const;
  // Fills the mask's slot on first use; `routes` are those the tables were built from.
  std::span<const ids::Mkt> realm_starts(std::uint8_t mask, std::size_t from, std::size_t to,
                                         std::span<const Route> routes) const;
  // Realm markets by days, light days or freight from `market`; none for other places.
  std::span<const ids::Mkt> nearest(std::uint8_t mask, std::size_t market) const;
  std::span<const ids::Mkt> nearest_empty(std::uint8_t mask, std::size_t market) const;
  std::span<const ids::Mkt> nearest_by_freight(std::uint8_t mask, std::size_t market) const;
  const PathTable& table(std::uint8_t mask, bool laden) const;

  // The routes of the chosen way (or of the fastest laden way), in travel order; empty
  // for the same place or when the way can't be followed.
  std::vector<ids::Edge> path_edges(std::uint8_t mask, std::size_t from, std::size_t to, bool laden,
                                    std::span<const Route> routes) const;
  std::vector<ids::Edge> fastest_path_edges(std::uint8_t mask, std::size_t from, std::size_t to,
                                            bool laden, std::span<const Route> routes) const;
};

// Cost of a route left from one of its ends.
using Cost = std::function<double(const Route& route, ids::Mkt from)>;

// Shortest costs between all pairs of grid places under one cost function, places
// abroad never passed through, improvements of 1e-9 or less ignored.
std::vector<double> all_pairs(std::size_t grid, std::size_t realm, std::span<const Route> routes,
                              std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                              const Cost& cost, unsigned threads = 1);

// Days for news between grid places; no transport mask, no voyage route.
struct NewsTables {
  std::vector<double> traveller;
  std::vector<double> post;
  std::vector<double> urgent;
  std::vector<double> post_in_reach;  // post days within "news" › "reach" circuit steps
  std::int32_t horizon = 0;           // largest whole day count in post_in_reach

  // `circuit_of` holds the circuit of every realm market (at least `realm` entries).
  static NewsTables build(const settings::engine::Core& core, std::size_t grid, std::size_t realm,
                          std::span<const ids::Circuit> circuit_of, std::span<const Route> routes,
                          std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                          unsigned threads = 1);
};

// The network with mountain roads added: each road appended to the routes and links,
// the path tables rebuilt once, the county links kept. Built beside the old network,
// which the caller replaces only once everything else that depends on it has been
// rebuilt too, so that a failure leaves the world as it was.
struct MountainRoad {
  ids::Mkt a;
  ids::Mkt b;
  double km = 0;
};
struct Network {
  std::vector<Route> routes;
  std::vector<std::uint32_t> link_starts;
  std::vector<Adj> links;
  Paths paths;
  std::vector<ids::Edge> roads;  // the new roads' routes, in the order given
};
Result<Network> with_mountain_roads(const settings::engine::Core& core, std::span<const Route> routes,
                                    std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                                    const Paths& paths, std::span<const MountainRoad> roads, unsigned threads = 1);
// One road; the new route is `roads[0]`.
Result<Network> with_mountain_road(const settings::engine::Core& core, std::span<const Route> routes,
                                   std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                                   const Paths& paths, ids::Mkt a, ids::Mkt b, double km, unsigned threads = 1);

}  // namespace sim::world::paths
