#include "world/paths.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <fmt/format.h>

#include "core/num.hpp"
#include "settings/engine.hpp"

namespace sim::world::paths {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = 1e-9;

// A float's place in the total order of floats (-NaN < -inf < ... < -0 < +0 < ... <
// +inf < NaN), as a signed integer.
inline std::int64_t order_key(double x) {
  const auto i = std::bit_cast<std::int64_t>(x);
  return i ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(i >> 63) >> 1);
}

// Runs f(begin, end) over fixed contiguous chunks of [0, n), one chunk per thread; the
// calling thread takes the first chunk. Every chunk writes only its own rows.
template <class F>
void run_chunks(std::size_t n, unsigned threads, const F& f) {
  std::size_t t = std::max<std::size_t>(1, threads);
  t = std::min(t, std::max<std::size_t>(1, n));
  if (t == 1) {
    f(std::size_t{0}, n);
    return;
  }
  const std::size_t chunk = (n + t - 1) / t;
  std::vector<std::thread> workers;
  workers.reserve(t - 1);
  for (std::size_t i = 1; i < t; ++i) {
    const std::size_t b = std::min(n, i * chunk), e = std::min(n, (i + 1) * chunk);
    workers.emplace_back([&f, b, e] { f(b, e); });
  }
  f(std::size_t{0}, std::min(n, chunk));
  for (std::thread& w : workers) w.join();
}

// Each place's links in link order, optionally only those a mask may use, as the
// searches read them: for each link the place it leads to, its route, and the route's
// figures in the direction travelled. Kept column by column so that a search reads
// only what it uses.
struct Graph {
  std::size_t grid = 0;
  std::size_t realm = 0;
  std::vector<std::uint32_t> starts;
  std::vector<std::uint32_t> to;
  std::vector<std::uint32_t> edge;
  std::vector<double> laden;
  std::vector<double> light;
  std::vector<double> freight;
  std::vector<double> hazard;
};

Graph make_graph(std::size_t grid, std::size_t realm, std::span<const Route> routes,
                 std::span<const std::uint32_t> starts, std::span<const Adj> links, std::uint8_t mask) {
  if (starts.size() != grid + 1) fatal("path tables: one link start per grid place, and one more");
  if (realm > grid) fatal("path tables: more realm markets than grid places");
  Graph g;
  g.grid = grid;
  g.realm = realm;
  g.starts.reserve(grid + 1);
  g.starts.push_back(0);
  for (std::size_t u = 0; u < grid; ++u) {
    for (std::uint32_t l = starts[u]; l < starts[u + 1]; ++l) {
      const Adj& adj = links[l];
      if (adj.edge >= routes.size() || adj.to.i() >= grid)
        fatal("path tables: a link to a route or place outside the grid");
      const Route& r = routes[adj.edge];
      if (mask && !(r.mask & mask)) continue;
      const std::size_t lane = r.lane_from(ids::Mkt{static_cast<std::uint16_t>(u)});
      g.to.push_back(adj.to.v);
      g.edge.push_back(adj.edge);
      g.laden.push_back(r.laden_days[lane]);
      g.light.push_back(r.light_days[lane]);
      g.freight.push_back(r.freight[lane]);
      g.hazard.push_back(r.hazard);
    }
    g.starts.push_back(static_cast<std::uint32_t>(g.to.size()));
  }
  return g;
}

