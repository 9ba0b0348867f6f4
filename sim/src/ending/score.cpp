// Noting the houses while the game runs, scoring them, and the end of the game.
#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "ending.hpp"
#include "ending/world_rec.hpp"
#include "court.hpp"
#include "guilds.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "household.hpp"
#include "js.hpp"
#include "merchants/household.hpp"
#include "merchants_rec.hpp"
#include "orders/values_rec.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::ending {

std::int64_t truncate(double x) {
  if (std::isnan(x)) return 0;
  // 2^63 is the first double beyond the signed range.
  if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (x < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

std::int64_t round_up_half(double x) {
  if (!std::isfinite(x)) return truncate(x);
  const double f = std::floor(x);
  return truncate(x - f >= 0.5 ? f + 1.0 : f);
}

double log10(double x) {
  constexpr double kTwo54 = 1.80143985094819840000e+16;
  constexpr double kIvln10 = 4.34294481903251816668e-01;
  constexpr double kLog10_2hi = 3.01029995663611771306e-01;
  constexpr double kLog10_2lo = 3.69423907715893078616e-13;
  auto bits = std::bit_cast<std::uint64_t>(x);
  auto hx = static_cast<std::int32_t>(bits >> 32);
  const auto lx = static_cast<std::uint32_t>(bits);
  std::int32_t k = 0;
  if (hx < 0x00100000) {  // below the normal range, or negative
    if (((hx & 0x7fffffff) | static_cast<std::int32_t>(lx)) == 0)
      return -kTwo54 / 0.0;  // log(+-0) = -inf
    if (hx < 0) return (x - x) / 0.0;  // log(-#) = NaN
    k -= 54;
    x *= kTwo54;
    bits = std::bit_cast<std::uint64_t>(x);
    hx = static_cast<std::int32_t>(bits >> 32);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  const std::int32_t i = static_cast<std::int32_t>((static_cast<std::uint32_t>(k) & 0x80000000u) >> 31);
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  const double y = static_cast<double>(k + i);
  bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hx)) << 32) |
         (bits & 0xffffffffu);
  const double m = std::bit_cast<double>(bits);
  const double z = y * kLog10_2lo + kIvln10 * v8math::log(m);
  return z + y * kLog10_2hi;
}

namespace score {

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

std::int64_t sum(const FallLosses& l) {
  std::int64_t s = 0;
  for (std::int64_t v : {l.cash, l.deposit, l.vouchers, l.paper, l.stock, l.transport,
                         l.buildings, l.pawnshops})
    s = saturating_add(s, v);
  return s;
}

// The wealth score of wealth in wen at the price level the court last recorded.
std::int64_t wealth_score(const world::World& world, const state::State& state, double wealth) {
  const double p = court::price_level(state);
  const double x = wealth / 1000.0 / (p > 0 ? p : 1.0);
  if (!(x > 1)) return 0;
  return round_up_half(world.settings.ending.score.wealth_per * log10(x));
}

std::string title_of(const world::World& world, std::int64_t total) {
  for (const Title& t : world.ending.titles)
    if (t.min <= static_cast<double>(total)) return t.id;
  return {};
}

bool is_office(const house::kin::Kin& k) {
  return std::holds_alternative<sim::orders::assignment::Office>(k.assignment);
}

template <class T>
void append_new(std::vector<T>& list, const T& v) {
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

// The rank order: key, then wealth, highest first; then id in UTF-16 order.
struct Ranked {
  std::int64_t key = 0;
  std::int64_t wealth = 0;
  std::string id;
  bool great = false;
  std::size_t at = 0;  // position in its own list
};

}  // namespace score

void note_house(const world::World& world, state::State& state, ids::HouseIx house) {
  const double w = house::wealth(world, state, house).wealth;
  const house::House& h = state.houses[house];
  const house::kin::Kin* head = nullptr;
  for (const house::kin::Kin& k : h.kin)
    if (k.id == h.head) {
      head = &k;
      break;
    }
  const auto guilds = guilds::headed(world, state, house);
  std::vector<std::string> officials;
  for (const house::kin::Kin& k : h.kin)
    if (score::is_office(k)) officials.push_back(k.name);

  std::optional<HouseRecord>& slot = at_house(state.ending.records, house);
  if (!slot) slot = HouseRecord{std::nullopt, state.day, {}, {}, {}};
  HouseRecord& r = *slot;
  const bool raise = r.peak ? w > static_cast<double>(*r.peak)
                            : !(std::isnan(w) || w == -std::numeric_limits<double>::infinity());
  if (raise) {
    r.peak = round_up_half(w);
    r.peak_day = state.day;
  }
  if (head && (r.heads.empty() || r.heads.back().id != head->id))
    r.heads.push_back(Head{head->id, head->name, static_cast<std::uint8_t>(head->sex == 1 ? 1 : 0),
                           head->born, state.day});
  for (const auto& g : guilds) score::append_new(r.guilds, g);
  for (const std::string& o : officials) score::append_new(r.officials, o);
}

HouseScore score_house(const world::World& world, const state::State& state, ids::HouseIx house,
                       bool with_fall) {
  const house::House& h = state.houses[house];
  const auto& cfg = world.settings.ending.score;
  HouseScore s;
  s.house = house;
  std::vector<bool> lost_kin(h.kin.size(), false);
  if (with_fall) {
    s.lost = fall_losses(world, state, house);
    if (situations::reckoning(world, state)) {
      for (std::size_t i = 0; i < h.kin.size(); ++i)
        if (situations::closed_with_holders(world, state, kin_place(world, h, h.kin[i]), nullptr))
          lost_kin[i] = true;
    } else {
      for (std::size_t i : kin_lost_at_fall(world, h)) lost_kin[i] = true;
    }
    for (std::size_t i = 0; i < h.kin.size(); ++i)
      if (lost_kin[i]) s.kin_lost.push_back(h.kin[i].name);
  }
  const double losses = s.lost ? static_cast<double>(score::sum(*s.lost)) : 0.0;
  const double w = house::wealth(world, state, house).wealth;
  s.wealth = round_up_half(w - losses);

  double men = 0, in_office = 0, alliances = 0;
  for (std::size_t i = 0; i < h.kin.size(); ++i) {
    if (lost_kin[i]) continue;
    const house::kin::Kin& k = h.kin[i];
    if (k.line == 1 && k.sex == 0) men += 1;
    if (score::is_office(k)) in_office += 1;
  }
  for (const household::Alliance& a : household::alliances(state, house))
    if (a.partner == 1 || (a.partner == 0 && a.family == 2)) alliances += 1;
  const auto lineage = household::lineage(state, house);
  const double jinshi = lineage ? static_cast<double>(lineage->jinshi) : 0.0;

  s.wealth_score = score::wealth_score(world, state, static_cast<double>(s.wealth));
  s.standing_score = round_up_half(cfg.standing_per * h.standing);
  const double line = cfg.line.official_marriage * alliances +
                      ((cfg.line.jinshi * jinshi + cfg.line.man * men) +
                       cfg.line.official * in_office);
  s.line_score = std::isnan(line) || std::isnan(cfg.line_cap) ? 0
                                                              : truncate(std::min(cfg.line_cap, line));
  s.total = score::saturating_add(score::saturating_add(s.standing_score, s.wealth_score),
                                  s.line_score);
  s.title = score::title_of(world, s.total);
  if (h.ended) {
    s.ended = h.ended->day;
    s.reason = h.ended->reason;
  }
  return s;
}

std::optional<ScoreRecord> end_game(const world::World& world, state::State& state) {
  Ending& e = state.ending;
  if (e.free_play != 0 || e.ended_on) return e.result;
  const std::size_t n = state.houses.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!state.houses.list[i].ended) note_house(world, state, ids::HouseIx{static_cast<std::uint16_t>(i)});

