#include "coin/plan.hpp"

#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "world.hpp"

namespace sim::coin {

namespace {

struct CoinRow {
  double coin = 0;  // strings of 1,000 wen
  static constexpr std::string_view kJsonName = "CoinRow";
  template <class F>
  void fields(F& f) {
    f("coin", coin);
  }
};

struct PrivateRow {
  boost::json::object days;  // class id to days
  static constexpr std::string_view kJsonName = "PrivateRow";
  template <class F>
  void fields(F& f) {
    f("days", days);
  }
};

struct NorthwestRow {
  std::vector<std::string> circuits;
  double iron_face = 0;
  double state_face = 0;
  double to_copper = 0;
  static constexpr std::string_view kJsonName = "NorthwestRow";
  template <class F>
  void fields(F& f) {
    f("circuits", circuits);
    f("ironFace", iron_face);
    f("stateFace", state_face);
    f("toCopper", to_copper);
  }
};

struct StockRow {
  CoinRow copper;
  PrivateRow private_;
  double loss_a_year = 0;
  std::optional<Melting> melting;
  std::optional<NorthwestRow> northwest;
  std::optional<CoinRow> mianyi;
  static constexpr std::string_view kJsonName = "StockRow";
  template <class F>
  void fields(F& f) {
    f("copper", copper);
    f("private", private_);
    f("lossAYear", loss_a_year);
    f("melting", melting);
    f("northwest", northwest);
    f("mianyi", mianyi);
  }
};

// The value at the path of object keys, or none when a step is missing or not an object.
const boost::json::value* at_path(const boost::json::object& root,
                                  std::initializer_list<std::string_view> path) {
  const boost::json::object* obj = &root;
  const boost::json::value* v = nullptr;
  for (std::string_view key : path) {
    if (!obj) return nullptr;
    v = obj->if_contains(key);
    if (!v) return nullptr;
    obj = v->if_object();
  }
  return v;
}

std::optional<double> number_of(const boost::json::value* v) {
  if (!v) return std::nullopt;
  if (v->is_double()) return v->get_double();
  if (v->is_int64()) return static_cast<double>(v->get_int64());
  if (v->is_uint64()) return static_cast<double>(v->get_uint64());
  return std::nullopt;
}

double number_or(const boost::json::value* v, double fallback) {
  return number_of(v).value_or(fallback);
}

// Private coin is counted from the registers; the real population is larger by this.
double register_scale(const world::World& world) {
  const boost::json::value* regs = at_path(world.era, {"population", "registers"});
  const boost::json::array* arr = regs ? regs->if_array() : nullptr;
  if (!arr || arr->empty()) return 1.0;
  const boost::json::value* picked = &arr->front();
  for (const boost::json::value& e : *arr) {
    const boost::json::object* o = e.if_object();
    if (!o) continue;
    const boost::json::value* y = o->if_contains("year");
    if (!y) continue;
    bool match = (y->is_int64() && y->get_int64() == world.start_year) ||
                 (y->is_uint64() && y->get_uint64() <= static_cast<std::uint64_t>(INT64_MAX) &&
                  static_cast<std::int64_t>(y->get_uint64()) == world.start_year);
    if (match) {
      picked = &e;
      break;
    }
  }
  const boost::json::object* o = picked->if_object();
  if (!o) return 1.0;
  std::optional<double> h = number_of(o->if_contains("households"));
  if (!h) return 1.0;
  return world.people_total / (*h * world.settings.population.per_household);
}

bool realm_market(const world::World& world, std::size_t m) {
  std::size_t first = world.first_county();
  return m < world.province_count || (m >= first && m < first + world.county_count);
}

// Adds up, in magnitude, the coin a new game lays out: first each market's cash for
// its turnover, then the plan's amounts, the parts of an area's coin before its total,
// so that the message names the figure that tips the sum over.
Status holdable(const world::World& world, const Plan& plan) {
  double held = 0;
  auto fits = [&held](double wen) {
    // A NaN amount opens as no coin.
    if (!std::isnan(wen)) held += std::fabs(wen);
    return held <= kMostCoin;
  };
  auto too_much = [](std::string_view figure) {
    return err("the era's {}: more coin than can be held (above {} wen in all)", figure,
               static_cast<std::uint64_t>(kMostCoin));
  };
  const double cash_days = world.settings.settings.market_cash_days;
  for (std::size_t m = 0; m < world.output_value.size(); ++m)
    if (!fits(world.output_value[m] * cash_days))
      return too_much(fmt::format(
          "provinces: the output of {}",
          m < world.market_ids.size() ? world.market_ids[m] : std::to_string(m)));
  for (std::size_t a = 0; a < plan.areas.size(); ++a) {
    const AreaCoin& c = plan.areas[a];
    if (!c.planned) continue;
    if (a == 0) {
      const std::pair<double, std::string_view> parts[] = {
          {c.inner, "court.inner.coin"},
          {c.shiyi, "policies.shiyi.capitalCoin"},
          {c.granaries, "policies.changping.start.coin"},
          {c.mianyi, "stock.mianyi.coin"},
          {c.northwest_state, "stock.northwest"},
          {c.northwest_private, "stock.northwest"},
          {c.total, "stock.copper.coin"},
      };
      for (const auto& [wen, figure] : parts)
        if (!fits(wen)) return too_much(figure);
      continue;
    }
    if (!fits(c.granaries)) return too_much("policies.changping.start.coin");
    if (!fits(c.total))
      return too_much(fmt::format(
          "areas: the money of {}", a < world.area_ids.size() ? world.area_ids[a] : std::to_string(a)));
  }
  return {};
}

// The plan as the era's figures give it.
Result<Plan> read_plan(const world::World& world) {
  const std::size_t areas = world.area_count();
  Plan plan;
  plan.areas.assign(areas, AreaCoin{});
  const boost::json::value* stock_v = world.era.if_contains("stock");
  if (!stock_v || stock_v->is_null()) return plan;

  auto read = json::from_value<StockRow>(*stock_v);
  if (!read) return err("the era's {}: {}", "stock", read.error().message);
  StockRow& row = *read;

  if (row.melting) {
    const Melting& m = *row.melting;
    bool ok = m.coins_per_jin > 0 && std::isfinite(m.coins_per_jin) &&
              std::isfinite(m.switch_price) && m.switch_price >= m.coins_per_jin;
    if (!ok)
      return err_text(
          "money.json stock.melting: expected positive coin weight and a switch price at or "
          "above face");
  }
  plan.melting = row.melting;

  const double s = register_scale(world);

  std::vector<double> people(areas, 0.0);
  for (std::size_t m = 0; m < world.area_of_market.size(); ++m) {
    if (!realm_market(world, m)) continue;
    std::size_t a = world.area_of_market[m].i();
    if (a >= areas) fatal("a market of a money area the world does not have");
    people[a] += m < world.people.size() ? world.people[m] : 0.0;
  }
  double all = 0;
  for (double p : people) all += p;
  std::vector<double> share(areas, 0.0);
  if (all > 0)
    for (std::size_t a = 0; a < areas; ++a) share[a] = people[a] / all;

  const double G = number_or(at_path(world.era, {"policies", "changping", "start", "coin"}), 0);
  const double S = number_or(at_path(world.era, {"policies", "shiyi", "capitalCoin"}), 0);
  const double I = number_or(at_path(world.era, {"court", "inner", "coin"}), 0);
  const double mianyi = row.mianyi ? row.mianyi->coin : 0.0;
  const double copper = row.copper.coin;
  double nw_state = 0, nw_private = 0;
  if (row.northwest) {
    nw_state = row.northwest->to_copper * row.northwest->state_face;
    nw_private =
        (row.northwest->iron_face - row.northwest->state_face) * row.northwest->to_copper * s;
  }

  const boost::json::value* area_list = world.era.if_contains("areas");
  const boost::json::array* area_arr = area_list ? area_list->if_array() : nullptr;
  for (std::size_t a = 0; a < areas; ++a) {
    AreaCoin& c = plan.areas[a];
    const double g = share[a] * G;
    if (a == 0) {
      const double held = g + S + I + share[0] * mianyi;
      c.planned = true;
      c.total = ((copper - held) * s + held + nw_state + nw_private) * 1000.0;
      c.granaries = g * 1000.0;
      c.shiyi = S * 1000.0;
      c.inner = I * 1000.0;
      c.mianyi = share[0] * mianyi * 1000.0;
      c.northwest_state = nw_state * 1000.0;
      c.northwest_private = nw_private * 1000.0;
      continue;
    }
    const boost::json::object* area =
        area_arr && a < area_arr->size() ? (*area_arr)[a].if_object() : nullptr;
    const boost::json::value* money = area ? area->if_contains("money") : nullptr;
    if (!money) continue;
    const double p = number_or(at_path(*area, {"parity", "value"}), 1.0);
    const boost::json::object* mo = money->if_object();
    const double coin = mo ? number_or(mo->if_contains("coin"), 0) : 0;
    const double paper = mo ? number_or(mo->if_contains("paper"), 0) : 0;
    c.planned = true;
    c.total = ((coin + paper - g) * s + g) * 1000.0 / p;
    c.granaries = g * 1000.0 / p;
  }

  StockPlan sp;
  sp.private_days.reserve(world.class_ids.size());
  for (const std::string& id : world.class_ids)
    sp.private_days.push_back(number_of(row.private_.days.if_contains(id)));
  if (row.northwest) sp.northwest_circuits = row.northwest->circuits;
  sp.loss_a_year = row.loss_a_year;
  plan.stock = std::move(sp);
  return plan;
}

}  // namespace

Result<Plan> Plan::from_world(const world::World& world) {
  SIM_TRY(Plan plan, read_plan(world));
  SIM_CHECK(holdable(world, plan));
  return plan;
}

}  // namespace sim::coin
