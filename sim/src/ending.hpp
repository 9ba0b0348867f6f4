#pragma once
// The ending of a game. The rules and the world's reading of them are in
// ending/world_rec.hpp, the state's record in ending_rec.hpp, the score view in
// ending/view.hpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/result.hpp"
#include "debts/standing.hpp"
#include "ending_rec.hpp"
#include "history/news.hpp"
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
namespace sim::house {
struct House;
}
namespace sim::house::kin {
struct Kin;
}
namespace sim::orders {
struct Kind;
struct Outcome;
}  // namespace sim::orders

namespace sim::ending {

// The day that dated laws and policies are read on: today, or day 0 once the game has
// ended in free play and does not go on.
std::int32_t dated_day(const state::State& state);

// ---- numbers of the ending ----

// Halves up (-2.5 gives -2), then to whole wen with saturation; NaN gives 0.
std::int64_t round_up_half(double x);
// The same conversion without the rounding.
std::int64_t truncate(double x);
// log10 as the script engine computes it, over our bit-exact natural logarithm.
double log10(double x);

// ---- losses at the fall ----

// Where the kin member is now: with his convoy, at his branch, on his way to the man he
// is set beside, else at the house's seat.
ids::Mkt kin_place(const world::World& world, const house::House& house,
                   const house::kin::Kin& kin);
// Where the convoy is now: on the road, the nearer end of its leg.
ids::Mkt convoy_place(const world::World& world, const house::House& house,
                      std::uint32_t convoy_index);
// The kin whose place is in the north, in kin order (indexes into the kin list).
std::vector<std::size_t> kin_lost_at_fall(const world::World& world, const house::House& house);
// What the house loses when the game ends now.
FallLosses fall_losses(const world::World& world, const state::State& state,
                       ids::HouseIx house);

// ---- scoring and the end of a game ----

// Notes the house's peak wealth, head, guilds headed and kin in office.
void note_house(const world::World& world, state::State& state, ids::HouseIx house);
// Scores one house with rank 0; with the fall, its losses are taken off first.
HouseScore score_house(const world::World& world, const state::State& state, ids::HouseIx house,
                       bool with_fall);
// Ends the game now and answers the stored result; once ended, only answers it.
std::optional<ScoreRecord> end_game(const world::World& world, state::State& state);
// Fixes the score of a house whose line has ended, unless one is held already.
Status house_end(const world::World& world, state::State& state, ids::HouseIx house,
                 std::string_view reason);

// ---- war in the north and the move south ----

using WarNews = history::news::War;

// What the house holds at the market: goods and deeded buildings, and the branch's part.
struct Holding {
  double total = 0;
  double branch = 0;
};
Holding holding(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market);
std::vector<ids::Circuit> war_circuits(const std::vector<ids::Circuit>& circuit_of,
                                       const std::vector<WarNews>& news);
std::vector<ids::Mkt> seat_options(const world::World& world, const house::House& house);
std::vector<ids::Mkt> south_seats(const world::World& world, const state::State& state,
                                  ids::HouseIx house, const std::vector<ids::Circuit>& war);
std::optional<ids::Mkt> seat_advice_from(const world::World& world, const state::State& state,
                                         ids::HouseIx house, const std::vector<WarNews>& news);
struct SouthMove {
  ids::Mkt to;
  double cost = 0;
};
// Where the household would move south and what it would cost, or why it cannot.
std::variant<SouthMove, std::string> south_move(const world::World& world,
                                                const state::State& state, ids::HouseIx house,
                                                double factor);
std::string carriage(const world::World& world, double amount);
std::optional<std::string> move_seat_refusal(const world::World& world, const state::State& state,
                                             ids::HouseIx house, ids::Mkt market);
Status move_to(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, ids::Mkt market, double amount);
Result<orders::Outcome> move_seat_order(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        ids::Mkt market);
// The event effect that moves a household south; `factor` scales the carriage (absent: 1).
Status effect_seat_south(const world::World& world, state::State& state,
                         derived::Derived& derived, bool has_house, ids::HouseIx house,
                         std::optional<double> factor);
std::vector<orders::Kind> war_sale_orders_from(const world::World& world,
                                               const state::State& state, ids::HouseIx house,
                                               const std::vector<WarNews>& news);

// ---- bankruptcy and the monthly check ----

// The ending's monthly check: notes every standing house and watches its solvency.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// A creditor's claim on a bankrupt house.
inline constexpr std::uint32_t kLoanClaim = 10;    // a vault loan of the house
inline constexpr std::uint32_t kBureauClaim = 11;  // a loan of the state trade bureau
struct BankruptClaim {
  std::uint32_t kind = 0;  // kLoanClaim, kBureauClaim or the court's kind of claim
  std::size_t index = 0;   // the loan's position in its list
  debts::court::Claim court;  // the court's claim, for the court's kinds
  std::int64_t amount = 0;    // wen
  std::uint8_t priority = 0;
};
// Pays the claims from the cash the house has left: the priority claims in full as far as
// the cash goes, in order, then the others a like share of what remains, rounded down.
Status settle_claims(const std::vector<BankruptClaim>& claims,
                     const std::function<std::int64_t()>& cash,
                     const std::function<Status(const BankruptClaim&, double)>& pay);
Status go_bankrupt(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house);
// Sells the goods (millionths by good) at the market for what its buyers can pay and
// lowers them by what was sold; outside the realm nothing is sold.
Status sell_all(const world::World& world, state::State& state, derived::Derived& derived,
                ids::Holder seller, ids::Mkt market, std::vector<ids::Qty>& goods);

}  // namespace sim::ending