  ScoreRecord result;
  result.day = state.day;
  for (std::size_t i = 0; i < n; ++i) {
    const ids::HouseIx h{static_cast<std::uint16_t>(i)};
    const house::House& house = state.houses.list[i];
    if (!house.ended) {
      result.houses.push_back(score_house(world, state, h, true));
    } else if (i < e.early.size() && e.early[i]) {
      result.houses.push_back(*e.early[i]);
    } else {
      HouseScore s = score_house(world, state, h, false);
      s.ended = house.ended->day;
      result.houses.push_back(std::move(s));
    }
  }

  // The great merchant houses that no player leads, in the agents' order. The merchants
  // keep no great-house households yet, so none is taken.
  // A great house is scored from its household (its kin, estate and ventures); the
  // merchants keep no great-house households yet, so `great_house` holds for none and
  // the reckoning lists no great houses.
  for (const ids::Id agent : state.merchants.agent_rows.in_order(state.merchants.agents))
    if (merchants::household::great_house(state, agent))
      fatal("a great-house household that the ending cannot score yet");

  std::vector<score::Ranked> ranked;
  for (std::size_t i = 0; i < result.houses.size(); ++i) {
    const HouseScore& s = result.houses[i];
    if (s.ended) continue;
    ranked.push_back({score::saturating_add(s.wealth_score, s.line_score), s.wealth,
                      state.houses[s.house].id, false, i});
  }
  for (std::size_t i = 0; i < result.great_houses.size(); ++i) {
    const GreatHouseScore& s = result.great_houses[i];
    ranked.push_back({score::saturating_add(s.wealth_score, s.line_score), s.wealth, s.id, true, i});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const score::Ranked& a, const score::Ranked& b) {
    if (a.key != b.key) return a.key > b.key;
    if (a.wealth != b.wealth) return a.wealth > b.wealth;
    return js::cmp_utf16(a.id, b.id) < 0;
  });
  for (std::size_t r = 0; r < ranked.size(); ++r) {
    const auto rank = static_cast<std::uint32_t>(r + 1);
    if (ranked[r].great)
      result.great_houses[ranked[r].at].rank = rank;
    else
      result.houses[ranked[r].at].rank = rank;
  }
  std::stable_sort(result.great_houses.begin(), result.great_houses.end(),
                   [](const GreatHouseScore& a, const GreatHouseScore& b) { return a.rank < b.rank; });
  result.fates = merchants::household::fates(state);

  e.result = result;
  e.ended_on = state.day;
  const char* why = situations::reckoning(world, state) ? "the situation is resolved"
                                                        : "the capital has fallen";
  for (std::size_t i = 0; i < n; ++i) {
    if (state.houses.list[i].ended) continue;
    const ids::HouseIx h{static_cast<std::uint16_t>(i)};
    const auto it = std::find_if(result.houses.begin(), result.houses.end(),
                                 [&](const HouseScore& s) { return s.house == h; });
    if (it == result.houses.end()) continue;
    house::message(state, h, fmt::format("{}: the house is reckoned at {} (rank {})", why,
                                         it->total, it->rank));
  }
  return e.result;
}

Status house_end(const world::World& world, state::State& state, ids::HouseIx house,
                 std::string_view reason) {
  const auto& early = state.ending.early;
  if (house.i() < early.size() && early[house.i()]) return {};
  note_house(world, state, house);
  HouseScore s = score_house(world, state, house, false);
  s.ended = state.day;
  s.reason = std::string(reason);
  state.ending.set_early(house, std::move(s));
  return {};
}

}  // namespace sim::ending
