#include "save/codec.hpp"

namespace sim::save {

namespace {

// Memory per payload byte, and a floor for small payloads. Real saves take 1.3 to 1.6
// bytes of memory per payload byte (new and long-run games, a million holder rows); 16
// leaves room for richer states and still refuses lists of empty texts or lists, which
// take 24 to 32 bytes of memory for each byte of theirs.
constexpr std::size_t kMemoryPerByte = 16;
constexpr std::size_t kMemoryFloor = std::size_t{1} << 20;

}  // namespace

std::size_t memory_budget(std::size_t bytes) {
  if (bytes > (SIZE_MAX - kMemoryFloor) / kMemoryPerByte) return SIZE_MAX;
  return bytes * kMemoryPerByte + kMemoryFloor;
}

}  // namespace sim::save
