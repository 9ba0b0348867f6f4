#pragma once
// The desktop core's framing: request frames read from a byte stream, split into their
// JSON text and payload and decoded into a method and its arguments, and answer frames
// written back. Nothing here calls the game, so all of it can be tested and fuzzed on
// bytes in memory.
//
// A request frame is a little-endian u32 N, then N bytes: a u32 J, J bytes of JSON text
// and N - 4 - J bytes of payload. An answer frame has the same layout.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"

namespace desktop {

// The largest N a request may declare; that value itself is accepted.
inline constexpr std::uint32_t kMaxRequest = 0x10000000;

// Where request bytes come from.
class Source {
 public:
  virtual ~Source() = default;
  // Reads up to out.size() bytes: the count read, 0 only at the end of the input, or the
  // system's description of a failed read.
  virtual sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) = 0;
};

// Where answer bytes go.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual sim::Status write(std::span<const std::uint8_t> bytes) = 0;
  virtual sim::Status flush() = 0;
};

// A source over bytes in memory.
class MemorySource final : public Source {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
  sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) override;

 private:
  std::span<const std::uint8_t> rest_;
};

// A sink that appends to a byte string in memory.
class MemorySink final : public Sink {
 public:
  sim::Status write(std::span<const std::uint8_t> bytes) override;
  sim::Status flush() override { return {}; }
  std::vector<std::uint8_t> bytes;
};

enum class Next : std::uint8_t { Frame, End };

// Reads the next frame into `body` (its N bytes, after the length). Next::End when the
// input ends cleanly before a frame. A failure is fatal for the stream: a read failed,
// the input ended inside a frame, or N is above kMaxRequest ("desktop request is too
// large", checked before anything is allocated). The buffer grows with the bytes that
// actually arrive, so a frame that declares more than it brings costs no more memory
// than it brought.
sim::Result<Next> read_frame(Source& in, std::vector<std::uint8_t>& body);

// A frame's body taken apart: views into the body.
struct Request {
  std::string_view json;
  std::span<const std::uint8_t> payload;
};

// "missing request length" when the body is shorter than J's four bytes, "invalid
// request length" when J is larger than what follows it.
sim::Result<Request> split(std::span<const std::uint8_t> body);

enum class Method : std::uint8_t {
  New, Load, Save, SaveVersion, SaveRelease, Run, Tick, Act, Call, Clock, Threads, TakeLog,
  Snapshot, PassEvents, KeepWorld, WorldKey, WorldBegin, WorldSeats, WorldRun, WorldStop,
};

// The method of that exact (case-sensitive) name, or none.
std::optional<Method> method_named(std::string_view name);
std::string_view method_name(Method m);

// A request's JSON text decoded: the method and its arguments. A key that is missing, or
// a request that is not an object, counts as null; arguments that are not an array count
// as none.
struct Decoded {
  boost::json::value request;  // owns what `args` points into
  std::optional<Method> method;
  const boost::json::array* args = nullptr;

  // The argument at `i`, or null when there are fewer.
  const boost::json::value& arg(std::size_t i) const;
};

// Parses the request text as one JSON value ("{description} at line {} column {}" when it
// is not one) and finds its method and arguments.
sim::Result<Decoded> decode(std::string_view json);

// The argument forms: a JSON string ("expected a string argument"), a whole number from 0
// to 4294967295 written without fraction or exponent ("expected a u32 argument"), any
// value as compact JSON text (null when missing), and a flag (only true is on).
sim::Result<std::string_view> string_arg(const boost::json::value& v);
sim::Result<std::uint32_t> u32_arg(const boost::json::value& v);
std::string json_arg(const boost::json::value& v);
bool flag_arg(const boost::json::value& v);

// An answer: a value, a JSON text taken as it stands, or an error message; with a payload.
struct Answer {
  enum class Kind : std::uint8_t { Value, Raw, Error };
  Kind kind = Kind::Value;
  boost::json::value value;
  std::string text;  // the raw JSON text, or the error message
  std::vector<std::uint8_t> payload;

  static Answer of(boost::json::value v);
  static Answer raw(std::string_view json);
  static Answer error(std::string message);
};

// The answer's JSON text: {"value":V}, {"value":` + raw + `}, or {"error":"message"}.
void answer_json(const Answer& a, std::string& out);

// Writes one answer frame (the two lengths, the JSON text, the payload) and flushes. An
// answer whose total would not fit the frame's 32-bit length is sent as an error instead,
// so the stream never carries a length that wrapped.
sim::Status write_answer(Sink& out, std::string_view json, std::span<const std::uint8_t> payload);

// One answer frame read back (for clients of the process): the JSON text and payload.
struct AnswerFrame {
  std::string json;
  std::vector<std::uint8_t> payload;
};
// Reads one answer frame; Next::End at a clean end of input. An answer frame is not
// bounded by kMaxRequest (a save or snapshot may be larger), only by its 32-bit length.
sim::Result<Next> read_answer(Source& in, AnswerFrame& out);

// The bytes of one request frame with this JSON text and payload.
std::vector<std::uint8_t> request_frame(std::string_view json,
                                        std::span<const std::uint8_t> payload = {});

}  // namespace desktop
