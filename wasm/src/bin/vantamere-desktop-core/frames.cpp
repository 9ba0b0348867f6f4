#include "frames.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "json/write.hpp"

namespace desktop {

namespace {

// How far the body buffer grows ahead of the bytes that have arrived.
constexpr std::size_t kFirstChunk = std::size_t{64} << 10;

std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Fills `out` exactly: false when the input ended first.
sim::Result<bool> read_exact(Source& in, std::span<std::uint8_t> out) {
  while (!out.empty()) {
    SIM_TRY(std::size_t n, in.read_some(out));
    if (n == 0) return false;
    out = out.subspan(n);
  }
  return true;
}

// Reads a frame's u32 length: none at a clean end before its first byte.
sim::Result<std::optional<std::uint32_t>> read_length(Source& in) {
  std::array<std::uint8_t, 4> b{};
  SIM_TRY(std::size_t first, in.read_some(std::span(b).first(1)));
  if (first == 0) return std::optional<std::uint32_t>{};
  SIM_TRY(bool whole, read_exact(in, std::span(b).subspan(1)));
  if (!whole) return sim::err_text("the input ended inside a frame's length");
  return std::optional<std::uint32_t>{le32(b.data())};
}

// Reads n bytes into `body`, growing it only as bytes arrive.
sim::Status read_body(Source& in, std::uint32_t n, std::vector<std::uint8_t>& body) {
  body.clear();
  std::size_t have = 0;
  while (have < n) {
    const std::size_t room = std::min<std::size_t>(n, std::max(kFirstChunk, 2 * have));
    body.resize(room);
    SIM_TRY(bool whole, read_exact(in, std::span(body).subspan(have, room - have)));
    if (!whole) return sim::err("the input ended inside a frame of {} bytes", n);
    have = room;
  }
  body.resize(n);
  return {};
}

constexpr std::array<std::string_view, 20> kNames = {
    "new",     "load",     "save",       "saveVersion", "saveRelease", "run",      "tick",
    "act",     "call",     "clock",      "threads",     "takeLog",     "snapshot", "passEvents",
    "keepWorld", "worldKey", "worldBegin", "worldSeats", "worldRun",    "worldStop",
};

const boost::json::value kNull;

}  // namespace

sim::Result<std::size_t> MemorySource::read_some(std::span<std::uint8_t> out) {
  const std::size_t n = std::min(out.size(), rest_.size());
  if (n > 0) std::memcpy(out.data(), rest_.data(), n);
  rest_ = rest_.subspan(n);
  return n;
}

sim::Status MemorySink::write(std::span<const std::uint8_t> b) {
  bytes.insert(bytes.end(), b.begin(), b.end());
  return {};
}

sim::Result<Next> read_frame(Source& in, std::vector<std::uint8_t>& body) {
  SIM_TRY(std::optional<std::uint32_t> n, read_length(in));
  if (!n) return Next::End;
  if (*n > kMaxRequest) return sim::err_text("desktop request is too large");
  SIM_CHECK(read_body(in, *n, body));
  return Next::Frame;
}

sim::Result<Request> split(std::span<const std::uint8_t> body) {
  if (body.size() < 4) return sim::err_text("missing request length");
  const std::uint32_t j = le32(body.data());
  if (j > body.size() - 4) return sim::err_text("invalid request length");
  return Request{std::string_view(reinterpret_cast<const char*>(body.data()) + 4, j),
                 body.subspan(4 + std::size_t{j})};
}

std::optional<Method> method_named(std::string_view name) {
  // Told apart by length first, so most names are refused or found with one compare.
  auto is = [&](Method m) -> std::optional<Method> {
    return name == kNames[static_cast<std::size_t>(m)] ? std::optional(m) : std::nullopt;
  };
  auto either = [&](Method a, Method b) { return is(a) ? is(a) : is(b); };
  switch (name.size()) {
    case 3: {
      for (Method m : {Method::New, Method::Run, Method::Act})
        if (auto found = is(m)) return found;
      return std::nullopt;
    }
    case 4: {
      for (Method m : {Method::Load, Method::Save, Method::Tick, Method::Call})
        if (auto found = is(m)) return found;
      return std::nullopt;
    }
    case 5: return is(Method::Clock);
    case 7: return either(Method::Threads, Method::TakeLog);
    case 8: {
      for (Method m : {Method::Snapshot, Method::WorldKey, Method::WorldRun})
        if (auto found = is(m)) return found;
      return std::nullopt;
    }
    case 9: {
      for (Method m : {Method::KeepWorld, Method::WorldStop})
        if (auto found = is(m)) return found;
      return std::nullopt;
    }
    case 10: {
      for (Method m : {Method::PassEvents, Method::WorldBegin, Method::WorldSeats})
        if (auto found = is(m)) return found;
      return std::nullopt;
    }
    case 11: return either(Method::SaveVersion, Method::SaveRelease);
    default: return std::nullopt;
  }
}

std::string_view method_name(Method m) { return kNames[static_cast<std::size_t>(m)]; }

const boost::json::value& Decoded::arg(std::size_t i) const {
  return args && i < args->size() ? (*args)[i] : kNull;
}

sim::Result<Decoded> decode(std::string_view json) {
  SIM_TRY(boost::json::value v, sim::json::parse(json));
  Decoded d;
  d.request = std::move(v);
  if (const boost::json::object* o = d.request.if_object()) {
    if (auto it = o->find("method"); it != o->end())
      if (const boost::json::string* s = it->value().if_string()) d.method = method_named(*s);
    if (auto it = o->find("args"); it != o->end()) d.args = it->value().if_array();
  }
  return d;
}

sim::Result<std::string_view> string_arg(const boost::json::value& v) {
  if (const boost::json::string* s = v.if_string()) return std::string_view(*s);
  return sim::err_text("expected a string argument");
}

sim::Result<std::uint32_t> u32_arg(const boost::json::value& v) {
  // The reader keeps a non-negative whole number without fraction or exponent as an
  // unsigned integer; every other spelling of a number is signed or a float.
  if (const std::uint64_t* u = v.if_uint64(); u && *u <= std::numeric_limits<std::uint32_t>::max())
    return static_cast<std::uint32_t>(*u);
  return sim::err_text("expected a u32 argument");
}

std::string json_arg(const boost::json::value& v) { return sim::json::to_text(v); }

bool flag_arg(const boost::json::value& v) {
  const bool* b = v.if_bool();
  return b && *b;
}

Answer Answer::of(boost::json::value v) {
  Answer a;
  a.value = std::move(v);
  return a;
}

Answer Answer::raw(std::string_view json) {
  Answer a;
  a.kind = Kind::Raw;
  a.text = json;
  return a;
}

Answer Answer::error(std::string message) {
  Answer a;
  a.kind = Kind::Error;
  a.text = std::move(message);
  return a;
}

void answer_json(const Answer& a, std::string& out) {
  out.clear();
  switch (a.kind) {
    case Answer::Kind::Value:
      out += "{\"value\":";
      sim::json::append_text(out, a.value);
      break;
    case Answer::Kind::Raw:
      out += "{\"value\":";
      out += a.text;
      break;
    case Answer::Kind::Error:
      out += "{\"error\":";
      sim::json::append_quoted(out, a.text);
      break;
  }
  out += '}';
}

sim::Status write_answer(Sink& out, std::string_view json, std::span<const std::uint8_t> payload) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  if (4 + std::uint64_t{json.size()} + payload.size() > kMax) {
    std::string too_large;
    answer_json(Answer::error("the answer is too large for a frame"), too_large);
    return write_answer(out, too_large, {});
  }
  std::array<std::uint8_t, 8> head{};
  put32(head.data(), static_cast<std::uint32_t>(4 + json.size() + payload.size()));
  put32(head.data() + 4, static_cast<std::uint32_t>(json.size()));
  SIM_CHECK(out.write(head));
  SIM_CHECK(out.write(std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size())));
  if (!payload.empty()) SIM_CHECK(out.write(payload));
  return out.flush();
}

sim::Result<Next> read_answer(Source& in, AnswerFrame& out) {
  SIM_TRY(std::optional<std::uint32_t> n, read_length(in));
  if (!n) return Next::End;
  std::vector<std::uint8_t> body;
  SIM_CHECK(read_body(in, *n, body));
  if (body.size() < 4) return sim::err_text("an answer frame without its JSON length");
  const std::uint32_t j = le32(body.data());
  if (j > body.size() - 4) return sim::err_text("an answer frame whose JSON length is too large");
  out.json.assign(reinterpret_cast<const char*>(body.data()) + 4, j);
  out.payload.assign(body.begin() + 4 + j, body.end());
  return Next::Frame;
}

std::vector<std::uint8_t> request_frame(std::string_view json,
                                        std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> f(8 + json.size() + payload.size());
  put32(f.data(), static_cast<std::uint32_t>(4 + json.size() + payload.size()));
  put32(f.data() + 4, static_cast<std::uint32_t>(json.size()));
  std::memcpy(f.data() + 8, json.data(), json.size());
  if (!payload.empty()) std::memcpy(f.data() + 8 + json.size(), payload.data(), payload.size());
  return f;
}

}  // namespace desktop
