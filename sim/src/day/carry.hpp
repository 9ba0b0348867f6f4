#pragma once
// What is in flight between two ticks: the day's working values of the derived caches
// that a load would otherwise rebuild empty. Saved beside the state; a game saved at
// double-hour 2 carries nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"
#include "information/market_book_rec.hpp"
#include "information/records_rec.hpp"
#include "market/curve_rec.hpp"
#include "merchants/round_rec.hpp"
#include "pops/kinds_rec.hpp"
#include "salt/makers_rec.hpp"
#include "save/codec.hpp"

namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::day::carry {

struct Carry {
  salt::MakerPrices maker_prices;
  std::map<ids::Mkt, std::vector<double>> laid_salt;
  bool west_lodge_supplied = false;
  pops::kinds::Dues dues;
  std::optional<merchants::round::DearthMorning> dearth_morning;
  information::records::Records records;
  std::vector<market::curve::Response> salt_responses;  // those the curves were built with
  std::optional<std::string> ledger_refusal;             // the day's first refused payment
  // The market book's dealings of the day; the state keeps none yet, so they travel empty.
  information::market_book::Dealings dealings;
  SIM_FIELDS(maker_prices, laid_salt, west_lodge_supplied, dues, dearth_morning, records,
             salt_responses, ledger_refusal, dealings)
  bool operator==(const Carry&) const = default;
};

// Copies the day's working values out of a live game; none at double-hour 2.
std::optional<Carry> take(const state::State& state, const derived::Derived& derived);

// Puts a carry back into freshly rebuilt caches; the curves are built again only when the
// carried responses differ from those the rebuild used.
void restore(state::State& state, derived::Derived& derived, Carry carry);

}  // namespace sim::day::carry

namespace sim::save {
// Instantiated once, in save.cpp, as the state's codec is.
extern template void put<std::optional<day::carry::Carry>>(Writer&,
                                                          const std::optional<day::carry::Carry>&);
extern template void get<std::optional<day::carry::Carry>>(Reader&,
                                                          std::optional<day::carry::Carry>&);
}  // namespace sim::save
