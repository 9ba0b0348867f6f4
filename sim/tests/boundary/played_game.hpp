#pragma once
// An open game of the sample era whose seat market holds rice, so that the player's
// convoy can buy and sell there, and the orders a host writes for it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "boundary/game.hpp"
#include "market_rec.hpp"
#include "../sample_world.hpp"

namespace sim::boundary::played {

inline ids::Good rice(const Game& game) { return game.sim.world.good_index.at("rice"); }

inline Game stocked_game(std::uint64_t seed = 7) {
  const era::Era& era = testing::sample_era();
  auto opened = Game::new_with_opening(era, seed, SeatChoice{std::string(*era.default_seat())},
                                       situations::Mode::Historical,
                                       house::open::Opening::DistantTrader);
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    std::abort();
  }
  Game game = std::move(*opened);
  auto& state = game.sim.state;
  const auto& world = game.sim.world;
  // The markets' own opening does not lay out the grid yet.
  state.markets = market::Markets::make(world.all_markets, world.goods.size());
  const std::size_t cell = state.markets.cell(state.houses.list.at(0).seat, rice(game));
  state.markets.stock[cell] = 400 * ids::kUnit;
  state.markets.usual[cell] = 40;
  state.markets.demand[cell] = 40;
  game.sim.derived = derived::Derived::rebuild(world, state);
  return game;
}

inline std::string convoy(const Game& game) {
  const auto& h = game.sim.state.houses.list.at(0);
  return fmt::format("{}-c{}", h.id, h.convoys.at(0).id);
}

// A trade of rice by the player's first convoy at the seat: "buy" or "sell", at a price
// limit of `limit` ("maxPrice" for a purchase, "minPrice" for a sale).
inline boost::json::value trade(const Game& game, std::string_view side, int qty,
                                double limit = -1) {
  const auto& h = game.sim.state.houses.list.at(0);
  const bool buy = side == "buy";
  if (limit < 0) limit = buy ? 1e9 : 0;
  return boost::json::parse(fmt::format(
      R"({{"type":"{}","target":"convoy","convoy":"{}","market":{},"good":"rice","qty":{},"{}":{}}})",
      side, convoy(game), h.seat.i(), qty, buy ? "maxPrice" : "minPrice", limit));
}

// The player's cash in wen.
inline std::int64_t cash(const Game& game) {
  const auto& state = game.sim.state;
  return state.holders.coin.at(state.houses.list.at(0).holder.i());
}

// The texts of the player's messages, oldest first.
inline std::vector<std::string> messages(const Game& game) {
  std::vector<std::string> out;
  for (const auto& m : game.sim.state.houses.list.at(0).messages) out.push_back(m.text);
  return out;
}

// The answer of a named request as text, or "error: " and the message.
inline std::string answer(Game& g, std::string_view name, std::string_view args) {
  auto r = g.call(name, boost::json::parse(args));
  return r ? boost::json::serialize(*r) : "error: " + r.error().message;
}

// The first market a road leads to from the player's seat.
inline ids::Mkt neighbour(const Game& game) {
  const auto seat = game.sim.state.houses.list.at(0).seat;
  for (const auto& r : game.sim.world.routes) {
    if (r.voyage != 0) continue;
    if (r.a == seat) return r.b;
    if (r.b == seat) return r.a;
  }
  ADD_FAILURE() << "no road from the seat";
  return seat;
}

}  // namespace sim::boundary::played
