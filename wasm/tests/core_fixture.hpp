#pragma once
// Driving the embeddable interface from a test in the same process, as a host does: buffers
// from core_alloc handed over, answers read back from the buffers.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "../../sim/tests/source_dir.hpp"
#include "era/bundle.hpp"
#include "vantamere.h"

namespace vantamere::testing {

// A copy of the bytes in a buffer from core_alloc, for handing over.
inline std::uint8_t* give(std::string_view bytes) {
  std::uint8_t* p = core_alloc(bytes.size());
  if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
  return p;
}

inline std::string text() {
  return {reinterpret_cast<const char*>(core_text_ptr()), core_text_len()};
}
inline std::string error() {
  return {reinterpret_cast<const char*>(core_error_ptr()), core_error_len()};
}
inline std::string bytes() {
  return {reinterpret_cast<const char*>(core_bytes_ptr()), core_bytes_len()};
}

// The sample era's bundle, assembled once.
inline const std::string& sample_bundle() {
  static const std::string bundle = [] {
    auto b = sim::era::bundle_dir(std::filesystem::path(sim::testing::source_dir()) / "eras" /
                                  "sample");
    if (!b) {
      ADD_FAILURE() << b.error().message;
      return std::string();
    }
    return *b;
  }();
  return bundle;
}

// core_new with these texts: "" when the game opened, else the message.
inline std::string open(std::string_view options = "null", std::uint32_t seed = 7,
                        std::string_view bundle = sample_bundle()) {
  const std::int32_t r = core_new(give(bundle), bundle.size(), seed, give(options), options.size());
  if (r == 0) return "";
  EXPECT_EQ(r, 1);
  return error();
}

// A text answer of the request: the answer's text, or "error: " and the message.
inline std::string answer_of(std::int32_t n) {
  if (n < 0) return "error: " + error();
  EXPECT_EQ(static_cast<std::size_t>(n), core_text_len());
  return text();
}
inline std::string act(std::string_view request) {
  return answer_of(core_act(give(request), request.size()));
}
inline std::string call(std::string_view request) {
  return answer_of(core_call(give(request), request.size()));
}

// Runs `body` on a thread of its own, whose slots are fresh and dropped afterwards.
inline void on_fresh_thread(const std::function<void()>& body) {
  std::thread t(body);
  t.join();
}

}  // namespace vantamere::testing
