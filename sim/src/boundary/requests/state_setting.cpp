// Checking a plan order without giving it, raising events and history entries on demand,
// and the requests that put the game into a particular state for a test.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "boundary/requests/kept.hpp"
#include "derived.hpp"
#include "events.hpp"
#include "events/engine.hpp"
#include "history.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "money_areas/paper.hpp"
#include "movement.hpp"
#include "plan/check.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {

namespace {

// The first house whose id is the text.
std::optional<ids::HouseIx> house_with_id(const state::State& state, std::string_view id) {
  const auto& list = state.houses.list;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].id == id) return ids::HouseIx{static_cast<ids::HouseIx::rep>(i)};
  return std::nullopt;
}

}  // namespace

Result<std::vector<std::string>> Game::plan_check(const boost::json::value& order) {
  const auto player = ::sim::house::player_house(sim.state);
  if (!player) return std::vector<std::string>{};
  if (const auto* o = order.if_object()) {
    const auto* type = o->if_contains("type");
    if (type && type->is_string() && type->get_string() == "setPlan") {
      const auto* plan = o->if_contains("plan");
      return plan::check::plan_errors(sim.world, sim.state, *player,
                                      plan ? *plan : boost::json::value(nullptr));
    }
  }
  return plan::check::patch_errors(sim.world, sim.state, *player, order);
}

Result<bool> Game::raise_event(std::string_view def, std::optional<std::string_view> house) {
  std::optional<ids::HouseIx> who;
  if (house) {
    who = house_with_id(sim.state, *house);
    if (!who) return err("no house {}", *house);
  } else {
    who = ::sim::house::player_house(sim.state);
    if (!who) return false;
  }
  const std::vector<std::uint32_t> before = requests::pending_ids(sim.state);
  bool raised = false;
  if (const auto index = sim.world.event_defs.find(def)) {
    auto r = events::engine::raise_event(sim.world, sim.state, sim.derived, *who, *index);
    if (!r) return r.fail();
    raised = *r;
  }
  if (sim.state.houses[*who].is_player) requests::keep_new_events(*this, before);
  return raised;
}

Status Game::fire_history(std::string_view entry) {
  const auto index = history::entry_index(sim.world, entry);
  if (!index) return {};
  return history::fire_entry(sim.world, sim.state, sim.derived, *index);
}

Status Game::test_note(std::uint64_t area_number, double value) {
  // A note worth nothing finite would poison every sum that counts the notes.
  if (!std::isfinite(value) || value < 0)
    return err("testNote: the value must be a finite number not below 0");
  const ids::Area area{static_cast<ids::Area::rep>(area_number & 0xFF)};
  if (!sim.state.money.area(area)) return {};
  auto cfg = money_areas::MoneyCfg::parse(sim.world);
  if (!cfg) return err("the era's money areas: {}", cfg.error().message);
  money_areas::paper::revalue(sim.world, *cfg, sim.state, sim.derived.accounts, area, value);
  return {};
}

Status Game::test_warehouse(std::string_view house, std::uint64_t market) {
  // Later code indexes the markets by a warehouse's key: only a market of the world may
  // have one, and a number beyond them must not wrap round onto one that exists.
  if (market >= sim.world.all_markets) return err("testWarehouse: no market {}", market);
  const auto who = house_with_id(sim.state, house);
  if (!who) return {};
  const ids::Mkt at{static_cast<ids::Mkt::rep>(market)};
  auto& stores = sim.state.houses[*who].warehouses;
  if (!stores.contains(at)) stores.emplace(at, std::vector<ids::Qty>(sim.world.goods.size(), 0));
  return {};
}

Status Game::test_empty_convoy(std::string_view house) {
  const auto who = house_with_id(sim.state, house);
  if (!who) return {};
  auto& convoys = sim.state.houses[*who].convoys;
  if (convoys.empty()) return {};
  auto& c = convoys.front();
  // Cargo on the road is counted as heading to the trip's end; emptied cargo heads nowhere.
  if (c.travel) {
    const std::vector<movement::Load> cargo = movement::loads(c.lines());
    if (auto off = sim.state.movement.not_heading(c.travel->to, cargo); !off)
      return err("testEmptyConvoy: {}", off.error().message);
  }
  std::fill(c.cargo.begin(), c.cargo.end(), ids::Qty{0});
  std::fill(c.cost_basis.begin(), c.cost_basis.end(), std::int64_t{0});
  c.pending.clear();
  return {};
}

}  // namespace sim::boundary
