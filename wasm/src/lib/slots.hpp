#pragma once
// What the embeddable interface keeps between calls, one set per host thread, and the few
// operations every exported function is built from: taking over the host's buffers,
// reading its JSON, writing answers and failures, and holding the open game.
//
// No slot is shared between threads and none is locked: a host thread is one core. The
// game's own worker threads never touch these.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "boundary/game.hpp"
#include "core/result.hpp"
#include "missions/later.hpp"

namespace vantamere::lib {

// The slots, named as the host-facing documentation names them. Each is made when its
// thread first touches it and dropped with its content when the thread ends.
extern thread_local std::unique_ptr<sim::boundary::Game> PLAY;           // the open game
extern thread_local std::unique_ptr<sim::missions::later::Making> MAKING;  // a world being run
extern thread_local sim::missions::later::Worlds WORLDS;                 // the kept worlds
extern thread_local std::string TEXT;                                    // last text answer
extern thread_local std::vector<std::uint8_t> BYTES;                     // last file written
extern thread_local std::string ERROR;                                   // last failure
extern thread_local bool PAUSE;         // the last successful run stopped for the player
extern thread_local std::uint64_t THREADS;  // worker threads for games and worlds, at least 1

// The answer of a function that failed.
inline constexpr std::int32_t kFailed = -1;

// A buffer the host handed in, owned from the call's start: freed when this goes out of
// scope, on every path, unless its length is 0 (the placeholder of core_alloc).
class Input {
 public:
  Input(std::uint8_t* data, std::size_t size);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  std::span<const std::uint8_t> bytes() const;
  std::string_view text() const;

 private:
  std::uint8_t* data_;
  std::size_t size_;
};

// Frees a buffer from core_alloc (not the placeholder).
void release(std::uint8_t* data, std::size_t size);

// The bytes as one JSON value of a request: only whitespace after it, at most 128 levels
// of arrays and objects. The failure reads "the request is not JSON: {fault} at line {} column {}".
sim::Result<boost::json::value> json_in(std::string_view text);

// Puts the message into ERROR and gives -1.
std::int32_t fail(std::string message);
// An outcome as the host's answer: the value's compact JSON text into TEXT and its length,
// or the failure through `fail`.
std::int32_t text_out(const sim::Result<boost::json::value>& outcome);
// A byte length as an answer: -1 with a message when it does not fit the answer's 32 bits.
sim::Result<std::int32_t> answer_length(std::size_t size);

// Makes `game` the open game, with the thread's worker-thread count; the game open before
// is dropped.
void play(std::unique_ptr<sim::boundary::Game> game);

// The open game, or "no game is open".
sim::Result<sim::boundary::Game*> open_game();

// Held by every exported function that touches the slots, for the whole call: a call that
// comes back into the interface on the same thread while one is running (which would find
// its slots half-changed) stops the process. Also stops the process, with a fixed text,
// when an exception would leave the interface.
class Call {
 public:
  Call();
  ~Call();
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
};

// Runs `body` as one call of the interface (see Call); an exception that escapes it stops
// the process rather than cross the C boundary.
template <class F>
auto guarded(F&& body) noexcept -> decltype(body()) {
  Call held;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    sim::fatal("the core ran out of memory");
  } catch (...) {
    sim::fatal("an exception reached the embeddable interface");
  }
}

}  // namespace vantamere::lib
