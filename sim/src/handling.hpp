#pragma once
// Handling of goods: lots carried by porters into and out of the houses' convoys and
// warehouses, the non-player parties' own queues, and orders that wait for them.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"
#include "handling_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::handling {

class Outside;

// The game's own neighbours: houses, orders, contracts, labour and the trading parties.
const Outside& game();

// The places whose scales emptied in one tick's progress step.
using Emptied = std::set<Key>;

// ---- pace and timing ----

// When a lot started at `start` with that pace ends (never stays never).
std::int32_t finish(std::int32_t start, double weight, std::uint32_t carriers, double share);
double labour_share(const world::World& world, const state::State& state, ids::Mkt market,
                    const Outside& out = game());
// The transport kind (0 boat, 1 cart, 2 ship, 3 pack) that handles goods at a market.
std::uint8_t local_unit(const world::World& world, ids::Mkt market, std::uint8_t mask);
// The kind of a convoy on a route edge; 4 when the edge serves none of its kinds.
std::uint8_t unit_on(const world::World& world, std::uint32_t edge, std::uint8_t mask);

// What a house's convoy brings to handling. Its market is where it stands or last stood.
struct ConvoyAt {
  std::uint32_t id = 0;
  ids::Mkt market;
  bool standing = false;
  std::array<double, 4> units{};  // boat, cart, ship, pack
  std::uint8_t kind = 4;          // chosen handling kind; 4: the place chooses
  bool led = false;               // a kin member leads it
};
std::uint8_t transport_mask(const std::array<double, 4>& units);

struct Carriers {
  std::uint32_t most = 1;
  double load = 0;  // jin per carrier
  static Carriers for_convoy(const world::World& world, const ConvoyAt& convoy);
  static Carriers owned(const world::World& world, const std::array<double, 4>& units,
                        std::uint8_t kind);
  static Carriers hired(const world::World& world, std::uint8_t kind);
};

Pace house_pace(const world::World& world, const state::State& state, ids::HouseIx house,
                const Place& place, const std::optional<Place>& source, double weight,
                const Outside& out = game());
Pace venture_pace(const world::World& world, const state::State& state, ids::Id venture,
                  std::uint32_t most, std::uint8_t end, double load, double weight,
                  const Outside& out = game());
// The day on which a lot of that weight booked now would end.
std::int32_t finished_on(const world::World& world, const state::State& state,
                         ids::HouseIx house, const Place& place, double weight,
                         const Outside& out = game());

// ---- booking ----

void begin_incoming(const world::World& world, state::State& state, ids::HouseIx house,
                    const Place& place, const std::optional<Place>& source,
                    std::span<const Goods> lines, double weight, const Outside& out = game());
void begin(const world::World& world, state::State& state, ids::HouseIx house,
           const Place& place, const std::optional<Place>& source,
           const std::optional<Goods>& line, double weight, const Outside& out = game());
void unload(const world::World& world, state::State& state, ids::HouseIx house,
            const Place& place, ids::Good good, ids::Qty qty, const Outside& out = game());
void deliver_measured(const world::World& world, state::State& state, ids::HouseIx house,
                      const Place& place, std::uint32_t record, ids::Good good, ids::Qty qty,
                      std::int64_t amount, const Outside& out = game());
std::int32_t book_trader_at_pace(state::State& state, const Party& party, ids::Mkt market,
                                 std::int32_t start, std::uint32_t carriers, double weight,
                                 double share);
// Puts goods into the place; false when the place is gone and the goods had nowhere to go.
bool put(state::State& state, ids::HouseIx house, const Place& place, const Goods& line,
         const Outside& out = game());

// ---- day steps ----

// The start of a double-hour's handling: plans the houses' scales and moves the parties'
// lots on. Runs at the working hours 3 to 8 only.
void start(const world::World& world, state::State& state, const Outside& out = game());
// The end of a working double-hour: lowers what is left of each front lot and ends at most
// one lot per scale, putting its goods into its place. Returns the scales that emptied.
Emptied progress(const world::World& world, state::State& state, const Outside& out = game());
// Resumes the orders parked for handling and runs the pending orders of the convoys whose
// handling ended. The first failure is returned; orders not yet tried stay parked.
Status release(const world::World& world, state::State& state, derived::Derived& derived,
               const Emptied& emptied, const Outside& out = game());
// Whether the order must wait for handling: the answer to give it, or none when it may run.
std::optional<orders::Outcome> wait(state::State& state, ids::HouseIx house,
                                    const orders::Order& order, bool queued, bool hold,
                                    const Outside& out = game());
// The house gives up its warehouse: what was being handled into it goes in at once.
void vacate(state::State& state, ids::HouseIx house, ids::Mkt market,
            const Outside& out = game());
// Sets a party's ready clock; false when the party no longer exists.
bool update_party(state::State& state, const Party& party, std::int32_t clock,
                  const Outside& out = game());

// ---- views ----

// The place's lots as the house record shows them.
boost::json::value lots(const Handling& book, const world::World& world,
                        const state::State& state, ids::HouseIx house, const Place& place,
                        const Outside& out = game());

// ---- terms for plans ----

// How the two ends of a trip are handled.
struct Ends {
  double load_from = 0;
  std::uint32_t carriers_from = 0;
  double load_to = 0;
  std::uint32_t carriers_to = 0;
  double share_from = 0;
  double share_to = 0;
  bool operator==(const Ends&) const = default;

  static Ends make(const world::World& world, const state::State& state, std::uint8_t mask,
                   const std::optional<std::array<double, 4>>& units, ids::Mkt from,
                   ids::Mkt to, const std::optional<std::pair<std::uint32_t, std::uint32_t>>& edges,
                   const Outside& out = game());
};
// The first and last edges of the laden path between two markets.
std::optional<std::pair<std::uint32_t, std::uint32_t>> path_ends(const world::World& world,
                                                                 ids::Mkt from, ids::Mkt to,
                                                                 std::uint8_t mask);
Ends reckon(const world::World& world, const state::State& state, std::uint8_t mask,
            const std::optional<std::array<double, 4>>& units, ids::Mkt from, ids::Mkt to,
            const Outside& out = game());

// One line of a sale: quantity in units, good, value in wen.
struct SaleLine {
  double qty = 0;
  ids::Good good;
  double value = 0;
};
// Whether handling a convoy's sale one carrier at a time pays: less exposure to those who
// oversee handling at the market against the days that one carrier costs.
bool convoy_sale_mode(const world::World& world, const state::State& state, ids::HouseIx house,
                      const ConvoyAt& convoy, ids::Mkt market, std::span<const SaleLine> lines,
                      double day_value, const Outside& out = game());

}  // namespace sim::handling