// The places reached but not yet left, smallest keys first, then the smallest place.
// Each place is in it at most once, under its current keys; that takes out the same
// places in the same order as a queue of every improvement with stale entries skipped.
class Frontier {
 public:
  explicit Frontier(std::size_t grid) : pos_(grid, kOut) { heap_.reserve(grid); }
  bool empty() const { return heap_.empty(); }
  void clear() {
    for (const Entry& e : heap_) pos_[e.place] = kOut;
    heap_.clear();
  }
  // Inserts the place or moves it up to its new, smaller keys.
  void set(std::uint32_t place, std::int64_t k1, std::int64_t k2) {
    std::uint32_t i = pos_[place];
    if (i == kOut) {
      i = static_cast<std::uint32_t>(heap_.size());
      heap_.emplace_back();
    }
    up(i, Entry{k1, k2, place});
  }
  std::uint32_t pop() {
    const std::uint32_t top = heap_[0].place;
    pos_[top] = kOut;
    const Entry last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) down(0, last);
    return top;
  }

 private:
  static constexpr std::uint32_t kOut = 0xFFFFFFFFu;
  struct Entry {
    std::int64_t k1;
    std::int64_t k2;
    std::uint32_t place;
    bool operator<(const Entry& o) const {
      if (k1 != o.k1) return k1 < o.k1;
      if (k2 != o.k2) return k2 < o.k2;
      return place < o.place;
    }
  };
  void up(std::uint32_t i, const Entry& e) {
    while (i > 0) {
      const std::uint32_t parent = (i - 1) / 2;
      if (!(e < heap_[parent])) break;
      heap_[i] = heap_[parent];
      pos_[heap_[i].place] = i;
      i = parent;
    }
    heap_[i] = e;
    pos_[e.place] = i;
  }
  void down(std::uint32_t i, const Entry& e) {
    const auto n = static_cast<std::uint32_t>(heap_.size());
    for (;;) {
      std::uint32_t c = 2 * i + 1;
      if (c >= n) break;
      if (c + 1 < n && heap_[c + 1] < heap_[c]) ++c;
      if (!(heap_[c] < e)) break;
      heap_[i] = heap_[c];
      pos_[heap_[i].place] = i;
      i = c;
    }
    heap_[i] = e;
    pos_[e.place] = i;
  }
  std::vector<std::uint32_t> pos_;
  std::vector<Entry> heap_;
};

struct Scratch {
  std::vector<std::uint8_t> visited;
  Frontier frontier;
  std::vector<std::uint32_t> order;  // places in the order the last search left them
  explicit Scratch(std::size_t grid) : visited(grid), frontier(grid) { order.reserve(grid); }
};

// One row of a table being filled: the ways from one source.
struct Row {
  double* days;
  double* freight;
  std::uint32_t* first;
  double* risk;          // null outside laden tables
  std::uint16_t* legs;   // null outside laden tables
};

// Best ways from `src` over the links of `g` (already cut to one mask): by freight
// then days, or by days alone (an improvement must exceed 1e-9 days). Places abroad
// end ways but are not passed through.
enum class Search : std::uint8_t {
  Cheapest,  // laden, by freight then days, with risk and realm legs
  Light,     // light, by days
  Fastest,   // laden, by days; its freight is not kept
};

// Best ways from `src` over the links of `g` (already cut to one mask). By days, an
// improvement must exceed 1e-9 days. Places abroad end ways but are not passed through.
template <Search kKind>
void search(const Graph& g, std::size_t src, Row row, Scratch& sc) {
  constexpr bool kByFreight = kKind == Search::Cheapest;
  constexpr bool kFreight = kKind != Search::Fastest;
  const std::size_t n = g.grid;
  std::fill_n(row.days, n, kInf);
  if constexpr (kFreight) std::fill_n(row.freight, n, kInf);
  std::fill_n(row.first, n, kNoRoute);
  if constexpr (kByFreight) {
    std::fill_n(row.risk, n, kInf);
    std::fill_n(row.legs, n, std::uint16_t{0});
  }
  std::fill(sc.visited.begin(), sc.visited.end(), std::uint8_t{0});
  Frontier& q = sc.frontier;
  q.clear();
  sc.order.clear();
  row.days[src] = 0;
  if constexpr (kFreight) row.freight[src] = 0;
  if constexpr (kByFreight) row.risk[src] = 0;
  const std::int64_t zero = order_key(0.0);
  q.set(static_cast<std::uint32_t>(src), zero, zero);
  const double* step_days = kKind == Search::Light ? g.light.data() : g.laden.data();
  while (!q.empty()) {
    const std::uint32_t u = q.pop();
    sc.visited[u] = 1;
    sc.order.push_back(u);
    if (u >= g.realm && u != src) continue;
    const double du = row.days[u];
    const double fu = kFreight ? row.freight[u] : 0.0;
    const std::uint32_t first_u = row.first[u];
    for (std::uint32_t l = g.starts[u], end = g.starts[u + 1]; l < end; ++l) {
      const double d = step_days[l];
      const double nd = du + d;
      const std::uint32_t v = g.to[l];
      std::int64_t k1, k2;
      double nf = 0;
      if constexpr (kByFreight) {
        nf = fu + g.freight[l];
        k1 = order_key(nf);
        const std::int64_t kf = order_key(row.freight[v]);
        if (k1 > kf) continue;
        k2 = order_key(nd);
        if (k1 == kf && k2 >= order_key(row.days[v])) continue;
      } else {
        if (!(nd < row.days[v] - kEps)) continue;
        if constexpr (kFreight) nf = fu + g.freight[l];
        k1 = order_key(nd);
        k2 = zero;
      }
      row.days[v] = nd;
      if constexpr (kFreight) row.freight[v] = nf;
      row.first[v] = u == src ? g.edge[l] : first_u;
      if constexpr (kByFreight) {
        row.risk[v] = row.risk[u] + d * g.hazard[l];
        const unsigned legs = row.legs[u] + (u < g.realm ? 1u : 0u);
        row.legs[v] = static_cast<std::uint16_t>(std::min(legs, 0xFFFFu));
      }
      if (!sc.visited[v]) q.set(v, k1, k2);
    }
  }
}

