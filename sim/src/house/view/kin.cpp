#include "house/view/kin.hpp"

#include <string>
#include <variant>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "firm.hpp"
#include "house/kin.hpp"
#include "house/kin_rec.hpp"
#include "house_rec.hpp"
#include "state.hpp"

namespace sim::house::view {

namespace kin_form {

// The first house bearing `tag`, the one the firm's names are matched on.
std::optional<ids::HouseIx> house_by_tag(const state::State& state, std::string_view tag) {
  const auto& houses = state.houses.list;
  for (std::size_t i = 0; i < houses.size(); ++i)
    if (houses[i].id == tag) return ids::HouseIx{static_cast<std::uint16_t>(i)};
  return std::nullopt;
}

std::string kin_text(const state::State& state, std::string_view tag, std::uint32_t man) {
  if (!kin::is_house_kin(man)) return fmt::format("{}-n{}", tag, man);
  return fmt::format("{}-k{}", kin::house_tag(state, man), kin::ordinal(man));
}

boost::json::value text(const std::string& s) { return boost::json::value(boost::json::string_view(s)); }

}  // namespace kin_form

boost::json::value kin_ref(const state::State& state, std::string_view tag,
                           std::optional<std::uint32_t> man) {
  if (!man) return nullptr;
  return kin_form::text(kin_form::kin_text(state, tag, *man));
}

boost::json::value man_ref(const state::State& state, std::string_view tag,
                           std::optional<std::uint32_t> man) {
  if (!man) return nullptr;
  if (const auto house = kin_form::house_by_tag(state, tag))
    return kin_form::text(firm::man_tag(state, *house, *man));
  return kin_ref(state, tag, man);
}

boost::json::value assignment_ts(const state::State& state, const house::House& house,
                                 const sim::orders::Assignment& assignment) {
  boost::json::object out;
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        namespace as = sim::orders::assignment;
        if constexpr (std::is_same_v<A, as::None>) {
          out.emplace("type", "none");
        } else if constexpr (std::is_same_v<A, as::Convoy>) {
          out.emplace("type", "convoy");
          out.emplace("id", fmt::format("{}-c{}", house.id, a.convoy));
        } else if constexpr (std::is_same_v<A, as::Branch>) {
          out.emplace("type", "branch");
          out.emplace("market", a.market.v);
        } else if constexpr (std::is_same_v<A, as::Study>) {
          out.emplace("type", "study");
        } else if constexpr (std::is_same_v<A, as::Office>) {
          out.emplace("type", "office");
        } else if constexpr (std::is_same_v<A, as::Attend>) {
          out.emplace("type", "attend");
          out.emplace("market", a.market.v);
        } else {
          static_assert(std::is_same_v<A, as::Beside>);
          out.emplace("type", "beside");
          if (const auto* m = std::get_if<sim::orders::mentor::Man>(&a.mentor)) {
            out.emplace("man", man_ref(state, house.id, m->man));
          } else {
            const auto& g = std::get<sim::orders::mentor::Agent>(a.mentor);
            out.emplace("man", fmt::format("agent:{}:{}", g.table, g.agent));
          }
        }
      },
      assignment);
  return out;
}

}  // namespace sim::house::view
