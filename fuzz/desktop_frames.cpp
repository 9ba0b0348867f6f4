// Feeds arbitrary bytes to the desktop core's frame reader as its standard input would:
// frames are read until the input ends or breaks, each is taken apart, its request decoded
// and its arguments read in every form, and an answer is written and read back. Nothing
// reaches a game; the fault looked for is in the handling of outside bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "frames.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace desktop;
  MemorySource in(std::span(data, size));
  std::vector<std::uint8_t> body;
  std::string json;
  for (;;) {
    auto next = read_frame(in, body);
    if (!next || *next == Next::End) break;
    Answer answer = Answer::of(nullptr);
    auto request = split(body);
    if (!request) {
      answer = Answer::error(request.error().message);
    } else if (auto d = decode(request->json); !d) {
      answer = Answer::error(d.error().message);
    } else if (!d->method) {
      answer = Answer::error("unknown desktop request");
    } else {
      boost::json::array seen;
      for (std::size_t i = 0; i < 4; ++i) {
        const boost::json::value& arg = d->arg(i);
        if (auto s = string_arg(arg)) seen.emplace_back(boost::json::string(*s));
        if (auto u = u32_arg(arg)) seen.emplace_back(*u);
        seen.emplace_back(json_arg(arg));
        seen.emplace_back(flag_arg(arg));
      }
      answer = Answer::of(std::move(seen));
      answer.payload.assign(request->payload.begin(), request->payload.end());
    }
    answer_json(answer, json);
    MemorySink out;
    if (!write_answer(out, json, answer.payload)) std::abort();
    MemorySource back(out.bytes);
    AnswerFrame a;
    auto read = read_answer(back, a);
    // What the core writes is JSON its host can read.
    if (!decode(json)) std::abort();
    if (!read || *read != Next::Frame || a.json != json || a.payload != answer.payload) std::abort();
  }
  return 0;
}
