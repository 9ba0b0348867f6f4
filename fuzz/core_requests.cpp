// Feeds arbitrary bytes to an open game as a host's order (first byte 'a') or named
// request (any other first byte) through the embeddable interface. Whatever the bytes, the
// call answers or fails with a message; a refused request leaves the game's save bytes as
// they were. The game is opened once on the sample era, found as the tests find it, and
// goes on from whatever the accepted requests did to it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "era/bundle.hpp"
#include "vantamere.h"
#include "../sim/tests/source_dir.hpp"

namespace {

std::string saved() {
  const std::int32_t n = core_save();
  if (n < 0) __builtin_trap();
  return {reinterpret_cast<const char*>(core_bytes_ptr()), static_cast<std::size_t>(n)};
}

std::uint8_t* give(std::string_view bytes) {
  std::uint8_t* p = core_alloc(bytes.size());
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  return p;
}

// The game's save bytes while it is known not to have changed since.
std::string before;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  auto bundle = sim::era::bundle_dir(sim::testing::source_dir() + "/eras/sample");
  if (!bundle) __builtin_trap();
  const std::string_view options = "null";
  if (core_new(give(*bundle), bundle->size(), 7, give(options), options.size()) != 0)
    __builtin_trap();
  before = saved();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Replaying a journal runs the game as far as its entries say: days of simulation from
  // a few bytes, which would make the fuzzer's inputs slow rather than find faults.
  if (text.find("replayJournal") != std::string_view::npos) return 0;
  const bool act = data[0] == 'a';
  const std::int32_t n = act ? core_act(give(text), text.size()) : core_call(give(text), text.size());
  if (n < 0) {
    if (core_error_len() == 0) __builtin_trap();
    if (saved() != before) __builtin_trap();
  } else {
    if (static_cast<std::size_t>(n) != core_text_len()) __builtin_trap();
    before = saved();
  }
  return 0;
}
