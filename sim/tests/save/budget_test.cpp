// The memory the save reader takes: a forged list is refused before it is allocated, real
// saves decode well within their budget and take no more than they are charged, and
// inflating never holds an old buffer beside a new one. The heap is watched by replacing
// the global allocation functions of this test program; they count only while a test
// asks them to.
#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "day.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "../sample_world.hpp"
#include "save.hpp"
#include "save/codec.hpp"
#include "save/slots.hpp"
#include "state/open.hpp"

namespace t_save_budget {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void note(std::int64_t delta) {
  const std::int64_t now = live.fetch_add(delta, std::memory_order_relaxed) + delta;
  std::int64_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

}  // namespace t_save_budget

#if defined(__SANITIZE_ADDRESS__)
#define T_SAVE_BUDGET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T_SAVE_BUDGET_ASAN 1
#endif
#endif

#ifdef T_SAVE_BUDGET_ASAN
// The address sanitizer owns the allocation functions: its allocator reports every block
// through hooks instead, so its own checks of new and delete stay whole.
#include <sanitizer/allocator_interface.h>

namespace t_save_budget {
void on_malloc(const volatile void*, std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) note(static_cast<std::int64_t>(n));
}
void on_free(const volatile void* p) {
  if (p && counting.load(std::memory_order_relaxed))
    note(-static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(p))));
}
void watch_heap() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
  (void)installed;
}
}  // namespace t_save_budget
#else
// Every replaceable form that the library's own delete would otherwise pair with another
// allocator is replaced, so blocks are counted the same way in and out.
namespace t_save_budget {
void* counted_alloc(std::size_t n) noexcept {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p && counting.load(std::memory_order_relaxed))
    note(static_cast<std::int64_t>(malloc_usable_size(p)));
  return p;
}
void counted_free(void* p) noexcept {
  if (p && counting.load(std::memory_order_relaxed))
    note(-static_cast<std::int64_t>(malloc_usable_size(p)));
  std::free(p);
}
void watch_heap() {}
}  // namespace t_save_budget

