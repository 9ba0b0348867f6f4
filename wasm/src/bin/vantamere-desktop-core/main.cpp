// The desktop core: the process a desktop user interface starts as its child. It reads
// framed requests on standard input, serves each through the embeddable interface on this
// one thread (so every request shares its open game, world being run and kept worlds) and
// writes one framed answer per request on standard output. It takes no arguments and
// opens no files. Diagnostics go to standard error only, as one "Error: " line when the
// process ends with failure.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "frames.hpp"
#include "json/read.hpp"
#include "vantamere.h"

namespace desktop {
namespace {

constexpr std::uint32_t kMaxThreads = 8;
constexpr std::int64_t kSaveFormat = 65;
constexpr std::uint32_t kArrays = 7;

class StdinSource final : public Source {
 public:
  sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) override {
    const std::size_t n = std::fread(out.data(), 1, out.size(), stdin);
    if (n == 0 && std::ferror(stdin)) return sim::err("reading standard input: {}", std::strerror(errno));
    return n;
  }
};

class StdoutSink final : public Sink {
 public:
  sim::Status write(std::span<const std::uint8_t> bytes) override {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
      return sim::err("writing standard output: {}", std::strerror(errno));
    return {};
  }
  sim::Status flush() override {
    if (std::fflush(stdout) != 0) return sim::err("writing standard output: {}", std::strerror(errno));
    return {};
  }
};

// A buffer for the interface, which takes it over.
std::uint8_t* handed(std::string_view bytes) {
  std::uint8_t* b = core_alloc(bytes.size());
  if (!bytes.empty()) std::memcpy(b, bytes.data(), bytes.size());
  return b;
}
std::uint8_t* handed(std::span<const std::uint8_t> bytes) {
  return handed(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Answer read_error() {
  return Answer::error(std::string(reinterpret_cast<const char*>(core_error_ptr()), core_error_len()));
}

std::string_view text_buffer(std::int32_t n) {
  const std::size_t len = std::min(static_cast<std::size_t>(n), core_text_len());
  return {reinterpret_cast<const char*>(core_text_ptr()), len};
}

// The text answer as it stands, or the error.
Answer raw_text(std::int32_t n) { return n < 0 ? read_error() : Answer::raw(text_buffer(n)); }

// The text answer read back as a value, or the error.
Answer text(std::int32_t n) {
  if (n < 0) return read_error();
  auto v = sim::json::parse(text_buffer(n));
  if (!v) return Answer::error(std::move(v.error().message));
  return Answer::of(std::move(*v));
}

std::vector<std::uint8_t> bytes(std::size_t n) {
  const std::uint8_t* p = core_bytes_ptr();
  return {p, p + std::min(n, core_bytes_len())};
}

Answer ran(std::int32_t n) {
  if (n < 0) return read_error();
  boost::json::object o;
  o["ran"] = n;
  o["pause"] = core_paused() != 0;
  o["clock"] = core_clock();
  return Answer::of(std::move(o));
}

Answer snapshot() {
  const std::int32_t n = core_snapshot();
  if (n < 0) return read_error();
  Answer a = Answer::raw({});
  a.text = "{\"json\":";
  a.text += text_buffer(n);
  a.text += ",\"sizes\":[";
  std::size_t total = 0;
  for (std::uint32_t i = 0; i < kArrays; ++i) total += core_nums_len(i);
  a.payload.reserve(total * sizeof(double));
  for (std::uint32_t i = 0; i < kArrays; ++i) {
    const std::size_t len = core_nums_len(i);
    if (i > 0) a.text += ',';
    a.text += std::to_string(len);
    // Each element as its 8 bytes as they lie in memory; the formats the host runs on
    // are little-endian like the frame.
    const auto* p = reinterpret_cast<const std::uint8_t*>(core_nums_ptr(i));
    if (len > 0) a.payload.insert(a.payload.end(), p, p + len * sizeof(double));
  }
  a.text += "]}";
  return a;
}

// Serves one request. The arguments are tested in their order; the first that fails is
// the answer and nothing is called.
Answer serve(const Decoded& d, std::span<const std::uint8_t> payload) {
  if (!d.method) return Answer::error("unknown desktop request");
#define ARG(decl, form, i)                                  \
  auto decl##_r = form(d.arg(i));                           \
  if (!decl##_r) return Answer::error(decl##_r.error().message); \
  const auto decl = *decl##_r
  switch (*d.method) {
    case Method::New: {
      ARG(bundle, string_arg, 0);
      ARG(seed, u32_arg, 1);
      const std::string options = json_arg(d.arg(2));
      const std::int32_t r =
          core_new(handed(bundle), bundle.size(), seed, handed(options), options.size());
      return r != 0 ? read_error() : Answer::of(nullptr);
    }
    case Method::Load: {
      ARG(bundle, string_arg, 0);
      return text(core_load(handed(bundle), bundle.size(), handed(payload), payload.size()));
    }
    case Method::Save: {
      const std::int32_t n = core_save();
      if (n < 0) return read_error();
      Answer a = Answer::of(nullptr);
      a.payload = bytes(static_cast<std::size_t>(n));
      return a;
    }
    case Method::SaveVersion: return Answer::of(kSaveFormat);
    case Method::SaveRelease: {
      ARG(format, u32_arg, 0);
      return text(core_save_release(format));
    }
    case Method::Run: {
      ARG(days, u32_arg, 0);
      return ran(core_run(days));
    }
    case Method::Tick: {
      ARG(ticks, u32_arg, 0);
      return ran(core_tick(ticks));
    }
    case Method::Act: {
      const std::string request = json_arg(d.arg(0));
      return raw_text(core_act(handed(request), request.size()));
    }
    case Method::Call: {
      const std::string request = json_arg(d.arg(0));
      return raw_text(core_call(handed(request), request.size()));
    }
    case Method::Clock: return Answer::of(core_clock());
    case Method::Threads: {
      ARG(count, u32_arg, 0);
      return Answer::of(core_threads(std::clamp<std::uint32_t>(count, 1, kMaxThreads)));
    }
    case Method::TakeLog: return raw_text(core_take_log());
    case Method::Snapshot: return snapshot();
    case Method::PassEvents:
      core_pass_events(flag_arg(d.arg(0)) ? 1 : 0);
      return Answer::of(nullptr);
    case Method::KeepWorld: {
      ARG(bundle, string_arg, 0);
      return text(core_keep(handed(bundle), bundle.size(), handed(payload), payload.size()));
    }
    case Method::WorldKey:
    case Method::WorldBegin:
    case Method::WorldSeats: {
      ARG(bundle, string_arg, 0);
      const std::string options = json_arg(d.arg(1));
      auto* call = *d.method == Method::WorldKey     ? core_world_key
                   : *d.method == Method::WorldBegin ? core_world_begin
                                                     : core_world_seats;
      return text(call(handed(bundle), bundle.size(), handed(options), options.size()));
    }
    case Method::WorldRun: {
      ARG(steps, u32_arg, 0);
      Answer a = text(core_world_run(steps));
      if (const boost::json::object* o = a.value.if_object()) {
        const boost::json::value* n = o->if_contains("bytes");
        if (n && n->is_uint64() && n->get_uint64() > 0) a.payload = bytes(n->get_uint64());
        else if (n && n->is_int64() && n->get_int64() > 0)
          a.payload = bytes(static_cast<std::uint64_t>(n->get_int64()));
      }
      return a;
    }
    case Method::WorldStop:
      core_world_stop();
      return Answer::of(nullptr);
  }
#undef ARG
  return Answer::error("unknown desktop request");
}

Answer answer_to(std::span<const std::uint8_t> body) {
  auto request = split(body);
  if (!request) return Answer::error(std::move(request.error().message));
  auto decoded = decode(request->json);
  if (!decoded) return Answer::error(std::move(decoded.error().message));
  return serve(*decoded, request->payload);
}

int fail(const sim::Error& e) {
  std::fprintf(stderr, "Error: %s\n", e.message.c_str());
  return 1;
}

}  // namespace
}  // namespace desktop

int main() {
  using namespace desktop;
  // A host that stops reading makes the next write fail, which ends the process with its
  // diagnostic, rather than a signal ending it silently.
  std::signal(SIGPIPE, SIG_IGN);
  // This thread alone reads and writes the two streams for the life of the process.
  flockfile(stdin);
  flockfile(stdout);
  StdinSource in;
  StdoutSink out;
  std::vector<std::uint8_t> body;
  std::string json;
  for (;;) {
    auto next = read_frame(in, body);
    if (!next) return fail(next.error());
    if (*next == Next::End) return 0;
    const Answer a = answer_to(body);
    answer_json(a, json);
    if (auto w = write_answer(out, json, a.payload); !w) return fail(w.error());
    // A large request's buffer is let go rather than held for the rest of the session.
    if (body.capacity() > (std::size_t{1} << 20)) std::vector<std::uint8_t>().swap(body);
  }
}
