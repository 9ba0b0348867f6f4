#include "money_areas/claims.hpp"

#include <algorithm>

#include "core/result.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/arith.hpp"
#include "state.hpp"

namespace sim::money_areas::claims {

namespace {
__extension__ typedef __int128 ClaimWide;
}

LotKey key(ids::Area area, std::int32_t term) {
  return LotKey{area.v, term};
}

void PaperClaims::add(ids::Holder holder, std::uint8_t key0, std::int32_t key1,
                      std::int64_t value, std::int64_t face) {
  Lot& lot = by_holder[holder][LotKey{key0, key1}];
  lot.value = add_wrapping(lot.value, value);
  lot.face = add_wrapping(lot.face, face);
}

std::vector<Held> PaperClaims::of(ids::Area area, std::int32_t term) const {
  std::vector<Held> out;
  const LotKey k = key(area, term);
  for (const auto& [holder, lots] : by_holder) {
    auto it = lots.find(k);
    if (it != lots.end()) out.push_back(Held{holder, it->second.value, it->second.face});
  }
  return out;
}

std::int64_t PaperClaims::remove_face(ids::Holder holder, ids::Area area, std::int32_t term,
                                      std::int64_t notes) {
  auto entry = by_holder.find(holder);
  if (entry == by_holder.end()) fatal("holder of the term");
  auto lot_it = entry->second.find(key(area, term));
  if (lot_it == entry->second.end()) fatal("term held");
  Lot& lot = lot_it->second;
  const std::int64_t coin_out =
      lot.value == 0 ? lot.face
                     : static_cast<std::int64_t>(ClaimWide{lot.face} * notes / lot.value);
  lot.value = lot.value == 0 ? 0 : lot.value - notes;
  lot.face -= coin_out;
  if (lot.value == 0) {
    entry->second.erase(lot_it);
    if (entry->second.empty()) by_holder.erase(entry);
  }
  return coin_out;
}

std::int64_t paper_coin(const state::State& state, ids::Holder holder) {
  const auto& all = state.paper_claims.by_holder;
  auto it = all.find(holder);
  if (it == all.end()) return 0;
  std::int64_t sum = 0;
  for (const auto& [k, lot] : it->second) sum = add_wrapping(sum, lot.face);
  return sum;
}

std::int64_t coin(const state::State& state, ids::Holder holder) {
  const auto& table = state.holders.coin;
  const std::int64_t held = holder.v < table.size() ? table[holder.v] : 0;
  const std::int64_t notes = paper_coin(state, holder);
  return held > notes ? held - notes : 0;
}

std::int64_t pay_northwest(state::State& state, std::optional<ledger::Accounts>& accounts,
                           ids::Holder holder, std::int64_t wanted) {
  std::optional<NorthwestAllotment>& nw = state.paper_claims.northwest;
  if (!nw) return 0;
  AreaMoney* a = state.money.area(nw->area);
  if (!a || nw->face_left <= 0) return 0;
  auto term = std::find_if(a->terms.begin(), a->terms.end(),
                           [&](const Term& t) { return t.term == nw->term; });
  if (term == a->terms.end()) return 0;
  const std::int64_t face = std::min(wanted, nw->face_left);
  if (face <= 0 || holder.v >= state.holders.size() || state.holders.ended(holder)) return 0;
  nw->face_left -= face;
  term->face += face;
  a->outstanding += face;
  const double value = std::max(1.0, static_cast<double>(
                                         js::round_wen(a->note_value * static_cast<double>(face))));
  const std::int64_t made = ledger::create(state, accounts, holder, true, value);
  const LotKey k = key(nw->area, nw->term);
  state.paper_claims.add(holder, k.first, k.second, face, made);
  return face;
}

}  // namespace sim::money_areas::claims
