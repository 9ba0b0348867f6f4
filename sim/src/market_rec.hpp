#pragma once
// The market grid of the state: one row per market, one cell per market and good.
// Only the columns that the save's fitting reads are here yet; the market module adds
// the rest in their places when it is built.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::market {

struct Markets {
  std::vector<std::int64_t> usual_cash;  // per market, wen
  std::vector<ids::Qty> stock;           // per cell: market × goods + good
  SIM_FIELDS(usual_cash, stock)
  bool operator==(const Markets&) const = default;

  std::size_t markets() const { return usual_cash.size(); }
  std::size_t cells() const { return stock.size(); }
};

}  // namespace sim::market