// Stops the process with the invariant's text.
[[noreturn]] void bad_mask(unsigned mask) {
  const std::string text = fmt::format("a transport mask is 1\u201315: {}", mask);
  fatal(text.c_str());
}

// Where the G×G columns of one Paths are placed in its storage block.
class Carver {
 public:
  explicit Carver(std::byte* base) : base_(base) {}
  template <class T>
  T* take(std::size_t n) {
    at_ = (at_ + 63) / 64 * 64;
    // A carver that only measures has no block, and no pointer may be formed past null.
    T* p = base_ ? reinterpret_cast<T*>(base_ + at_) : nullptr;
    at_ += n * sizeof(T);
    return p;
  }
  std::size_t used() const { return at_; }

 private:
  std::byte* base_;
  std::size_t at_ = 0;
};

// One block of `bytes`, in whole large pages and marked for them where the system
// backs memory with large pages on request.
std::shared_ptr<std::byte> storage_block(std::size_t bytes) {
  if (bytes == 0) return {};
  constexpr std::size_t kLarge = std::size_t{2} << 20;
  const std::size_t size = (bytes + kLarge - 1) / kLarge * kLarge;
  void* block = std::aligned_alloc(kLarge, size);
  if (!block) fatal("path tables: out of memory");
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  madvise(block, size, MADV_HUGEPAGE);
#endif
  return std::shared_ptr<std::byte>(static_cast<std::byte*>(block), [](std::byte* q) { std::free(q); });
}

// The writable columns of one slot.
struct SlotColumns {
  double* laden_days;
  double* laden_freight;
  double* risk;
  double* light_days;
  double* light_freight;
  double* fast_days;
  std::uint32_t* laden_first;
  std::uint32_t* light_first;
  std::uint32_t* fast_first;
  std::uint16_t* legs;
};

std::array<SlotColumns, kSlots> carve(Carver& c, std::size_t cells) {
  std::array<SlotColumns, kSlots> out{};
  for (SlotColumns& s : out) {
    s.laden_days = c.take<double>(cells);
    s.laden_freight = c.take<double>(cells);
    s.risk = c.take<double>(cells);
    s.light_days = c.take<double>(cells);
    s.light_freight = c.take<double>(cells);
    s.fast_days = c.take<double>(cells);
    s.laden_first = c.take<std::uint32_t>(cells);
    s.light_first = c.take<std::uint32_t>(cells);
    s.fast_first = c.take<std::uint32_t>(cells);
    s.legs = c.take<std::uint16_t>(cells);
  }
  return out;
}

// The list of place i: realm markets j != i with a finite value (i, j), by value in
// the total order of floats, then by index; places abroad get none. `hint`, when
// given, is an order of places that is usually already right (the order in which a
// search by these values left them), which saves the sort.
void nearest_row(const double* row, std::size_t i, std::size_t realm, const std::vector<std::uint32_t>* hint,
                 std::vector<std::pair<std::int64_t, std::uint32_t>>& cand, std::vector<std::uint32_t>& counts,
                 std::vector<ids::Mkt>& items) {
  cand.clear();
  if (i < realm) {
    auto consider = [&](std::size_t j) {
      if (j < realm && j != i && std::isfinite(row[j])) cand.emplace_back(order_key(row[j]), static_cast<std::uint32_t>(j));
    };
    if (hint) {
      for (std::uint32_t j : *hint) consider(j);
      if (!std::is_sorted(cand.begin(), cand.end())) std::sort(cand.begin(), cand.end());
    } else {
      for (std::size_t j = 0; j < realm; ++j) consider(j);
      std::sort(cand.begin(), cand.end());
    }
    for (const auto& [k, j] : cand) items.push_back(ids::Mkt{static_cast<std::uint16_t>(j)});
  }
  counts.push_back(static_cast<std::uint32_t>(cand.size()));
}

