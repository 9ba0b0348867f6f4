#pragma once
// Province phases: work done for every province of the realm, heavy enough to spread over
// worker threads. The calling thread prepares each province's record (`issue`), workers
// compute on their own contiguous chunk of records (`trade`, `trade_after`), and the calling
// thread applies the results in province order (`between`, `settle`), so the thread count
// never changes a result.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::phase {

inline constexpr std::string_view kPanicked = "a province phase's thread panicked";
inline constexpr std::string_view kDeferredLost = "the phase's deferred work";

// Runs `op` for provinces 0 to n − 1: on the calling thread when n or `threads` is below 2,
// else in chunks of ceil(n / threads) contiguous provinces, one scoped worker per chunk. Each
// chunk stops at its first failure; every worker is joined, and the failure of the lowest
// failing chunk is returned. A worker that throws fails its chunk with `kPanicked`.
Status for_provinces(std::size_t n, std::uint64_t threads,
                     const std::function<Status(std::uint32_t)>& op);

// One phase operation over all province records; `op` receives the phase's shared inputs, the
// world and the state (all only read meanwhile), the province's index and its own record.
template <class Shared, class Rec, class Op>
Status trade(const Shared& shared, const world::World& world, const state::State& state,
             std::span<Rec> records, std::uint64_t threads, Op&& op) {
  return for_provinces(records.size(), threads, [&](std::uint32_t i) -> Status {
    return op(shared, world, state, i, records[i]);
  });
}

// Work a phase's settle step leaves for after the last province, taking the world, the state
// and the derived caches.
using Action = std::function<Status(const world::World&, state::State&, derived::Derived&)>;

// The deferred actions of a phase, behind a lock. Only settle appends, holding the lock for
// the whole of one province, so the list is in province order. The list is lost when a
// holder of the lock is unwound by an exception.
class Deferred {
 public:
  class Guard {
   public:
    void push(Action action) { owner_->list_.push_back(std::move(action)); }
    ~Guard();
    Guard(Guard&&) = delete;

   private:
    friend class Deferred;
    explicit Guard(Deferred& owner);
    Deferred* owner_;
    std::unique_lock<std::mutex> lock_;
    int unwinding_;
  };

  // Fails with `kDeferredLost` once the list is lost.
  Result<std::unique_ptr<Guard>> lock();
  // The list in its order, leaving it empty; fails with `kDeferredLost` once lost.
  Result<std::vector<Action>> take();

 private:
  std::mutex mutex_;
  bool lost_ = false;
  std::vector<Action> list_;
};

// A phase: its shared inputs and these operations, each giving success or a message. Only
// `trade` and `settle` are required; `issue`, `between` and `trade_after` are run when the
// phase has them.
//   issue(world, state, derived, i, record)        calling thread, province order
//   trade(world, const state, i, record) const     worker threads
//   between(world, state, derived, i, record)      calling thread, province order
//   trade_after(world, const state, i, record) const  worker threads
//   settle(world, state, derived, i, record&&)     calling thread, province order
// A phase with a member `Deferred deferred` has its actions run after the last settle.
template <class P>
concept ProvincePhase =
    std::default_initializable<typename P::Record> &&
    requires(const P& cp, P& p, const world::World& w, const state::State& cs, state::State& s,
             derived::Derived& d, std::uint32_t i, typename P::Record& r) {
      { cp.trade(w, cs, i, r) } -> std::same_as<Status>;
      { p.settle(w, s, d, i, std::move(r)) } -> std::same_as<Status>;
    };

// Runs a phase over `provinces` fresh records on up to `threads` workers (the derived caches'
// count): issue, trade, between, trade after, settle, then the deferred actions. The first
// failure ends it.
template <ProvincePhase P>
Status run(P& phase, const world::World& world, state::State& state, derived::Derived& derived,
           std::size_t provinces, std::uint64_t threads) {
  using Rec = typename P::Record;
  std::vector<Rec> records(provinces);
  const std::span<Rec> all(records);
  const auto each = [&](auto&& step) -> Status {
    for (std::size_t i = 0; i < provinces; ++i)
      SIM_CHECK(step(static_cast<std::uint32_t>(i), records[i]));
    return {};
  };
  if constexpr (requires(std::uint32_t i, Rec& r) { phase.issue(world, state, derived, i, r); })
    SIM_CHECK(each([&](std::uint32_t i, Rec& r) { return phase.issue(world, state, derived, i, r); }));
  SIM_CHECK(trade(phase, world, state, all, threads,
                  [](const P& p, const world::World& w, const state::State& s, std::uint32_t i,
                     Rec& r) { return p.trade(w, s, i, r); }));
  if constexpr (requires(std::uint32_t i, Rec& r) { phase.between(world, state, derived, i, r); })
    SIM_CHECK(
        each([&](std::uint32_t i, Rec& r) { return phase.between(world, state, derived, i, r); }));
  if constexpr (requires(const P& p, std::uint32_t i, Rec& r) { p.trade_after(world, state, i, r); })
    SIM_CHECK(trade(phase, world, state, all, threads,
                    [](const P& p, const world::World& w, const state::State& s, std::uint32_t i,
                       Rec& r) { return p.trade_after(w, s, i, r); }));
  SIM_CHECK(each(
      [&](std::uint32_t i, Rec& r) { return phase.settle(world, state, derived, i, std::move(r)); }));
  if constexpr (requires { phase.deferred; }) {
    SIM_TRY(std::vector<Action> actions, phase.deferred.take());
    for (const Action& action : actions) SIM_CHECK(action(world, state, derived));
  }
  return {};
}

}  // namespace sim::phase
