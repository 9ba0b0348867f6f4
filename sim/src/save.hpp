#pragma once
// The save file: a 26-byte header and a raw deflate stream of the state and the day
// carry in the compact binary encoding; and the fitting of a loaded save to the era that
// loads it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "state.hpp"

namespace sim::world {
struct World;
}

namespace sim::save {

inline constexpr std::uint32_t kSaveFormat = 65;
inline constexpr std::uint64_t kSaveLayout = 0xda19a444e69a3685ull;
inline constexpr std::size_t kInflateLimit = std::size_t{1} << 30;
inline constexpr int kDeflateLevel = 6;
inline constexpr std::size_t kHeaderSize = 26;

struct Loaded {
  state::State state;
  std::optional<day::carry::Carry> carry;
};

struct Resumed {
  state::State state;
  derived::Derived derived;
};

// The save's bytes of a state and the carry taken from it.
Result<std::vector<std::uint8_t>> saved(const state::State& state,
                                        const std::optional<day::carry::Carry>& carry);

// Reads a save without looking at the era; `inflate_limit` caps the inflated payload.
Result<Loaded> load_carried(std::span<const std::uint8_t> bytes,
                            std::size_t inflate_limit = kInflateLimit);

// Fits a loaded state to the world that loads it, rebuilds its derived caches and puts the
// carry back. Nothing of a save that does not fit survives.
Result<Resumed> resumed(const world::World& world, state::State state,
                        std::optional<day::carry::Carry> carry);

// Raw deflate at the save's level, and raw inflate that stops at `limit` bytes of output.
Result<std::vector<std::uint8_t>> deflate(std::span<const std::uint8_t> bytes);
Result<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> bytes, std::size_t limit);

// The places of one house that must exist in the loading era: its seat, branches,
// warehouses and convoys' markets, and the lengths of its per-good rows (its warehouses'
// stocks and its convoys' cargo and costs).
struct HouseSites {
  std::string name;
  std::vector<ids::Mkt> markets;
  std::vector<std::size_t> good_rows;
};

// A trip under way and its traveller's present market.
struct TripSite {
  ids::Mkt at;
  const movement::Trip* trip = nullptr;
};

// What the fitting reads of a loaded state. A table that the state does not keep yet is
// absent and not checked.
struct FitView {
  std::size_t markets = 0;  // rows of the market grid
  std::size_t cells = 0;    // its per-cell entries
  std::optional<std::size_t> route_column;   // the market grid's per-route entries
  std::optional<std::size_t> producer_rows;  // the market grid's producer rows
  std::size_t carrier_purchases = 0;
  std::size_t premises_seasons = 0;
  std::size_t route_goods = 0;   // the movement record's per-route table of goods
  std::size_t history_rows = 0;  // the history's per-entry table
  std::vector<HouseSites> houses;
  std::vector<TripSite> trips;  // convoys, ventures, border traders, sea traders, in order
};

FitView fit_view(const state::State& state);

// The era checks of a loaded save, in their order; the first that fails gives the message.
Status fits(const world::World& world, const movement::Movement& movement, const FitView& view);

}  // namespace sim::save
