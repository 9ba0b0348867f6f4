#pragma once
// The exchange between money areas: each non-copper area's constant-product pool against
// copper, the purses that let holders keep money in other areas, the routing of payments
// between areas, and the planning of payments against a copy of the pools.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
struct Accounts;
}  // namespace sim::ledger

namespace sim::money_areas::exchange {

using Ctx = std::optional<ledger::Accounts>;

// ---- pools ----

// One trade's pool: its reserves, the area-coin purse and the direction.
struct Sides {
  double copper = 0;  // R_c
  double coin = 0;    // R_a
  ids::Holder purse;  // the area's exchange purse
  ids::Area area;
  bool copper_in = false;  // copper paid in, area coin taken out
  double r_in() const { return copper_in ? copper : coin; }
  double r_out() const { return copper_in ? coin : copper; }
};

// The pool between two areas, exactly one of them copper.
Result<Sides> sides(const state::State& state, ids::Area from, ids::Area to);
// Whole units the pool yields for `x` at the base fee; no state change.
double quote(const state::State& state, ids::Area from, ids::Area to, double x);
// The marginal value of one unit of area a's money in area b's, fees included.
double value(const state::State& state, ids::Area a, ids::Area b);
// Area coin per copper coin of the area's pool; 1 without a pool or copper.
double price(const state::State& state, ids::Area area);
// The changers' surcharge on the payer's house, else on the payee's, in the area; 0 when
// none holds today.
double surcharge_of(const state::State& state, ids::Area area, std::optional<ids::Holder> payer,
                    std::optional<ids::Holder> payee);
// The base fee plus the surcharge on the payer's house, else on the payee's, in the area.
double effective_fee(const state::State& state, ids::Area area, std::optional<ids::Holder> payer,
                     std::optional<ids::Holder> payee);
// Whole units a trade may take out of a pool (out-reserve `out`, in-reserve `in`) before
// out < factor × in; pure arithmetic.
double band_net(double out, double in, double fee, double max_take, double factor);
// band_net for the area's pool within the state's band; 0 without a pool.
double band_room(const state::State& state, ids::Area area, bool copper_in, double fee);
// Moves the coin of one trade: `in` from the payer into the pool, `out` to the payee.
Result<std::int64_t> settle(state::State& state, Ctx& ctx, const Sides& sides, ids::Holder payer,
                            ids::Holder payee, std::int64_t in, std::int64_t out,
                            ledger::Kind kind);
// What a trade paying `a` into the pool moves: the amount paid in (less than `a` when the
// pool's cap binds) and the yield handed out after the fee; pure arithmetic.
struct SwapMove {
  std::int64_t pay = 0;
  std::int64_t get = 0;
};
SwapMove swap_move(const Sides& sides, double fee, double max_take, std::int64_t a);
// Spends `x` (rounded) and gives the payee what it yields; returns the amount received.
Result<std::int64_t> swap_in(state::State& state, Ctx& ctx, ids::Holder payer,
                             ids::Holder payee, ledger::Kind kind, double x);
// Gives the payee `want` (floored), or as much as the payer's coin buys; returns it.
Result<std::int64_t> swap_for_out(state::State& state, Ctx& ctx, ids::Holder payer,
                                  ids::Holder payee, ledger::Kind kind, double want);
// Changes at most `most_in` of `from`'s money into `to`'s area, receiving at most
// `most_out` and staying within the band; returns the amount received.
Result<std::int64_t> change_home_up_to(state::State& state, Ctx& ctx, ids::Holder from,
                                       ids::Holder to, std::int64_t most_in,
                                       std::int64_t most_out);
// Pays the pool's surplus above `depth` out to the area's towns: (area coin, copper) paid.
Result<std::pair<std::int64_t, std::int64_t>> changers_month(const world::World& world,
                                                             state::State& state, Ctx& ctx,
                                                             ids::Area area, double depth);
// Splits `x` from `from` over the town classes of the area's province markets by their people.
Result<std::int64_t> pay_towns(const world::World& world, state::State& state, Ctx& ctx,
                               ids::Holder from, ids::Area area, double x);

// ---- purses and payments across areas ----

enum class HolderClass : std::uint8_t { Fixed, Merchant, Other };
// The state's fixed holders keep fixed purses, merchants open purses, others have none.
HolderClass holder_class(const state::State& state, ids::Holder h);
// Merchants whose exchanges are limited by the band.
bool band_limited(const state::State& state, ids::Holder h);

// The holder's existing purse in the area.
std::optional<ids::Holder> find_purse(const state::State& state, ids::Holder holder,
                                      ids::Area area);
// The holder itself when it lies in the area, else its purse there, opened for a merchant.
std::optional<ids::Holder> purse_in(state::State& state, ids::Holder holder, ids::Area area);
// The holder's purses: a fixed holder's in area order, a merchant's in opening order.
std::vector<ids::Holder> purses_of(const state::State& state, ids::Holder holder);
// The holder's purses in `purses_of` order, read in place: valid while the state's
// purse lists and fixed rows are unchanged.
struct PurseList {
  const std::vector<ids::Holder>* list = nullptr;  // a merchant's purses
  std::span<const AreaRows> rows;                  // a fixed holder's purses, one per area
  std::size_t slot = 0;                            // its slot in each area's rows
  std::size_t size() const { return list ? list->size() : rows.size(); }
  ids::Holder operator[](std::size_t i) const;
};
PurseList purse_list(const state::State& state, ids::Holder holder);
// The house of a House holder or of a house's purse.
std::optional<ids::HouseIx> house_of(const state::State& state, ids::Holder holder);
// The holder's coin plus its purses' coin, added as they are.
std::int64_t funds(const state::State& state, ids::Holder holder);
// What the holder can spend at the market, other areas' money valued through the exchange.
double funds_at(const world::World& world, const state::State& state, ids::Holder holder,
                ids::Mkt market);
// The share in [0, 1] of the holder's purse in `away` that can be changed home now.
double home_worth(const world::World& world, const state::State& state, ids::Holder holder,
                  ids::Area away, double planned, double extra);
// Pays between holders of different areas (the ledger's payment hands these over).
Result<std::int64_t> cross(state::State& state, Ctx& ctx, ids::Holder payer, ids::Holder payee,
                           std::int64_t wen, double amount, ledger::Kind kind);
// Pays `x` from the owner's purse (covered first for a merchant owner) to the payee.
Result<std::int64_t> pay_through(state::State& state, Ctx& ctx, ids::Holder owner,
                                 ids::Holder purse, double x, ids::Holder payee,
                                 ledger::Kind kind);
// The market a merchant holder waits at, none when it waits nowhere.
using WaitMarket = std::function<std::optional<ids::Mkt>(ids::Holder)>;
// The money band-limited merchants waiting at home keep abroad: entry h × n + x (n areas)
// is what those of area h hold in their purses in area x, debts counted 0.
std::vector<std::int64_t> waiting_home(const world::World& world, const state::State& state,
                                       const WaitMarket& wait_market);
// Releases all of the holder's purses; refused while any of them holds coin.
Status release_purses(state::State& state, ids::Holder holder);
// A state account outside copper: an office there, or a purse of the Treasury.
bool state_account(const state::State& state, ids::Holder holder);
// Books exchange and purse payments in the owning houses' books and the areas' accounts.
void on_pay(state::State& state, std::optional<ids::Holder> payer,
            std::optional<ids::Holder> payee, std::int64_t amount, ledger::Kind kind);

// ---- payment planning ----

struct Pool {
  double copper = 0;
  double coin = 0;
  bool operator==(const Pool&) const = default;
};

struct Payment {
  ids::Area area;
  std::int64_t amount = 0;
};

// A copy of every area's pool reserves (index = area); (0, 0) for an unopened area.
struct PaymentPools {
  std::vector<Pool> pools;
  bool operator==(const PaymentPools&) const = default;

  static PaymentPools of(const state::State& state);
  // Plans the bill on a copy; on success the pools become the copy.
  bool try_bill(const state::State& state, ids::Holder holder, std::span<const Payment> bill);
};

// Whether all payments can be met from the holder's pockets, exchanging where a merchant
// may; the pools keep every exchange planned on the way.
bool quote_payments(const state::State& state, ids::Holder holder,
                    std::span<const Payment> payments, PaymentPools& pools);
// quote_payments on a fresh copy of the pools.
bool can_pay_sequence(const state::State& state, ids::Holder holder,
                      std::span<const Payment> payments);
// How much of `x` the holder can pay in the area.
std::int64_t payable_in(const state::State& state, ids::Holder holder, ids::Area area, double x);
// Makes the owner's purse hold `x` by exchanging the owner's other money into it.
Status cover(state::State& state, Ctx& ctx, ids::Holder owner, ids::Holder purse, double x);
// Readies the holder to pay `x` in the area; returns how much it can now pay there.
Result<std::int64_t> fund_payment(state::State& state, Ctx& ctx, ids::Holder holder,
                                  ids::Area area, double x);
// The holder's purses valued in its own area's money.
double purses_value(const state::State& state, ids::Holder holder);

}  // namespace sim::money_areas::exchange