// Alternative bytes of target t: 1 at every place whose cheapest laden way to t is
// left by the fastest laden way somewhere along it, found by walking first routes.
void alternative_column(const std::uint32_t* cheap_first, const std::uint32_t* fast_first,
                        std::span<const Route> routes, std::size_t grid, std::size_t t, std::uint8_t* alt,
                        std::vector<std::uint8_t>& done, std::vector<std::uint8_t>& on_walk,
                        std::vector<std::uint32_t>& walk) {
  std::fill(done.begin(), done.end(), std::uint8_t{0});
  for (std::size_t p = 0; p < grid; ++p) {
    if (done[p]) continue;
    walk.clear();
    std::size_t x = p;
    std::uint8_t byte = 0;
    for (;;) {
      if (done[x]) {
        byte = alt[x * grid + t];
        break;
      }
      // A way that comes back to itself only costs nothing; it ends here.
      if (on_walk[x]) {
        byte = 0;
        break;
      }
      const std::uint32_t e = cheap_first[x * grid + t];
      const std::uint32_t f = fast_first[x * grid + t];
      if (e == kNoRoute || e != f) {
        byte = e != f ? 1 : 0;
        alt[x * grid + t] = byte;
        done[x] = 1;
        break;
      }
      walk.push_back(static_cast<std::uint32_t>(x));
      on_walk[x] = 1;
      x = routes[e].other_end(ids::Mkt{static_cast<std::uint16_t>(x)}).i();
    }
    for (std::uint32_t w : walk) {
      alt[w * grid + t] = byte;
      done[w] = 1;
      on_walk[w] = 0;
    }
  }
}

}  // namespace

std::size_t slot_of(std::uint8_t mask) {
  if (mask == 0 || mask > 15) bad_mask(mask);
  if (mask & 8) mask = static_cast<std::uint8_t>(mask & ~2u);
  constexpr std::array<std::uint8_t, 16> kSlot = {0xFF, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFF, 9, 10, 0xFF, 0xFF};
  return kSlot[mask];
}

