#include "plan/rules_convoy.hpp"

#include <concepts>
#include <variant>

#include "orders/tags.hpp"

namespace sim::plan::rules {

std::optional<std::uint32_t> convoy_of(const orders::Kind& kind) {
  namespace k = orders::kind;
  // Kinds that carry a convoy only as a detail (rents paid, goods left or stocked by it,
  // pledged goods moved) do not act on it.
  if (!orders::is_any<k::Buy, k::Sell, k::AcceptContract, k::Redeem, k::SetHandling, k::Move,
                      k::MoveOwnBoats, k::MoveHidden, k::MovePrepared, k::UnloadCoin,
                      k::LoadCoin, k::Store, k::Withdraw, k::BuyTransport, k::SellTransport,
                      k::Ruzhong, k::SeaBorrow, k::Licence, k::AcceptChama, k::ServeContract,
                      k::Haggle, k::BorderBarter, k::SetStanding, k::BorderBuy, k::BorderSell,
                      k::CoinBuy, k::BuyFromMakers>(kind))
    return std::nullopt;
  return std::visit(
      [](const auto& x) -> std::optional<std::uint32_t> {
        if constexpr (requires { { x.convoy } -> std::convertible_to<std::optional<std::uint32_t>>; })
          return x.convoy;
        else
          return std::nullopt;
      },
      kind.v);
}

}  // namespace sim::plan::rules
