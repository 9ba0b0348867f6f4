// The per-thread slots, the buffers handed in and out, and the worker-thread count.
#include "slots.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "json/write.hpp"
#include "vantamere.h"

namespace vantamere::lib {

thread_local std::unique_ptr<sim::boundary::Game> PLAY;
thread_local std::unique_ptr<sim::missions::later::Making> MAKING;
thread_local sim::missions::later::Worlds WORLDS;
thread_local std::string TEXT;
thread_local std::vector<std::uint8_t> BYTES;
thread_local std::string ERROR;
thread_local bool PAUSE = false;
thread_local std::uint64_t THREADS = 1;

namespace {

// Whether a call of the interface is running on this thread.
thread_local bool held = false;

// What core_alloc(0) hands out: an address of our own that no buffer can have, so that a
// 0-length buffer is never mistaken for one to free.
std::uint8_t placeholder[1];

// Requests nest at most this many arrays and objects deep; the reader refuses the level
// it is given, one beyond.
constexpr int kRequestDepth = 128;

}  // namespace

Input::Input(std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

Input::~Input() { release(data_, size_); }

std::span<const std::uint8_t> Input::bytes() const {
  if (!data_ || data_ == placeholder) return {};
  return {data_, size_};
}

std::string_view Input::text() const {
  auto b = bytes();
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

void release(std::uint8_t* data, std::size_t size) {
  if (size != 0 && data != placeholder) std::free(data);
}

sim::Result<boost::json::value> json_in(std::string_view text) {
  auto v = sim::json::parse(text, kRequestDepth + 1);
  if (!v) return sim::err("the request is not JSON: {}", v.error().message);
  return v;
}

std::int32_t fail(std::string message) {
  ERROR = std::move(message);
  return kFailed;
}

sim::Result<std::int32_t> answer_length(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    return sim::err("the answer is {} bytes, more than the interface can answer", size);
  return static_cast<std::int32_t>(size);
}

std::int32_t text_out(const sim::Result<boost::json::value>& outcome) {
  if (!outcome) return fail(outcome.error().message);
  std::string text = sim::json::to_text(*outcome);
  auto n = answer_length(text.size());
  if (!n) return fail(n.error().message);
  TEXT = std::move(text);
  return *n;
}

void play(std::unique_ptr<sim::boundary::Game> game) {
  game->sim.derived.threads = THREADS;
  PLAY = std::move(game);
}

sim::Result<sim::boundary::Game*> open_game() {
  if (!PLAY) return sim::err("no game is open");
  return PLAY.get();
}

Call::Call() {
  if (held) sim::fatal("the embeddable interface was called again while a call was running");
  held = true;
}

Call::~Call() { held = false; }

}  // namespace vantamere::lib

using namespace vantamere::lib;

extern "C" {

uint8_t* core_alloc(size_t size) {
  if (size == 0) return placeholder;
  if (size > static_cast<size_t>(std::numeric_limits<std::ptrdiff_t>::max()))
    sim::fatal("core_alloc: the size is larger than any buffer can be");
  void* p = std::malloc(size);
  if (!p) sim::fatal("core_alloc: out of memory");
  return static_cast<uint8_t*>(p);
}

uint32_t core_threads(uint32_t n) {
  return guarded([&] {
    const uint32_t count = std::max<uint32_t>(n, 1);
    THREADS = count;
    if (PLAY) PLAY->sim.derived.threads = count;
    if (MAKING) MAKING->sim.derived.threads = count;
    return count;
  });
}

// The buffers are read between calls, so these hold no call of their own.
const uint8_t* core_text_ptr(void) { return reinterpret_cast<const uint8_t*>(TEXT.data()); }
size_t core_text_len(void) { return TEXT.size(); }
const uint8_t* core_bytes_ptr(void) { return BYTES.data(); }
size_t core_bytes_len(void) { return BYTES.size(); }
const uint8_t* core_error_ptr(void) { return reinterpret_cast<const uint8_t*>(ERROR.data()); }
size_t core_error_len(void) { return ERROR.size(); }

}  // extern "C"
