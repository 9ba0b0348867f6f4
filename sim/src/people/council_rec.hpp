#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include <array>
#include <cstdint>
#include <variant>

#include "core/tagged.hpp"
#include "save/codec.hpp"

namespace sim::people::council {

struct Record {
  SIM_NO_FIELDS()
  bool operator==(const Record&) const = default;
};

// A councillor: one named by his record key (the key text padded with zero bytes), or
// a drawn holder of a seat by slot and term.
namespace councillor {
struct Record {
  std::array<std::uint8_t, 16> key{};
  SIM_TAG_ONE(Record, key)
};
struct Drawn {
  std::uint8_t slot = 0;
  std::int32_t term = 0;
  SIM_TAG_NAMED(Drawn, slot, term)
};
}  // namespace councillor
using Councillor = std::variant<councillor::Record, councillor::Drawn>;

}  // namespace sim::people::council
