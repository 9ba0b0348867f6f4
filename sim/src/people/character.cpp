#include "people/character.hpp"

#include <fmt/format.h>

#include "rng.hpp"

namespace sim::people::character {

std::int8_t axis_of(double u, const settings::people::Three& shares) {
  if (shares[0] > u) return -1;
  if (u >= shares[0] + shares[1]) return 1;
  return 0;
}

std::int8_t keeping_of(std::uint64_t seed, std::string_view key,
                       const settings::people::CharacterShares& shares) {
  return axis_of(rng::key_draw(fmt::format("{}|keeping|{}", seed, key)), shares.keeping);
}

Character Character::draw(rng::Rng& rng, const settings::people::CharacterShares& shares,
                          std::uint64_t seed, std::string_view key) {
  Character c;
  c.money = axis_of(rng.next(), shares.money);
  c.law = axis_of(rng.next(), shares.law);
  c.risk = axis_of(rng.next(), shares.risk);
  // Drawn whatever the risk came out, so the draws after it stay in place.
  const double u4 = rng.next();
  c.gambler = c.risk > 0 && shares.gambler > u4 ? 1 : 0;
  c.bonds = axis_of(rng.next(), shares.bonds);
  const double u6 = rng.next();
  c.ambition = u6 >= shares.ambition[0] + shares.ambition[1] && u6 >= shares.ambition[0] ? 1 : 0;
  c.aptitude = axis_of(rng.next(), shares.aptitude);
  c.hardy = shares.hardy > rng.next() ? 1 : 0;
  c.keeping = keeping_of(seed, key, shares);
  return c;
}

Character Character::of_parents(const Character& base, const Character* father,
                                const Character* mother, rng::Rng& rng, double chance) {
  Character c = base;
  // Both draws of a group are taken even when nothing is copied, so that a child's
  // inheritance never shifts with what his parents are known to be.
  auto from = [&]() -> const Character* {
    const double u1 = rng.next();
    const double u2 = rng.next();
    const Character* parent = u2 < 0.5 ? father : mother;
    return chance > u1 ? parent : nullptr;
  };
  if (const Character* p = from()) c.money = p->money;
  if (const Character* p = from()) c.law = p->law;
  if (const Character* p = from()) {
    c.risk = p->risk;
    c.gambler = p->gambler;
  }
  if (const Character* p = from()) c.bonds = p->bonds;
  if (const Character* p = from()) c.ambition = p->ambition;
  if (const Character* p = from()) c.keeping = p->keeping;
  if (const Character* p = from()) c.aptitude = p->aptitude;
  if (const Character* p = from()) c.hardy = p->hardy;
  return c;
}

}  // namespace sim::people::character
