#include "core_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktop {

namespace {

sim::Unexpected sys_fail(std::string_view what) {
  return sim::err("{}: {}", what, std::strerror(errno));
}

// A source over a pipe's reading end.
class FdSource final : public Source {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) override {
    for (;;) {
      const ssize_t n = ::read(fd_, out.data(), out.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) return sys_fail("reading the core's answers");
    }
  }

 private:
  int fd_;
};

sim::Status write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return sys_fail("writing to the core");
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Spawns `path` with its standard input and output (and, when `err` is given, its
// standard error) on new pipes; the ends kept here are returned through the arguments.
sim::Result<pid_t> spawn(const std::string& path, int& to, int& from, int* err) {
  // A core that dies must not take its parent with it through a write to a closed pipe.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], er[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0) return sys_fail("making a pipe");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return sys_fail("making a pipe");
  }
  if (err && ::pipe2(er, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    return sys_fail("making a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (err) posix_spawn_file_actions_adddup2(&actions, er[1], 2);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  if (err) ::close(er[1]);
  if (rc != 0) {
    ::close(in[1]);
    ::close(out[0]);
    if (err) ::close(er[0]);
    errno = rc;
    return sys_fail("starting " + path);
  }
  to = in[1];
  from = out[0];
  if (err) *err = er[0];
  return pid;
}

sim::Result<int> wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return sys_fail("waiting for the core");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

sim::Result<CoreProcess> CoreProcess::start(const std::string& path) {
  int to = -1, from = -1;
  SIM_TRY(pid_t pid, spawn(path, to, from, nullptr));
  return CoreProcess(pid, to, from);
}

CoreProcess::CoreProcess(CoreProcess&& o) noexcept : pid_(o.pid_), to_(o.to_), from_(o.from_) {
  o.pid_ = -1;
  o.to_ = -1;
  o.from_ = -1;
}

CoreProcess::~CoreProcess() {
  if (pid_ >= 0) (void)finish();
}

sim::Status CoreProcess::send(std::span<const std::uint8_t> bytes) { return write_all(to_, bytes); }

sim::Result<AnswerFrame> CoreProcess::answer() {
  FdSource in(from_);
  AnswerFrame a;
  SIM_TRY(Next next, read_answer(in, a));
  if (next == Next::End) return sim::err_text("the core ended without answering");
  return a;
}

sim::Result<AnswerFrame> CoreProcess::ask(std::string_view json,
                                          std::span<const std::uint8_t> payload) {
  SIM_CHECK(send(request_frame(json, payload)));
  return answer();
}

void CoreProcess::close_answers() { close_fd(from_); }

sim::Result<int> CoreProcess::finish() {
  close_fd(to_);
  close_fd(from_);
  if (pid_ < 0) return sim::err_text("the core was not running");
  const pid_t pid = pid_;
  pid_ = -1;
  return wait_for(pid);
}

sim::Result<Finished> run_once(const std::string& path, std::span<const std::uint8_t> input) {
  int to = -1, from = -1, err = -1;
  SIM_TRY(pid_t pid, spawn(path, to, from, &err));
  Finished done;
  std::vector<std::uint8_t> chunk(std::size_t{64} << 10);
  if (input.empty()) close_fd(to);
  else ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) | O_NONBLOCK);
  // Input and both outputs at once: a core that answers while it is still being fed must
  // not block on a full pipe.
  while (from >= 0 || err >= 0) {
    pollfd fds[3];
    nfds_t n = 0;
    if (to >= 0) fds[n++] = {to, POLLOUT, 0};
    if (from >= 0) fds[n++] = {from, POLLIN, 0};
    if (err >= 0) fds[n++] = {err, POLLIN, 0};
    if (::poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (nfds_t i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == to) {
        const ssize_t w = ::write(to, input.data(), input.size());
        if (w < 0 && errno != EINTR && errno != EAGAIN) {
          close_fd(to);  // the core stopped reading: what it says next tells why
        } else if (w > 0) {
          input = input.subspan(static_cast<std::size_t>(w));
          if (input.empty()) close_fd(to);
  else ::fcntl(to, F_SETFL, ::fcntl(to, F_GETFL) | O_NONBLOCK);
        }
        continue;
      }
      const ssize_t r = ::read(fds[i].fd, chunk.data(), chunk.size());
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        close_fd(fds[i].fd == from ? from : err);
        continue;
      }
      if (fds[i].fd == from) {
        done.out.insert(done.out.end(), chunk.begin(), chunk.begin() + r);
      } else {
        done.err.append(reinterpret_cast<const char*>(chunk.data()), static_cast<std::size_t>(r));
      }
    }
  }
  close_fd(to);
  SIM_TRY(done.status, wait_for(pid));
  return done;
}

}  // namespace desktop