void* operator new(std::size_t n) {
  if (void* p = t_save_budget::counted_alloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = t_save_budget::counted_alloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return t_save_budget::counted_alloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return t_save_budget::counted_alloc(n); }
void operator delete(void* p) noexcept { t_save_budget::counted_free(p); }
void operator delete[](void* p) noexcept { t_save_budget::counted_free(p); }
void operator delete(void* p, std::size_t) noexcept { t_save_budget::counted_free(p); }
void operator delete[](void* p, std::size_t) noexcept { t_save_budget::counted_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { t_save_budget::counted_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { t_save_budget::counted_free(p); }
#endif

namespace t_save_budget {

using Bytes = std::vector<std::uint8_t>;
using sim::save::Reader;

// The most the heap held beyond what it held when the watch began.
class HeapWatch {
 public:
  HeapWatch() {
    watch_heap();
    live = 0;
    peak = 0;
    counting = true;
  }
  ~HeapWatch() { counting = false; }
  std::int64_t peak_bytes() const { return peak.load(); }
};

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

// A list of `n` entries each encoded as `entry`.
Bytes list_of(std::uint64_t n, const Bytes& entry) {
  sim::save::Writer w;
  w.varint(n);
  for (std::uint64_t i = 0; i < n; ++i) w.raw(entry);
  return std::move(w.out);
}

using Big = std::array<std::int64_t, 16>;  // 128 bytes in memory

template <class T>
std::string decode_error(const Bytes& payload, std::int64_t& heap) {
  HeapWatch watch;
  auto r = sim::save::decode<T>(payload);
  heap = watch.peak_bytes();
  return r ? std::string("(read)") : r.error().message;
}

// The budget's memory per payload byte.
double per_byte() {
  const std::size_t n = std::size_t{1} << 30;
  return static_cast<double>(sim::save::memory_budget(n) - sim::save::memory_budget(0)) /
         static_cast<double>(n);
}

std::string too_big(std::uint64_t n, std::size_t payload) {
  return "a list of " + std::to_string(n) + " entries needs more memory than a save of " +
         std::to_string(payload) + " bytes may take";
}

// Entries that cost a byte or two in the payload and far more in memory.
TEST(Budget, ForgedListsAreRefusedBeforeTheyAreAllocated) {
  const std::uint64_t n = 200000;
  std::int64_t heap = 0;

  Bytes absent = list_of(n, {0});
  EXPECT_EQ(decode_error<std::vector<std::optional<Big>>>(absent, heap), too_big(n, absent.size()));
  EXPECT_LT(heap, kMiB);

  Bytes keyed = list_of(n, {0, 0});
  EXPECT_EQ((decode_error<std::map<std::uint32_t, std::optional<Big>>>(keyed, heap)),
            too_big(n, keyed.size()));
  EXPECT_LT(heap, kMiB);

  // Each inner list is charged as it comes: the outer one fits, the inner ones run out.
  Bytes nested = list_of(20000, list_of(20, {0}));
  std::string e = decode_error<std::vector<std::vector<std::optional<Big>>>>(nested, heap);
  EXPECT_EQ(e, too_big(20, nested.size()));
  EXPECT_LT(heap, 2 * static_cast<std::int64_t>(sim::save::memory_budget(nested.size())));

  // An empty text takes no memory of its own but a whole string object in its list.
  Bytes texts = list_of(4 * n, {0});
  EXPECT_EQ(decode_error<std::vector<std::string>>(texts, heap), too_big(4 * n, texts.size()));
  EXPECT_LT(heap, kMiB);

  using Huge = std::array<std::int64_t, std::size_t{1} << 18>;  // 2 MiB
  EXPECT_EQ(decode_error<std::unique_ptr<Huge>>(Bytes{1}, heap), too_big(1, 1));
  EXPECT_LT(heap, kMiB);

  // A day-slot table whose coded bytes could describe ten slots of 100000 values each
  // (4 MB) is charged before it is laid out.
  sim::save::Writer slots;
  sim::save::put(slots, std::vector<std::int32_t>(10, 0));
  slots.varint(1);       // width
  slots.varint(100000);  // values
  slots.varint(1);       // fields
  sim::save::put(slots, Bytes(1000, 0));
  EXPECT_EQ(decode_error<sim::save::DaySlots>(slots.out, heap), too_big(10, slots.out.size()));
  EXPECT_LT(heap, kMiB);

  // The same lists at a size the budget holds are read, each reserved once.
  Bytes few = list_of(1000, {0});
  EXPECT_EQ(decode_error<std::vector<std::optional<Big>>>(few, heap), "(read)");
  EXPECT_LT(heap, 1000 * static_cast<std::int64_t>(sizeof(std::optional<Big>)) + 4096);
}

struct Pairing {
  double x = 0;
  std::uint32_t y = 0;
  std::array<std::int64_t, 3> z{};
  SIM_FIELDS(x, y, z)
};

TEST(Budget, ListsAreBoundedByTheLeastSizeOfTheirEntries) {
  std::int64_t heap = 0;
  Bytes doubles = list_of(1000, {});
  doubles.resize(doubles.size() + 7999, 0);
  EXPECT_EQ(decode_error<std::vector<double>>(doubles, heap),
            "a list of 1000 entries of at least 8 bytes is longer than the 7999 bytes left");
  doubles.push_back(0);
  EXPECT_EQ(decode_error<std::vector<double>>(doubles, heap), "(read)");

  Bytes records = list_of(100, {});
  records.resize(records.size() + 1199, 0);
  EXPECT_EQ(decode_error<std::vector<Pairing>>(records, heap),
            "a list of 100 entries of at least 12 bytes is longer than the 1199 bytes left");
  Bytes keyed = list_of(100, {});
  keyed.resize(keyed.size() + 899, 0);
  EXPECT_EQ((decode_error<std::map<double, std::uint8_t>>(keyed, heap)),
            "a list of 100 entries of at least 9 bytes is longer than the 899 bytes left");
  EXPECT_EQ(sim::save::least_size<Pairing>(), 12u);
}

struct Game {
  sim::state::State state;
  sim::derived::Derived derived;
};

Game sample_game(int days) {
  const auto& world = sim::testing::sample_world();
  auto opened = sim::state::open_mission(world, 4242, {}, std::nullopt);
  if (!opened) ADD_FAILURE() << opened.error().message;
  Game g{std::move(*opened), {}};
  g.derived = sim::derived::Derived::rebuild(world, g.state);
  for (int i = 0; i < days * 12 + 5; ++i) {
    auto r = sim::day::tick(world, g.state, g.derived);
    if (!r) {
      ADD_FAILURE() << r.error().message;
      break;
    }
  }
  return g;
}

// A state of a million holder rows and a large market grid, as the benchmarks build.
sim::state::State large_state() {
  sim::state::State s = sim::state::State::make(sim::testing::sample_world(), 3);
  for (std::uint32_t i = 0; i < 1'000'000; ++i) {
    auto h = s.holders.push(sim::holders::HolderKind::Agent, sim::ids::Area{0}, std::nullopt, i);
    s.holders.coin[h.v] = static_cast<std::int64_t>((i * 2654435761u) % 5'000'000) - 1000;
  }
  s.markets = sim::market::Markets::make(300, 400);
  for (std::size_t i = 0; i < s.markets.stock.size(); ++i)
    s.markets.stock[i] = static_cast<std::int64_t>((i * 40503u) % 1'000'000'000);
  return s;
}

// Real saves take a fraction of their budget, and no more memory than they are charged.
TEST(Budget, RealSavesDecodeWellWithinTheirBudget) {
  struct Case {
    const char* what;
    sim::state::State state;
    std::optional<sim::day::carry::Carry> carry;
  };
  std::vector<Case> cases;
  for (int days : {0, 40}) {
    Game g = sample_game(days);
    auto carry = sim::day::carry::take(g.state, g.derived);
    cases.push_back({days == 0 ? "a new game" : "a game of 40 days", std::move(g.state),
                     std::move(carry)});
  }
  cases.push_back({"a million holder rows", large_state(), std::nullopt});
  for (const Case& c : cases) {
    sim::save::Writer w;
    sim::save::put(w, c.state);
    sim::save::put(w, c.carry);
    const Bytes payload = std::move(w.out);
    sim::state::State back;
    std::optional<sim::day::carry::Carry> carry;
    Reader r(payload);
    std::int64_t heap = 0;
    {
      HeapWatch watch;
      sim::save::get(r, back);
      sim::save::get(r, carry);
      heap = watch.peak_bytes();
    }
    ASSERT_FALSE(r.failed()) << c.what << ": " << r.error();
    EXPECT_EQ(back, c.state) << c.what;
    const double charged = static_cast<double>(r.charged()) / static_cast<double>(payload.size());
    const double taken = static_cast<double>(heap) / static_cast<double>(payload.size());
    std::printf("%s: %zu payload bytes, %.2f charged and %.2f taken per byte\n", c.what,
                payload.size(), charged, taken);
    EXPECT_LT(charged, per_byte() / 2) << c.what;
    EXPECT_LE(heap, static_cast<std::int64_t>(r.charged()) + 64 * 1024) << c.what;
  }
}

// A stream of zeros that inflates past the cap, and one that inflates to it exactly.
TEST(Budget, InflatingHoldsOneBufferUpToTheCap) {
  const std::size_t cap = std::size_t{8} << 20;
  for (std::size_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{1} << 20}) {
    auto body = sim::save::deflate(Bytes(cap + extra, 0));
    ASSERT_TRUE(body);
    std::int64_t heap = 0;
    std::optional<std::size_t> size;
    {
      HeapWatch watch;
      auto out = sim::save::inflate(*body, cap);
      if (out) size = out->size();
      heap = watch.peak_bytes();
    }
    EXPECT_EQ(size, extra == 0 ? std::optional(cap) : std::nullopt) << extra;
    EXPECT_LE(heap, static_cast<std::int64_t>(cap) + kMiB) << extra;
  }
  // A stream beyond the first reservation moves once into the whole one.
  const std::size_t big = std::size_t{80} << 20, high = std::size_t{96} << 20;
  auto body = sim::save::deflate(Bytes(big, 0));
  ASSERT_TRUE(body);
  std::int64_t heap = 0;
  {
    HeapWatch watch;
    auto out = sim::save::inflate(*body, high);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), big);
    heap = watch.peak_bytes();
  }
  EXPECT_LE(heap, static_cast<std::int64_t>(high) + 64 * kMiB);
}

}  // namespace t_save_budget
