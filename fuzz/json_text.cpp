// Feeds arbitrary bytes to the JSON text reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json/read.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto v = sim::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)v;
  return 0;
}