Paths Paths::build(std::size_t grid, std::size_t realm, std::span<const Route> routes,
                   std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                   unsigned threads) {
  std::vector<Graph> graphs;
  graphs.reserve(kSlots);
  for (std::uint8_t m : kSlotMasks) graphs.push_back(make_graph(grid, realm, routes, link_starts, links, m));
  const std::size_t cells = grid * grid;

  Carver measure(nullptr);
  carve(measure, cells);
  auto block = storage_block(measure.used());
  Carver carver(block.get());
  const std::array<SlotColumns, kSlots> cols = carve(carver, cells);

  Paths p;
  p.grid = grid;
  p.realm = realm;
  p.storage = block;
  for (std::size_t s = 0; s < kSlots; ++s) {
    const SlotColumns& c = cols[s];
    p.tables.push_back(PathTable{{c.laden_days, cells}, {c.laden_freight, cells}, {c.laden_first, cells},
                                 {c.risk, cells}, {c.legs, cells}, true, kSlotMasks[s]});
    p.tables.push_back(PathTable{{c.light_days, cells}, {c.light_freight, cells}, {c.light_first, cells},
                                 {}, {}, false, kSlotMasks[s]});
    p.fastest.push_back(Fastest{{c.fast_days, cells}, {c.fast_first, cells}});
  }

  // Every search from one source writes only that source's rows; the nearest lists of
  // a place need only its rows. Each chunk of sources keeps its own lists, joined
  // afterwards in place order.
  constexpr std::size_t kLists = 3 * kSlots;
  struct Part {
    std::array<std::vector<std::uint32_t>, kLists> counts;
    std::array<std::vector<ids::Mkt>, kLists> items;
  };
  const std::size_t chunks = std::max<std::size_t>(1, std::min<std::size_t>(std::max(1u, threads), grid));
  const std::size_t per = (grid + chunks - 1) / chunks;
  std::vector<Part> parts(chunks);
  run_chunks(chunks, static_cast<unsigned>(chunks), [&](std::size_t cb, std::size_t ce) {
    Scratch sc(grid);
    std::vector<std::uint32_t> cheap_order;
    std::vector<std::pair<std::int64_t, std::uint32_t>> cand;
    for (std::size_t c = cb; c < ce; ++c) {
      Part& part = parts[c];
      for (std::size_t src = std::min(grid, c * per); src < std::min(grid, (c + 1) * per); ++src) {
        const std::size_t at = src * grid;
        for (std::size_t s = 0; s < kSlots; ++s) {
          const SlotColumns& col = cols[s];
          search<Search::Cheapest>(graphs[s], src,
                             Row{col.laden_days + at, col.laden_freight + at, col.laden_first + at, col.risk + at,
                                 col.legs + at},
                             sc);
          cheap_order.swap(sc.order);
          search<Search::Light>(graphs[s], src,
                               Row{col.light_days + at, col.light_freight + at, col.light_first + at, nullptr, nullptr},
                               sc);
          nearest_row(col.laden_days + at, src, realm, nullptr, cand, part.counts[3 * s], part.items[3 * s]);
          nearest_row(col.light_days + at, src, realm, &sc.order, cand, part.counts[3 * s + 1],
                      part.items[3 * s + 1]);
          nearest_row(col.laden_freight + at, src, realm, &cheap_order, cand, part.counts[3 * s + 2],
                      part.items[3 * s + 2]);
          search<Search::Fastest>(graphs[s], src,
                                  Row{col.fast_days + at, nullptr, col.fast_first + at, nullptr, nullptr}, sc);
        }
      }
    }
  });
  for (std::size_t l = 0; l < kLists; ++l) {
    Lists out;
    out.starts.reserve(grid + 1);
    out.starts.push_back(0);
    std::size_t total = 0;
    for (const Part& part : parts) total += part.items[l].size();
    if (total > std::numeric_limits<std::uint32_t>::max()) fatal("nearest lists beyond 2^32 entries");
    out.items.reserve(total);
    for (const Part& part : parts) {
      for (std::uint32_t n : part.counts[l]) out.starts.push_back(out.starts.back() + n);
      out.items.insert(out.items.end(), part.items[l].begin(), part.items[l].end());
    }
    (l % 3 == 0 ? p.nearest_lists : l % 3 == 1 ? p.nearest_empty_lists : p.nearest_freight).push_back(std::move(out));
  }

  // Alternative bytes need whole columns of first routes: by target, after all searches.
  p.alternative.assign(kSlots, std::vector<std::uint8_t>(cells, 0));
  run_chunks(grid, threads, [&](std::size_t b, std::size_t e) {
    std::vector<std::uint8_t> done(grid), on_walk(grid);
    std::vector<std::uint32_t> walk;
    for (std::size_t t = b; t < e; ++t)
      for (std::size_t s = 0; s < kSlots; ++s)
        alternative_column(cols[s].laden_first, cols[s].fast_first, routes, grid, t, p.alternative[s].data(), done,
                           on_walk, walk);
  });
  p.realm_starts_slots.resize(kSlots);
  return p;
}

// ---- queries ---------------------------------------------------------------------

