#include "people/capability.hpp"

#include <fmt/format.h>

#include <string_view>
#include <type_traits>
#include <variant>

#include "rng.hpp"
#include "settings/people.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::people::capability {

namespace {

constexpr std::string_view kSkillNames[3] = {"road", "goods", "accounts"};

// The weights of a kin's three skills at the opening, by his sex and post.
std::array<double, 3> opening_weights(const settings::people::Capability& s,
                                      const house::House& house, const house::kin::Kin& k) {
  if (k.sex != 0) return {1, 1, 1};
  const bool head = k.id == house.head;
  const std::array<double, 3> idle = head ? std::array<double, 3>{0, 1, 1}
                                          : std::array<double, 3>{s.son, s.son, 0};
  return std::visit(
      [&](const auto& post) -> std::array<double, 3> {
        using P = std::decay_t<decltype(post)>;
        namespace a = sim::orders::assignment;
        if constexpr (std::is_same_v<P, a::Convoy>) {
          for (const house::Convoy& c : house.convoys)
            if (c.id == post.convoy && c.leader && *c.leader == k.id)
              return {1, 1, head ? 1.0 : 0.0};
          return idle;
        } else if constexpr (std::is_same_v<P, a::Branch>) {
          return {0, 1, 1};
        } else if constexpr (std::is_same_v<P, a::Study> || std::is_same_v<P, a::Office> ||
                             std::is_same_v<P, a::Beside>) {
          return {0, 0, 0};
        } else {
          return idle;
        }
      },
      k.assignment);
}

}  // namespace

Practice brought_at(const settings::people::Capability& s, std::uint64_t seed, std::uint64_t id,
                    bool hardy, std::int8_t aptitude, double years,
                    const std::array<double, 3>& weights) {
  Practice p;
  if (!(years > 0)) return p;
  const double hardy_f = hardy ? s.hardy : 1.0;
  const double wit_f = aptitude > 0 ? s.shrewd : aptitude < 0 ? s.pedantic : 1.0;
  const double months = years * 12.0;
  double* out[3] = {&p.road, &p.goods, &p.accounts};
  for (std::size_t k = 0; k < 3; ++k) {
    if (!(weights[k] > 0)) continue;
    const double u = rng::key_draw(fmt::format("{}|practice|{}|{}", seed, id, kSkillNames[k]));
    const double rate = u * (s.rate[1] - s.rate[0]) + s.rate[0];
    *out[k] = (weights[k] * months) * rate * (k == 0 ? hardy_f : wit_f);
  }
  return p;
}

void opening(const world::World& world, state::State& state, ids::HouseIx house) {
  house::House* h = state.houses.find(house);
  if (!h) return;
  const settings::people::Capability& s = world.settings.people.capability;
  const double per_year = world.settings.settings.days_per_year;
  for (house::kin::Kin& k : h->kin) {
    const double years =
        (static_cast<double>(state.day) - static_cast<double>(k.born)) / per_year - s.work_age;
    const Practice p = brought_at(s, state.seed, k.id, k.character.hardy != 0,
                                  k.character.aptitude, years, opening_weights(s, *h, k));
    k.road = p.road;
    k.goods = p.goods;
    k.accounts = p.accounts;
  }
}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::capability
