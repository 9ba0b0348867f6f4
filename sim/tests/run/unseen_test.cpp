// A flow book records a run of payments, trades, goods and handling without changing the
// game: the same run with no accounts, with accounts but no book, and with a book gives
// the same save.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "day.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "handling.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "market_rec.hpp"
#include "run/accounts.hpp"
#include "save.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_run_unseen {

namespace fs = std::filesystem;
using sim::ids::Holder;
using sim::ledger::Kind;
using sim::run::accounts::Side;

using sim::testing::sample_world;

enum class Books { None, AccountsOnly, Book };

struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
};

// Books goods the way the modules do: only when the accounts carry a book.
sim::run::accounts::Book* book_of(Game& g) {
  auto& a = g.derived.accounts;
  return a && a->book ? &*a->book : nullptr;
}

// Three days of play with payments, goods and handling between the ticks; the save's bytes.
std::vector<std::uint8_t> play(Books books, std::optional<sim::run::accounts::Book>* kept) {
  const sim::world::World& w = sample_world();
  auto opened = sim::state::open_mission(w, 4417, {}, std::nullopt);
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    return {};
  }
  Game g{std::move(*opened), {}};
  // A grid for the trades when the opening has not laid one: 40 units of good 0 each.
  if (g.state.markets.markets() == 0) {
    const std::size_t goods = w.goods.size();
    g.state.markets = sim::market::Markets::make(w.market_names.size(), goods);
    for (std::size_t m = 0; m < w.market_names.size(); ++m) {
      g.state.markets.stock[m * goods] = 40'000'000;
      g.state.markets.usual[m * goods] = 2;
    }
  }
  g.derived = sim::derived::Derived::rebuild(w, g.state);
  if (books != Books::None) g.derived.accounts.emplace();
  if (books == Books::Book)
    g.derived.accounts->book = sim::run::accounts::Book::build(w, g.state, true);

  const Holder treasury{w.holder_layout.treasury};
  const Holder farmers{static_cast<std::uint32_t>(w.holder_layout.class_base + w.roles.producer)};
  const sim::ids::HouseIx house{0};
  sim::ledger::create(g.state, g.derived.accounts, Holder{0}, false, 50'000);
  for (int tick = 0; tick < 36; ++tick) {
    auto r = sim::day::tick(w, g.state, g.derived);
    if (!r) {
      ADD_FAILURE() << "tick " << tick << ": " << r.error().message;
      return {};
    }
    if (tick % 5 == 1) {
      sim::ledger::create(g.state, g.derived.accounts, treasury, false, 400.0 + tick);
      auto paid = sim::ledger::keyed(g.derived, "neutral:state", [&] {
        return sim::ledger::pay_with(g.state, g.derived.accounts, treasury, farmers,
                                     Kind::StatePay, 120.5, false);
      });
      EXPECT_TRUE(paid) << tick;
      EXPECT_TRUE(sim::ledger::pay_with(g.state, g.derived.accounts, farmers, Holder{0},
                                        Kind::Purchase, 30, false));
      sim::ledger::retire_value(g.state, g.derived.accounts, farmers, 7);
    }
    if (tick % 7 == 2) {
      const sim::handling::Goods line{sim::ids::Good{0}, sim::ids::qty(40.0 + tick), 90};
      sim::handling::begin(w, g.state, house, sim::handling::Warehouse{sim::ids::Mkt{0}},
                           std::nullopt, line, 6000.0 + 500.0 * tick);
      sim::handling::book_trader_at_pace(g.state,
                                         sim::handling::Party{sim::handling::BorderTrader{0}},
                                         sim::ids::Mkt{0}, tick, 2, 900, 1);
    }
    if (tick % 6 == 3) {
      const sim::market::Lot lot{w.goods[0].base_price, sim::ids::Mkt{0}, sim::ids::Good{0}};
      const auto route = sim::market::PaymentRoute::market(w);
      auto bought = sim::market::buy(g.state, g.derived, route, lot, farmers, 0.5, Kind::Purchase);
      EXPECT_TRUE(bought) << tick << ": " << (bought ? "" : bought.error().message);
      auto sold = sim::market::sell(g.state, g.derived, route, lot, farmers, 0.25, Kind::Sale);
      EXPECT_TRUE(sold) << tick << ": " << (sold ? "" : sold.error().message);
    }
    if (auto* book = book_of(g)) {
      const std::uint32_t farm = farmers.v;
      book->in_kind("levied in kind", Side{0, farm}, Side{1, 0}, 0, 2'000'000, 0);
      book->in_kind("fed", Side{0, farm}, Side{0, farm}, std::nullopt, 500'000, 0);
      book->trade(0, Side{0, farm}, 0, -1'000'000, 14, Kind::Purchase);
      book->output(0, static_cast<std::uint8_t>(w.roles.producer), 0, 3'000'000, 1'000'000,
                   0, 200'000, 0);
      book->grain_short_before_harvest(w, tick, 0, 1);
      const std::array<double, 3> row{1, 0, 0};
      book->market_grain(w, 0, std::vector<std::array<double, 3>>(3, row));
    }
  }
  EXPECT_GT(g.state.handling.next_lot, 0u);
  auto bytes =
      sim::save::saved(g.state, sim::day::carry::take(g.state, g.derived));
  if (!bytes) ADD_FAILURE() << bytes.error().message;
  if (kept && g.derived.accounts) *kept = std::move(g.derived.accounts->book);
  return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

TEST(Unseen, ABookChangesNothingInTheGame) {
  const std::vector<std::uint8_t> bare = play(Books::None, nullptr);
  ASSERT_FALSE(bare.empty());
  EXPECT_EQ(play(Books::AccountsOnly, nullptr), bare);
  std::optional<sim::run::accounts::Book> book;
  EXPECT_EQ(play(Books::Book, &book), bare);

  // The book saw the run: coin by places, tagged coin, goods, trades and output.
  ASSERT_TRUE(book);
  EXPECT_FALSE(book->coin_flows.empty());
  const std::uint32_t tag = book->tag_index.at("neutral:state");
  bool tagged = false;
  for (const auto& [key, wen] : book->tagged_coin_flows)
    if (std::get<3>(key) == tag && std::get<2>(key) == Kind::StatePay && wen == 7 * 121) tagged = true;
  EXPECT_TRUE(tagged) << "seven tagged payments of 121 wen";
  for (const char* label : {"levied in kind", "fed", "bought (purchase)", "output",
                            "two-tax in kind", "rent in kind"})
    EXPECT_TRUE(book->what_index.contains(label)) << label;
  // The market's sales, six of a quarter unit each.
  ASSERT_TRUE(book->what_index.contains("sold (sale)"));
  const std::uint32_t sale = book->what_index.at("sold (sale)");
  double sold = 0;
  for (const auto& [key, amount] : book->flows)
    if (std::get<3>(key) == sale) sold += amount.qty;
  EXPECT_DOUBLE_EQ(sold, 1.5);
  EXPECT_FALSE(book->net.empty());

  // The grain tables span the world: every market, every county, every shortfall.
  const sim::world::World& w = sample_world();
  ASSERT_EQ(book->market_grain_rows.size(), w.market_names.size());
  EXPECT_EQ(book->county_coin.size(), w.counties.counties.size());
  double short_days = 0;
  for (double x : book->harvest_shortfall) short_days += x;
  EXPECT_EQ(short_days, 36);
  const auto& starts = w.counties.starts;
  const std::size_t counties =
      starts.size() > 1 ? std::min<std::size_t>(starts[1] - starts[0], 2) : 0;
  double grain = 0;
  for (const auto& r : book->market_grain_rows) grain += r[0];
  EXPECT_EQ(grain, 36.0 * static_cast<double>(1 + counties));
}

}  // namespace t_run_unseen