namespace {

// A query place as the grid place it stands for; a county market brings its road.
struct End {
  bool usable = false;
  std::size_t market = 0;
  const CountyLink* county = nullptr;
};

End resolve(const Paths& p, std::uint8_t norm_mask, std::size_t place) {
  if (place < p.grid) return End{true, place, nullptr};
  const std::size_t c = place - p.grid;
  if (c >= p.county_links.size()) return End{};
  const CountyLink& link = p.county_links[c];
  if (!link.linked || !(link.mask & norm_mask) || link.market >= p.grid) return End{};
  return End{true, link.market, &link};
}

std::uint8_t norm(std::size_t slot) { return kSlotMasks[slot]; }

enum class Value { Days, Light, Freight, Risk, Fastest };

double county_value(const Paths& p, std::size_t slot, std::size_t from, std::size_t to, Value what,
                    std::span<const double> grid_values) {
  if (from == to) return 0;
  if (from < p.grid && to < p.grid) return grid_values[from * p.grid + to];
  const End o = resolve(p, norm(slot), from);
  const End d = resolve(p, norm(slot), to);
  if (!o.usable || !d.usable) return kInf;
  double v = o.market == d.market ? 0.0 : grid_values[o.market * p.grid + d.market];
  if (o.county) {
    switch (what) {
      case Value::Days:
      case Value::Fastest: v += o.county->out_laden; break;
      case Value::Light: v += o.county->out_light; break;
      case Value::Freight: v += o.county->out_freight; break;
      case Value::Risk: v += o.county->out_risk; break;
    }
  }
  if (d.county) {
    switch (what) {
      case Value::Days:
      case Value::Fastest: v += d.county->in_laden; break;
      case Value::Light: v += d.county->in_light; break;
      case Value::Freight: v += d.county->in_freight; break;
      case Value::Risk: v += d.county->in_risk; break;
    }
  }
  return v;
}

std::optional<ids::Edge> county_first(const Paths& p, std::size_t slot, std::size_t from, std::size_t to,
                                      std::span<const std::uint32_t> firsts) {
  auto edge = [](std::uint32_t e) -> std::optional<ids::Edge> {
    if (e == kNoRoute) return std::nullopt;
    return ids::Edge{e};
  };
  if (from == to) return std::nullopt;
  if (from < p.grid && to < p.grid) return edge(firsts[from * p.grid + to]);
  const End o = resolve(p, norm(slot), from);
  const End d = resolve(p, norm(slot), to);
  if (!o.usable || !d.usable) return std::nullopt;
  if (o.county) return edge(o.county->route);
  if (d.county && d.market == o.market) return edge(d.county->route);
  return edge(firsts[o.market * p.grid + d.market]);
}

// The grid pair a query stands for, when both ends are usable and map apart.
std::optional<std::pair<std::size_t, std::size_t>> mapped_pair(const Paths& p, std::size_t slot,
                                                               std::size_t from, std::size_t to) {
  if (from < p.grid && to < p.grid) return std::pair{from, to};
  const End o = resolve(p, norm(slot), from);
  const End d = resolve(p, norm(slot), to);
  if (!o.usable || !d.usable || o.market == d.market) return std::nullopt;
  return std::pair{o.market, d.market};
}

}  // namespace

const PathTable& Paths::table(std::uint8_t mask, bool laden) const {
  const std::size_t s = slot_of(mask);
  if (tables.size() != 2 * kSlots) fatal("path tables asked for before they were built");
  return tables[2 * s + (laden ? 0 : 1)];
}

double Paths::days(std::uint8_t mask, std::size_t from, std::size_t to, bool laden) const {
  const std::size_t s = slot_of(mask);
  return county_value(*this, s, from, to, laden ? Value::Days : Value::Light,
                      tables[2 * s + (laden ? 0 : 1)].days);
}

double Paths::freight(std::uint8_t mask, std::size_t from, std::size_t to) const {
  const std::size_t s = slot_of(mask);
  return county_value(*this, s, from, to, Value::Freight, tables[2 * s].freight);
}

double Paths::risk(std::uint8_t mask, std::size_t from, std::size_t to) const {
  const std::size_t s = slot_of(mask);
  return county_value(*this, s, from, to, Value::Risk, tables[2 * s].risk);
}

double Paths::fastest_laden(std::uint8_t mask, std::size_t from, std::size_t to) const {
  const std::size_t s = slot_of(mask);
  return county_value(*this, s, from, to, Value::Fastest, fastest[s].days);
}

std::optional<ids::Edge> Paths::first_edge(std::uint8_t mask, std::size_t from, std::size_t to,
                                           bool laden) const {
  const std::size_t s = slot_of(mask);
  return county_first(*this, s, from, to, tables[2 * s + (laden ? 0 : 1)].first);
}

std::optional<ids::Edge> Paths::fastest_first_edge(std::uint8_t mask, std::size_t from, std::size_t to,
                                                   bool laden) const {
  const std::size_t s = slot_of(mask);
  return county_first(*this, s, from, to, laden ? fastest[s].first : tables[2 * s + 1].first);
}

std::uint16_t Paths::cross(std::uint8_t mask, std::size_t from, std::size_t to) const {
  const std::size_t s = slot_of(mask);
  auto pair = mapped_pair(*this, s, from, to);
  return pair ? tables[2 * s].realm_legs[pair->first * grid + pair->second] : std::uint16_t{0};
}

bool Paths::has_laden_alternative(std::uint8_t mask, std::size_t from, std::size_t to) const {
  const std::size_t s = slot_of(mask);
  auto pair = mapped_pair(*this, s, from, to);
  return pair && alternative[s][pair->first * grid + pair->second] != 0;
}

