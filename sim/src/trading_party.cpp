#include "trading_party.hpp"

#include <cmath>

#include "core/result.hpp"

namespace sim::trading_party {

void Planner::save(save::Writer& w) const {
  w.varint(agent.slot);
  w.varint(agent.generation);
  w.byte(static_cast<std::uint8_t>(lenience));
  w.byte(static_cast<std::uint8_t>(caution));
}

void Planner::load(save::Reader& r) {
  agent.slot = static_cast<std::uint32_t>(r.varint(32));
  agent.generation = static_cast<std::uint32_t>(r.varint(32));
  lenience = static_cast<std::int8_t>(r.byte());
  caution = static_cast<std::int8_t>(r.byte());
  if (lenience < -1 || lenience > 1 || caution < -1 || caution > 1)
    r.fail("a planner's axis beyond -1 to 1");
}

std::uint8_t Planner::number() const {
  if (lenience < -1 || lenience > 1 || caution < -1 || caution > 1)
    fatal("trading party: a planner's axis beyond -1 to 1");
  return static_cast<std::uint8_t>((lenience + 1) * 3 + (caution + 1));
}

TradingParty TradingParty::planner_of(ids::Id agent, std::optional<std::uint8_t> kind) {
  if (!kind || *kind > 8) return {Planner{agent, 0, 0}};
  return {Planner{agent, static_cast<std::int8_t>(*kind / 3 - 1),
                  static_cast<std::int8_t>(*kind % 3 - 1)}};
}

std::uint8_t head_caution(const Disposition& d) {
  if (d[4] < 0) return 2;
  if (d[4] == 0) return 1;
  return d[0] == 1 ? 1 : 0;
}

std::uint8_t house_caution(std::uint8_t own) { return own == 0 || own == 2 ? own : 1; }

std::uint8_t planner_caution(std::int8_t axis) {
  if (axis < -1 || axis > 1) fatal("trading party: a planner's axis beyond -1 to 1");
  return static_cast<std::uint8_t>(1 - axis);
}

double decision_rate(std::uint8_t level, double hurdle_month, double factor) {
  if (level > 2) fatal("trading party: a caution level beyond 2");
  return static_cast<double>(14 + level) / 15 * hurdle_month * factor;
}

Margin house_margin(const std::optional<Disposition>& head) {
  if (!head || (*head)[4] == 0) return Margin::Steady;
  if ((*head)[4] < 0) return Margin::Safe;
  return (*head)[0] == 1 ? Margin::Steady : Margin::Grow;
}

double use_rate(double own, double decision_rate) {
  if (std::isnan(decision_rate)) return own;
  return own > decision_rate ? own : decision_rate;
}

double house_search(double p, double a, double b, bool scale, double f, double office) {
  if (scale) {
    if (a > 0) a *= f;
    if (b > 0) b *= f;
  }
  const double chance = p * (1 - a) * (1 - b) * office;
  if (chance < 0) return 0;
  return chance > 1 ? 1 : chance;
}

double official_value(double retire_age, double age, double days_per_year, double days_per_month,
                      double salary) {
  return std::fmax(retire_age - age, 0.0) * (days_per_year / days_per_month) * salary;
}

bool agent_consents(double household_regard, double bond, double consent_lost, double lambda) {
  const double regard = std::fmin(100.0, std::fmax(-100.0, household_regard * bond));
  return regard >= consent_lost * lambda;
}

}  // namespace sim::trading_party
