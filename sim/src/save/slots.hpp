#pragma once
// Tables of u32 values kept by day, saved packed: each market and column is a series
// over the used slots in day order, predicted from its own past, and only the
// residuals go through the range coder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "save/codec.hpp"

namespace sim::save {

// One LEB128 integer at the cursor, which moves past it on success.
Result<std::uint64_t> get(std::span<const std::uint8_t> bytes, std::size_t& cursor);

struct DaySlots {
  std::vector<std::int32_t> slot_days;  // the day each slot holds; negative: free
  // fields[f][slot]: the slot's values, column c of market m at c + m * width.
  std::vector<std::vector<std::vector<std::uint32_t>>> fields;
  std::uint32_t width = 0;
  bool operator==(const DaySlots&) const = default;

  struct Coded {
    std::uint32_t values = 0;  // per used slot: markets × width
    std::vector<std::uint8_t> coded;
  };

  // The used slots by day; equal days keep index order.
  std::vector<std::size_t> order() const;
  Result<Coded> code() const;
  static Result<DaySlots> uncode(std::span<const std::int32_t> slot_days, std::uint32_t width,
                                 std::uint32_t values, std::uint32_t field_count,
                                 std::span<const std::uint8_t> coded);

  // The packed form: slot_days, width, values, field count, coded bytes. A table that
  // cannot be coded fails the writer; one that cannot be rebuilt fails the reader.
  void save(Writer& w) const;
  void load(Reader& r);
};

}  // namespace sim::save
