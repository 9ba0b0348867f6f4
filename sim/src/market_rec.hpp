#pragma once
// The market grid of the state: one row per market, one cell per market and good.
// A cell's position in every per-cell column is row × goods + good; the number of goods
// is fixed for a game. Rows are the province markets, then the other places present at
// the opening, then the county markets as counties open.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::market {

// A grain embargo from one market to another; kept sorted, without duplicates.
using EmbargoPair = std::pair<std::uint16_t, std::uint16_t>;  // (from, to)

struct Markets {
  // Per market.
  std::vector<std::int64_t> usual_cash;    // wen the market normally holds
  std::vector<std::uint8_t> embargo_mode;  // 0 none, 1 full, 2 to the listed markets only
  std::vector<EmbargoPair> embargoed;      // only markets in mode 2 have pairs
  // Per cell.
  std::vector<ids::Qty> stock;
  std::vector<double> demand;  // smoothed observed demand, units per day
  std::vector<double> usual;   // slow usual demand, units per day
  std::vector<double> grain_need;
  std::vector<double> inflow;  // decayed sum of each day's new inflow
  std::vector<double> arrivals;       // units per day sellers bring in
  std::vector<double> arrival_value;  // their value in curve units
  std::vector<double> set_price;      // a fixed curve: price at its reference,
  std::vector<double> set_shift;      // its shift,
  std::vector<double> set_reference;  // its reference stock; above 0 marks the cell as fixed
  std::vector<double> cap;            // price ceilings in curve units; 0 or below: none
  std::vector<double> second_cap;
  SIM_FIELDS(usual_cash, embargo_mode, embargoed, stock, demand, usual, grain_need, inflow,
             arrivals, arrival_value, set_price, set_shift, set_reference, cap, second_cap)
  bool operator==(const Markets&) const = default;

  // n markets of g goods, every column zero and no embargo.
  static Markets make(std::size_t n, std::size_t g);
  // Appends k market rows of zeros (counties opening as markets).
  void extend(std::size_t k);
  // A copy of market m alone, as row 0, for a worker thread to own.
  Markets one(ids::Mkt m) const;
  // Writes a one-market copy back into row m; an unchanged embargo stays as it is.
  void put_one(ids::Mkt m, const Markets& copy);
  ids::Qty stock_of(ids::Mkt m, ids::Good g) const { return stock[cell(m, g)]; }
  // A read grid must have every column of its length and embargo pairs within its rows.
  std::optional<std::string> check() const;

  std::size_t markets() const { return usual_cash.size(); }
  std::size_t cells() const { return stock.size(); }
  std::size_t goods() const { return usual_cash.empty() ? 0 : stock.size() / usual_cash.size(); }
  // Whether the grid keeps a cell for the market and good: a new game's grid is opened
  // apart from the world, and until then it holds no market.
  bool holds(ids::Mkt m, ids::Good g) const { return m.i() < markets() && g.i() < goods(); }
  // The cell's position; a market or good out of range stops the process.
  std::size_t cell(ids::Mkt m, ids::Good g) const;
};

}  // namespace sim::market
