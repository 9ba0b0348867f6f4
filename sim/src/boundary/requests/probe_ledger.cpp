// The probe of the game's event and command bookkeeping, and the ledger of the realm's
// money and the player's books.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/game.hpp"
#include "boundary/requests/views.hpp"
#include "boundary/wire/order.hpp"
#include "events.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "orders/kind_rec.hpp"
#include "population.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::requests {

std::int64_t largest_gap(std::span<const std::int64_t> gaps) {
  // Magnitudes compared without negating, which would overflow at the lowest value.
  const auto magnitude = [](std::int64_t x) {
    return x < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(x)
                 : static_cast<std::uint64_t>(x);
  };
  std::int64_t kept = 0;
  for (std::int64_t g : gaps)
    if (magnitude(g) > magnitude(kept)) kept = g;
  return kept;
}

boost::json::value court_history(std::span<const fiscal::CourtMonth> records) {
  constexpr std::size_t kShown = 24;
  const std::size_t from = records.size() > kShown ? records.size() - kShown : 0;
  boost::json::array out;
  for (std::size_t i = from; i < records.size(); ++i) {
    const fiscal::CourtMonth& r = records[i];
    boost::json::object o;
    o["month"] = r.month;
    o["level"] = std::isfinite(r.level) ? boost::json::value(r.level) : boost::json::value(nullptr);
    o["mint"] = r.mint;
    out.push_back(std::move(o));
  }
  return out;
}

namespace {

std::string_view house_id(const state::State& state, ids::HouseIx h) {
  const ::sim::house::House* found = state.houses.find(h);
  return found ? std::string_view(found->id) : std::string_view();
}

// A whole number as the host's script rounds it: halves up.
double rounded(double x) {
  const double down = std::floor(x);
  return x - down >= 0.5 ? down + 1 : down;
}

}  // namespace

}  // namespace sim::boundary::requests

namespace sim::boundary {

Result<boost::json::value> Game::probe() const {
  const world::World& w = sim.world;
  const state::State& s = sim.state;
  const std::optional<ids::HouseIx> player = ::sim::house::player_house(s);
  boost::json::object o;
  o["day"] = s.day;

  boost::json::array pending;
  for (const auto& p : events::pending(s)) {
    boost::json::object e;
    e["id"] = fmt::format("e{}", p.id);
    e["def"] = w.event_defs.id_of(p.def);
    e["house"] = requests::house_id(s, p.house);
    pending.push_back(std::move(e));
  }
  o["pending"] = std::move(pending);

  std::uint64_t fired = 0;
  if (player)
    for (ids::HouseIx h : events::fired_houses(s)) fired += h == *player ? 1 : 0;
  o["firedForPlayer"] = fired;

  const std::vector<events::Answered> answers = events::answered(s);
  boost::json::array player_log;
  if (player) {
    for (const auto& a : answers) {
      if (a.house != *player) continue;
      boost::json::object e;
      e["day"] = a.day;
      e["def"] = w.event_defs.id_of(a.def);
      e["choice"] = a.choice;
      player_log.push_back(std::move(e));
    }
  }
  o["playerLog"] = std::move(player_log);

  boost::json::array queued;
  boost::json::array queued_orders;
  for (const orders::Command& c : s.commands) {
    queued.emplace_back(c.order.kind->type_name());
    boost::json::object e;
    e["house"] = requests::house_id(s, c.house);
    const ::sim::house::House* h = s.houses.find(c.house);
    e["order"] = h ? wire::order_json(w, s, *h, c.order) : boost::json::value(nullptr);
    queued_orders.push_back(std::move(e));
  }
  o["queued"] = std::move(queued);
  o["queuedOrders"] = std::move(queued_orders);

  boost::json::array event_log;
  for (const auto& a : answers) {
    boost::json::object e;
    e["house"] = requests::house_id(s, a.house);
    e["day"] = a.day;
    e["def"] = w.event_defs.id_of(a.def);
    e["choice"] = a.choice;
    event_log.push_back(std::move(e));
  }
  o["eventLog"] = std::move(event_log);

  const std::vector<std::int64_t> gaps = ledger::gaps(s);
  o["ledgerGap"] = requests::largest_gap(gaps);
  boost::json::value cash = nullptr;
  if (player) {
    const std::size_t row = s.houses[*player].holder.i();
    if (row < s.holders.coin.size()) cash = s.holders.coin[row];
  }
  o["playerCash"] = std::move(cash);
  return boost::json::value(std::move(o));
}

Result<boost::json::value> Game::ledger() const {
  const world::World& w = sim.world;
  const state::State& s = sim.state;
  boost::json::object o;
  boost::json::value books = nullptr;
  if (const auto player = ::sim::house::player_house(s)) {
    books = requests::house_books(w, s, sim.derived, *player);
  }
  o["books"] = std::move(books);

  boost::json::object realm;
  double people = -0.0;  // a sum over no markets
  for (double p : population::people_now(w, s)) people += requests::rounded(p);
  realm["people"] = std::isfinite(people) ? boost::json::value(people) : boost::json::value(nullptr);
  const std::vector<std::int64_t> money = ledger::area_money(s);
  boost::json::array areas;
  for (std::size_t a = 0; a < s.area_totals.size(); ++a) {
    const ledger::AreaTotals& t = s.area_totals[a];
    boost::json::object e;
    e["money"] = a < money.size() ? money[a] : std::int64_t{0};
    e["mint"] = t.minted;
    e["paper"] = t.paper;
    e["retired"] = t.retired;
    areas.push_back(std::move(e));
  }
  realm["areas"] = std::move(areas);
  realm["history"] = requests::court_history(fiscal::court_records(s));
  o["realm"] = std::move(realm);
  return boost::json::value(std::move(o));
}

}  // namespace sim::boundary