std::span<const ids::Mkt> Paths::realm_starts(std::uint8_t mask, std::size_t from, std::size_t to,
                                              std::span<const Route> routes) const {
  const std::size_t s = slot_of(mask);
  auto pair = mapped_pair(*this, s, from, to);
  if (!pair) return {};
  const RealmStarts& rs = realm_starts_slots[s].get([&] {
    const PathTable& t = tables[2 * s];
    const std::size_t g = grid;
    RealmStarts out;
    out.starts.reserve(g * g + 1);
    for (std::size_t f = 0; f < g; ++f)
      for (std::size_t d = 0; d < g; ++d) {
        if (out.items.size() > std::numeric_limits<std::uint32_t>::max())
          fatal("realm starts beyond 2^32 entries");
        out.starts.push_back(static_cast<std::uint32_t>(out.items.size()));
        if (f == d) continue;
        std::size_t x = f;
        for (std::size_t steps = 0; steps < g;) {
          const std::uint32_t e = t.first[x * g + d];
          if (e == kNoRoute) break;
          if (x < realm) out.items.push_back(ids::Mkt{static_cast<std::uint16_t>(x)});
          x = routes[e].other_end(ids::Mkt{static_cast<std::uint16_t>(x)}).i();
          ++steps;
          if (x == d) break;
        }
      }
    if (out.items.size() > std::numeric_limits<std::uint32_t>::max()) fatal("realm starts beyond 2^32 entries");
    out.starts.push_back(static_cast<std::uint32_t>(out.items.size()));
    return out;
  });
  const std::size_t cell = pair->first * grid + pair->second;
  return {rs.items.data() + rs.starts[cell], rs.items.data() + rs.starts[cell + 1]};
}

std::span<const ids::Mkt> Paths::nearest(std::uint8_t mask, std::size_t market) const {
  const std::size_t s = slot_of(mask);
  if (market >= grid) return {};
  return nearest_lists[s].of(market);
}

std::span<const ids::Mkt> Paths::nearest_empty(std::uint8_t mask, std::size_t market) const {
  const std::size_t s = slot_of(mask);
  if (market >= grid) return {};
  return nearest_empty_lists[s].of(market);
}

std::span<const ids::Mkt> Paths::nearest_by_freight(std::uint8_t mask, std::size_t market) const {
  const std::size_t s = slot_of(mask);
  if (market >= grid) return {};
  return nearest_freight[s].of(market);
}

namespace {

template <class First>
std::vector<ids::Edge> follow(const Paths& p, std::size_t from, std::size_t to,
                              std::span<const Route> routes, const First& first) {
  std::vector<ids::Edge> out;
  if (from == to) return out;
  std::size_t at = from;
  while (at != to) {
    if (out.size() >= p.grid + 2) return {};
    const std::optional<ids::Edge> e = first(at);
    if (!e || e->i() >= routes.size()) return {};
    out.push_back(*e);
    const Route& r = routes[e->i()];
    at = at == r.b.i() ? r.a.i() : r.b.i();
  }
  return out;
}

}  // namespace

std::vector<ids::Edge> Paths::path_edges(std::uint8_t mask, std::size_t from, std::size_t to, bool laden,
                                         std::span<const Route> routes) const {
  return follow(*this, from, to, routes, [&](std::size_t at) { return first_edge(mask, at, to, laden); });
}

std::vector<ids::Edge> Paths::fastest_path_edges(std::uint8_t mask, std::size_t from, std::size_t to,
                                                 bool laden, std::span<const Route> routes) const {
  return follow(*this, from, to, routes,
                [&](std::size_t at) { return fastest_first_edge(mask, at, to, laden); });
}

// ---- news ------------------------------------------------------------------------

