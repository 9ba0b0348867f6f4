#pragma once
// The curve cache: one built curve per cell of the market grid, kept among the derived
// caches and rebuilt for a cell only when one of its inputs changed.
//
// How to use it:
// - Whoever changes a curve input of a cell (see `Curves::inputs`) calls `mark`. Stock,
//   usual cash, arrivals, grain need and embargoes are no inputs.
// - Trades take `fresh`: the cell is rebuilt first when it is marked, so the stored curve
//   is always current afterwards.
// - Readers that hold the cache shared take `curve`, which never writes.
// - A worker thread gets a whole copy (its quote caches come out empty) or a one-market
//   copy (`one`, written back with `put_one` on the calling thread).
// - Quote caches: a reader holding the cache shared locks `quotes[row].lock` for its
//   whole pass over the market's goods, grows the entries with `QuoteCache::reach`,
//   tests an entry with `reusable` and stores a new one from `entry`. Holders of the whole
//   cache (`mark`, `put_one`) reach the entries without locking.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "ids.hpp"
#include "market/curve_rec.hpp"

namespace sim::market {

struct Markets;

// Per cell: the stored curve and how often it was rebuilt.
struct Rows {
  std::vector<curve::Curve> curves;
  std::vector<std::uint32_t> rebuilds;  // wraps
  bool operator==(const Rows&) const = default;

  // n placeholder curves, every count 0.
  static Rows make(std::size_t n);
};

// A figure a reader worked out from one cell, kept while the cell stays as it was.
struct QuoteEntry {
  static constexpr std::uint8_t kClean = 0;  // made from a clean stored curve
  static constexpr std::uint8_t kDirty = 1;  // made from a marked cell with `inputs`
  static constexpr std::uint8_t kEmpty = 2;
  std::uint8_t state = kEmpty;
  curve::Inputs inputs{};
  ids::Qty stock = 0;
  double demand = 0;
  double weight = 0;
  double value = 0;  // capped unit price at `stock` × weight × demand, as the user made it
  std::uint32_t rebuilds = 0;
};

// One market's quote entries, by good, behind a lock. Copying gives an empty cache with a
// lock of its own, so copies never share a lock.
struct QuoteCache {
  std::mutex lock;
  std::vector<QuoteEntry> entries;

  QuoteCache() = default;
  QuoteCache(const QuoteCache&) {}
  QuoteCache& operator=(const QuoteCache&) {
    entries.clear();
    return *this;
  }
  // Grows the entries to at least k, new ones empty. Call with the lock held.
  void reach(std::size_t k) {
    if (entries.size() < k) entries.resize(k);
  }
};

struct Curves {
  curve::CurveCfg cfg;
  Rows rows;
  std::vector<std::uint8_t> dirty;  // per cell: 1 when the stored curve is stale
  std::vector<QuoteCache> quotes;   // per market row

  // Settings, curves, counts and flags; the quote caches are no part of the comparison.
  bool operator==(const Curves& o) const {
    return cfg == o.cfg && rows == o.rows && dirty == o.dirty;
  }

  // A cache over the grid with every cell built once (each count 1, none dirty). The grid
  // must have the settings' number of goods, or no rows.
  static Curves make(curve::CurveCfg cfg, const Markets& grid);
  // Rebuilds every marked cell, in row-major order.
  void refresh(const Markets& grid);
  // The cell's eight curve inputs as they stand in the grid.
  curve::Inputs inputs(const Markets& grid, ids::Mkt row, ids::Good good) const;
  // The cell's current curve, rebuilt and stored first when it is marked.
  const curve::Curve& fresh(const Markets& grid, ids::Mkt row, ids::Good good);
  // The cell's current curve without writing: built now, and not kept, when it is marked.
  curve::Curve curve(const Markets& grid, ids::Mkt row, ids::Good good) const;
  // The cell's inputs changed: its stored curve is stale and its quote entry empty.
  void mark(ids::Mkt row, ids::Good good);
  // A copy of market m alone, as row 0, with only m's responses and an empty quote cache.
  Curves one(ids::Mkt m) const;
  // Writes a one-market copy's curves, counts and flags back into row m and empties m's
  // quote cache; the copy's settings are not written back.
  void put_one(ids::Mkt m, const Curves& copy);

  // Whether a quote entry of the cell still holds for this weight: the same stock,
  // demand, weight (bit for bit) and rebuild count, and for a marked cell the same inputs.
  bool reusable(const QuoteEntry& e, const Markets& grid, ids::Mkt row, ids::Good good,
                double weight) const;
  // An entry recording the cell as it stands now, with the user's weight and value.
  QuoteEntry entry(const Markets& grid, ids::Mkt row, ids::Good good, double weight,
                   double value) const;

  std::size_t goods() const { return cfg.goods(); }
  std::size_t cell(ids::Mkt row, ids::Good good) const;

 private:
  std::size_t row_start(ids::Mkt row) const;
};

}  // namespace sim::market
