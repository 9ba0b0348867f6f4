#include "phase.hpp"

#include <exception>
#include <limits>
#include <system_error>
#include <thread>

namespace sim::phase {

Status for_provinces(std::size_t n, std::uint64_t threads,
                     const std::function<Status(std::uint32_t)>& op) {
  if (n > std::numeric_limits<std::uint32_t>::max()) fatal("provinces are counted in 32 bits");
  if (n < 2 || threads < 2) {
    for (std::size_t i = 0; i < n; ++i) SIM_CHECK(op(static_cast<std::uint32_t>(i)));
    return {};
  }
  const std::size_t t = threads < n ? static_cast<std::size_t>(threads) : n;
  const std::size_t size = (n + t - 1) / t;
  const std::size_t chunks = (n + size - 1) / size;
  std::vector<Status> results(chunks);
  std::vector<std::thread> workers;
  workers.reserve(chunks);
  for (std::size_t k = 0; k < chunks; ++k) {
    const std::size_t from = k * size;
    const std::size_t to = std::min(n, from + size);
    try {
      workers.emplace_back([&op, &result = results[k], from, to] {
        try {
          for (std::size_t i = from; i < to; ++i) {
            Status r = op(static_cast<std::uint32_t>(i));
            if (!r) {
              result = std::move(r);
              return;
            }
          }
        } catch (...) {
          result = err_text(std::string(kPanicked));
        }
      });
    } catch (const std::system_error&) {
      fatal("a province phase could not start a worker thread");
    }
  }
  for (std::thread& w : workers) w.join();
  for (Status& r : results)
    if (!r) return std::move(r);
  return {};
}

Deferred::Guard::Guard(Deferred& owner)
    : owner_(&owner), lock_(owner.mutex_), unwinding_(std::uncaught_exceptions()) {}

Deferred::Guard::~Guard() {
  if (std::uncaught_exceptions() > unwinding_) owner_->lost_ = true;
}

Result<std::unique_ptr<Deferred::Guard>> Deferred::lock() {
  auto guard = std::unique_ptr<Guard>(new Guard(*this));
  if (lost_) return err_text(std::string(kDeferredLost));
  return guard;
}

Result<std::vector<Action>> Deferred::take() {
  std::lock_guard hold(mutex_);
  if (lost_) return err_text(std::string(kDeferredLost));
  return std::exchange(list_, {});
}

}  // namespace sim::phase