std::vector<double> all_pairs(std::size_t grid, std::size_t realm, std::span<const Route> routes,
                              std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                              const Cost& cost, unsigned threads) {
  const Graph g = make_graph(grid, realm, routes, link_starts, links, 0);
  // Costs per link, so that the searches from every source share them.
  std::vector<double> link_cost(g.to.size());
  for (std::size_t u = 0; u < grid; ++u)
    for (std::uint32_t l = g.starts[u]; l < g.starts[u + 1]; ++l)
      link_cost[l] = cost(routes[g.edge[l]], ids::Mkt{static_cast<std::uint16_t>(u)});

  std::vector<double> dist(grid * grid, kInf);
  run_chunks(grid, threads, [&](std::size_t b, std::size_t e) {
    Scratch sc(grid);
    Frontier& q = sc.frontier;
    for (std::size_t src = b; src < e; ++src) {
      double* row = dist.data() + src * grid;
      std::fill(sc.visited.begin(), sc.visited.end(), std::uint8_t{0});
      q.clear();
      row[src] = 0;
      q.set(static_cast<std::uint32_t>(src), order_key(0.0), 0);
      while (!q.empty()) {
        const std::uint32_t u = q.pop();
        sc.visited[u] = 1;
        if (u >= realm && u != src) continue;
        for (std::uint32_t l = g.starts[u]; l < g.starts[u + 1]; ++l) {
          const std::uint32_t v = g.to[l];
          const double nd = row[u] + link_cost[l];
          if (row[v] - kEps > nd) {
            row[v] = nd;
            if (!sc.visited[v]) q.set(v, order_key(nd), 0);
          }
        }
      }
    }
  });
  return dist;
}

NewsTables NewsTables::build(const settings::engine::Core& core, std::size_t grid, std::size_t realm,
                             std::span<const ids::Circuit> circuit_of, std::span<const Route> routes,
                             std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                             unsigned threads) {
  if (circuit_of.size() < realm) fatal("news tables: a circuit for every realm market");
  const double li_km = core.freight.li_km;
  const double post = core.news.post;
  const double urgent = core.news.urgent_post;
  const double light = core.travel.light;
  const double sea = core.travel.sea;
  NewsTables out;

  out.post = all_pairs(grid, realm, routes, link_starts, links,
                       [&](const Route& r, ids::Mkt) { return r.voyage ? kInf : r.km / li_km / post; },
                       threads);

  // Circuit steps over routes between realm markets of different circuits.
  std::size_t circuits = 0;
  for (std::size_t m = 0; m < realm; ++m) circuits = std::max<std::size_t>(circuits, circuit_of[m].i() + 1);
  std::vector<std::uint16_t> steps(circuits * circuits, 0xFFFF);
  for (std::size_t c = 0; c < circuits; ++c) steps[c * circuits + c] = 0;
  for (const Route& r : routes) {
    if (r.voyage || r.a.i() >= realm || r.b.i() >= realm) continue;
    const std::size_t ca = circuit_of[r.a.i()].i(), cb = circuit_of[r.b.i()].i();
    if (ca == cb) continue;
    steps[ca * circuits + cb] = std::min<std::uint16_t>(steps[ca * circuits + cb], 1);
    steps[cb * circuits + ca] = std::min<std::uint16_t>(steps[cb * circuits + ca], 1);
  }
  for (std::size_t k = 0; k < circuits; ++k)
    for (std::size_t i = 0; i < circuits; ++i)
      for (std::size_t j = 0; j < circuits; ++j) {
        const unsigned via = std::min(0xFFFFu, unsigned{steps[i * circuits + k]} + steps[k * circuits + j]);
        if (via < steps[i * circuits + j]) steps[i * circuits + j] = static_cast<std::uint16_t>(via);
      }

  out.post_in_reach.assign(grid * grid, kInf);
  for (std::size_t s = 0; s < realm; ++s)
    for (std::size_t t = 0; t < realm; ++t) {
      if (steps[circuit_of[s].i() * circuits + circuit_of[t].i()] > core.news.reach) continue;
      const double v = out.post[s * grid + t];
      out.post_in_reach[s * grid + t] = v;
      if (std::isfinite(v)) out.horizon = std::max(out.horizon, sat_i32(std::ceil(v - kEps)));
    }

  out.traveller = all_pairs(
      grid, realm, routes, link_starts, links,
      [&](const Route& r, ids::Mkt from) {
        if (r.voyage) return kInf;
        const double li = r.km / li_km;
        switch (r.mode.kind) {
          case Mode::road: return li / light;
          case Mode::sea: return li / sea;
          default: {
            const double walk = li / light;
            const double boat = r.light_days[r.lane_from(from)];
            if (std::isnan(walk) || std::isnan(boat)) return std::numeric_limits<double>::quiet_NaN();
            return std::min(walk, boat);
          }
        }
      },
      threads);

  out.urgent = all_pairs(grid, realm, routes, link_starts, links,
                         [&](const Route& r, ids::Mkt) { return r.voyage ? kInf : r.km / li_km / urgent; },
                         threads);
  return out;
}

}  // namespace sim::world::paths
