#pragma once
// A desktop core process started as a child with pipes on its standard input and output,
// for the programs that speak its frames: the command-line client, the tests and the
// benchmark.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "core/result.hpp"
#include "frames.hpp"

namespace desktop {

// A running core: requests go in, one answer comes back for each.
class CoreProcess {
 public:
  // Starts the program at `path` with no arguments; its standard error is this process's.
  static sim::Result<CoreProcess> start(const std::string& path);
  CoreProcess(CoreProcess&& other) noexcept;
  CoreProcess& operator=(CoreProcess&&) = delete;
  CoreProcess(const CoreProcess&) = delete;
  ~CoreProcess();

  // Sends one request frame and reads its answer.
  sim::Result<AnswerFrame> ask(std::string_view json, std::span<const std::uint8_t> payload = {});
  // Sends bytes as they stand (for frames that are not well formed).
  sim::Status send(std::span<const std::uint8_t> bytes);
  sim::Result<AnswerFrame> answer();
  // Stops reading the core's answers, as a host that went away would.
  void close_answers();
  // Closes the core's input and waits for it: its exit status, or -1 when it was ended by
  // a signal.
  sim::Result<int> finish();

 private:
  CoreProcess(pid_t pid, int in, int out) : pid_(pid), to_(in), from_(out) {}
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
};

// What a core did with a whole input: its exit status (-1: ended by a signal) and all it
// wrote to standard output and standard error.
struct Finished {
  int status = 0;
  std::vector<std::uint8_t> out;
  std::string err;
};

// Starts the core, writes all of `input` while reading its output, closes its input and
// waits for it to end.
sim::Result<Finished> run_once(const std::string& path, std::span<const std::uint8_t> input);

}  // namespace desktop
