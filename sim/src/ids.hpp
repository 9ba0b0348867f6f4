#pragma once
// Typed indexes, quantities of goods and the generational slot table.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace sim::ids {

// A distinct index type per table, so that a market can't be passed as a good.
template <class Tag, class Rep>
struct Ix {
  using rep = Rep;
  Rep v = 0;
  constexpr Ix() = default;
  constexpr explicit Ix(Rep x) : v(x) {}
  constexpr auto operator<=>(const Ix&) const = default;
  constexpr std::size_t i() const { return v; }
};

using Mkt = Ix<struct MktTag, std::uint16_t>;
using Good = Ix<struct GoodTag, std::uint16_t>;
using HouseIx = Ix<struct HouseTag, std::uint16_t>;
using Cls = Ix<struct ClsTag, std::uint8_t>;
using Area = Ix<struct AreaTag, std::uint8_t>;
using Holder = Ix<struct HolderTag, std::uint32_t>;
using Edge = Ix<struct EdgeTag, std::uint32_t>;
using Circuit = Ix<struct CircuitTag, std::uint8_t>;
using Grain = Ix<struct GrainTag, std::uint8_t>;

// A quantity of a good in millionths of its unit.
using Qty = std::int64_t;
inline constexpr Qty kUnit = 1'000'000;

// A float number of units as millionths: rounded half away from zero through the
// fraction, saturating; NaN gives 0.
Qty qty(double units);

// The identifier of an entry of a generational slot table.
struct Id {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  constexpr auto operator<=>(const Id&) const = default;
  template <class V>
  void visit(V& v) { v(slot, generation); }
  template <class V>
  void visit(V& v) const { v(slot, generation); }
};

struct Alloc {
  std::uint32_t slot;
  std::uint32_t generation;
  bool fresh;  // a new slot was appended: the owner appends to its per-slot lists
};

// Slots handed out and taken back; an Id is current while its slot is live and
// still has the Id's generation.
struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<bool> live;
  std::vector<std::uint32_t> free;
  std::uint32_t live_count = 0;

  template <class V>
  void visit(V& v) { v(generations, live, free, live_count); }
  template <class V>
  void visit(V& v) const { v(generations, live, free, live_count); }
  bool operator==(const Slots&) const = default;

  Alloc alloc();
  void release(Id id);
  bool is_live(std::uint32_t slot) const;
  bool is_current(Id id) const;
  std::uint32_t size() const { return static_cast<std::uint32_t>(generations.size()); }
  std::optional<std::string> check() const;
  std::vector<Id> live_ids(std::uint32_t first, std::uint32_t end) const;
  // Ids of the listed slots that are live and whose owner record is present, in list order.
  template <class Column>
  std::vector<Id> current_of(const std::vector<std::uint32_t>& slots, const Column& records) const {
    std::vector<Id> out;
    for (std::uint32_t s : slots)
      if (is_live(s) && s < records.size() && static_cast<bool>(records[s]))
        out.push_back(Id{s, generations[s]});
    return out;
  }
};

}  // namespace sim::ids

template <class Tag, class Rep>
struct fmt::formatter<sim::ids::Ix<Tag, Rep>> : fmt::formatter<unsigned long long> {
  auto format(sim::ids::Ix<Tag, Rep> x, format_context& ctx) const {
    return fmt::formatter<unsigned long long>::format(x.v, ctx);
  }
};

template <class Tag, class Rep>
struct std::hash<sim::ids::Ix<Tag, Rep>> {
  std::size_t operator()(sim::ids::Ix<Tag, Rep> x) const noexcept { return std::hash<Rep>{}(x.v); }
};
