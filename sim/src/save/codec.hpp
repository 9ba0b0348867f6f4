#pragma once
// The compact binary encoding of records: unsigned integers as LEB128 varints,
// signed ones zigzag first, f64 as 8 little-endian bytes, u8/i8/bool as one byte,
// lengths before lists and maps, a presence byte before optional values, enums and
// variants as their variant number. A record lists its fields once in `visit`; this
// one writer and one reader serve every record. The declaration order is the format.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/result.hpp"
#include "core/utf8.hpp"
#include "ids.hpp"

namespace sim::save {

// A record lists its fields with `template <class V> void visit(V& v) { v(a, b, c); }`
// (and a const overload). SIM_FIELDS writes both.
#define SIM_FIELDS(...)                                  \
  template <class V_>                                    \
  void visit(V_& v_) { v_(__VA_ARGS__); }                \
  template <class V_>                                    \
  void visit(V_& v_) const { v_(__VA_ARGS__); }
// A record with no stored fields yet: a seam that its own module fills.
#define SIM_NO_FIELDS()                 \
  template <class V_>                   \
  void visit(V_&) {}                    \
  template <class V_>                   \
  void visit(V_&) const {}

template <class T>
struct is_ix : std::false_type {};
template <class Tag, class Rep>
struct is_ix<ids::Ix<Tag, Rep>> : std::true_type {};

// Enums name their variant count with an ADL function `enum_count(E)`.
template <class E>
concept CountedEnum = std::is_enum_v<E> && requires(E e) {
  { enum_count(e) } -> std::convertible_to<std::uint32_t>;
};

class Writer;
class Reader;

template <class T>
void put(Writer& w, const T& x);
template <class T>
void get(Reader& r, T& x);

class Writer {
 public:
  std::vector<std::uint8_t> out;
  // A record whose packed form cannot be made records why here; the first message wins
  // and the save that owns the writer fails with it.
  std::optional<std::string> error;

  void fail(std::string m) {
    if (!error) error = std::move(m);
  }

  void byte(std::uint8_t b) { out.push_back(b); }
  void varint(std::uint64_t x) {
    while (x >= 0x80) {
      out.push_back(static_cast<std::uint8_t>(x | 0x80));
      x >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(x));
  }
  void zigzag(std::int64_t x) {
    varint((static_cast<std::uint64_t>(x) << 1) ^ static_cast<std::uint64_t>(x >> 63));
  }
  void f64(double x) {
    std::uint64_t b = std::bit_cast<std::uint64_t>(x);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(b >> (8 * i)));
  }
  void f32(float x) {
    std::uint32_t b = std::bit_cast<std::uint32_t>(x);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(b >> (8 * i)));
  }
  void raw(std::span<const std::uint8_t> b) { out.insert(out.end(), b.begin(), b.end()); }
  void len(std::size_t n) { varint(n); }

  template <class... T>
  void operator()(const T&... xs) {
    (put(*this, xs), ...);
  }
};

// The memory a reader of that many bytes may allocate for what it decodes.
std::size_t memory_budget(std::size_t bytes);
// What the allocator adds to each block it hands out, and a tree node's links.
inline constexpr std::size_t kBlockCost = 16;
inline constexpr std::size_t kNodeCost = 32 + kBlockCost;

// Reads with a sticky failure: after the first fault every read returns a default
// and the caller checks `failed()` once at the end. Every list is charged to a memory
// budget before it is allocated.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : Reader(in, memory_budget(in.size())) {}
  Reader(std::span<const std::uint8_t> in, std::size_t budget)
      : in_(in), budget_(budget), budget_at_start_(budget) {}

  // Memory charged so far.
  std::size_t charged() const { return budget_at_start_ - budget_; }

  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  std::size_t pos() const { return pos_; }
  std::size_t left() const { return in_.size() - pos_; }
  void fail(std::string m) {
    if (!failed_) {
      failed_ = true;
      error_ = std::move(m);
    }
    pos_ = in_.size();
  }

  std::uint8_t byte() {
    if (pos_ >= in_.size()) {
      fail("unexpected end of input");
      return 0;
    }
    return in_[pos_++];
  }
  // An unsigned varint of at most `bits` bits.
  std::uint64_t varint(unsigned bits = 64) {
    std::uint64_t x = 0;
    unsigned shift = 0;
    for (;;) {
      if (pos_ >= in_.size()) {
        fail("unexpected end of input");
        return 0;
      }
      std::uint8_t b = in_[pos_++];
      std::uint64_t payload = b & 0x7F;
      if (shift + 7 > bits && (payload >> (bits - shift)) != 0) {
        fail("bad variable-length integer");
        return 0;
      }
      x |= payload << shift;
      if (!(b & 0x80)) return x;
      shift += 7;
      if (shift >= bits) {
        fail("bad variable-length integer");
        return 0;
      }
    }
  }
  std::int64_t zigzag(unsigned bits = 64) {
    std::uint64_t u = varint(bits);
    return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
  }
  double f64() {
    if (left() < 8) {
      fail("unexpected end of input");
      return 0;
    }
    std::uint64_t b = 0;
    for (std::size_t i = 0; i < 8; ++i) b |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
    pos_ += 8;
    return std::bit_cast<double>(b);
  }
  float f32() {
    if (left() < 4) {
      fail("unexpected end of input");
      return 0;
    }
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < 4; ++i) b |= static_cast<std::uint32_t>(in_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return std::bit_cast<float>(b);
  }
  std::span<const std::uint8_t> raw(std::size_t n) {
    if (left() < n) {
      fail("unexpected end of input");
      return {};
    }
    auto s = in_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  // A list length, checked against the bytes left before anything is allocated: each
  // entry takes at least `least` bytes (entries that may take none count one).
  std::size_t len(std::size_t least = 1) {
    std::uint64_t n = varint(64);
    if (failed_) return 0;
    if (least == 0) least = 1;
    if (n > left() / least) {
      fail("a list of " + std::to_string(n) + " entries" +
           (least > 1 ? " of at least " + std::to_string(least) + " bytes" : std::string()) +
           " is longer than the " + std::to_string(left()) + " bytes left");
      return 0;
    }
    return static_cast<std::size_t>(n);
  }
  // Takes a block of `n` entries of `each` bytes from the memory budget before it is
  // allocated; false (and failed) when the budget cannot hold it.
  bool charge(std::uint64_t n, std::size_t each) {
    if (failed_) return false;
    if (n == 0 || each == 0) return true;
    if (budget_ < kBlockCost || n > (budget_ - kBlockCost) / each) {
      fail("a list of " + std::to_string(n) + " entries needs more memory than a save of " +
           std::to_string(in_.size()) + " bytes may take");
      return false;
    }
    budget_ -= static_cast<std::size_t>(n) * each + kBlockCost;
    return true;
  }
  bool boolean() {
    std::uint8_t b = byte();
    if (b > 1) fail("invalid boolean " + std::to_string(b));
    return b == 1;
  }
  std::uint32_t tag(std::uint32_t count, const char* what) {
    std::uint64_t t = varint(32);
    if (!failed_ && t >= count)
      fail("invalid " + std::string(what) + " tag " + std::to_string(t) + ", expected below " +
           std::to_string(count));
    return static_cast<std::uint32_t>(t);
  }

  template <class... T>
  void operator()(T&... xs) {
    (get(*this, xs), ...);
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string error_;
  std::size_t budget_;
  std::size_t budget_at_start_;
};

// A record with a saved form of its own (packed tables) defines
// `void save(Writer&) const` and `void load(Reader&)`; they take precedence over `visit`.
template <class T>
concept CustomSaved = requires(const T& c, T& m, Writer& w, Reader& r) {
  c.save(w);
  m.load(r);
};

// A record whose fields must agree with each other (list lengths, indexes into its own
// lists) defines `std::optional<std::string> check() const`, which names the first
// fault; the reader refuses a record that fails it, so later code never meets it.
template <class T>
concept Checked = requires(const T& c) {
  { c.check() } -> std::same_as<std::optional<std::string>>;
};

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_unique : std::false_type {};
template <class T>
struct is_unique<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_pair : std::false_type {};
template <class A, class B>
struct is_pair<std::pair<A, B>> : std::true_type {};
template <class T>
struct is_tuple : std::false_type {};
template <class... T>
struct is_tuple<std::tuple<T...>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class K, class V, class C, class A>
struct is_map<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct is_set : std::false_type {};
template <class K, class C, class A>
struct is_set<std::set<K, C, A>> : std::true_type {};
template <class T>
struct is_variant : std::false_type {};
template <class... T>
struct is_variant<std::variant<T...>> : std::true_type {};

template <class T>
void put(Writer& w, const T& x) {
  if constexpr (std::is_same_v<T, bool>) {
    w.byte(x ? 1 : 0);
  } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
                       std::is_same_v<T, char>) {
    w.byte(static_cast<std::uint8_t>(x));
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    w.varint(x);
  } else if constexpr (std::is_integral_v<T>) {
    w.zigzag(x);
  } else if constexpr (std::is_same_v<T, double>) {
    w.f64(x);
  } else if constexpr (std::is_same_v<T, float>) {
    w.f32(x);
  } else if constexpr (std::is_enum_v<T>) {
    w.varint(static_cast<std::uint64_t>(x));
  } else if constexpr (is_ix<T>::value) {
    put(w, x.v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.len(x.size());
    w.raw({reinterpret_cast<const std::uint8_t*>(x.data()), x.size()});
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    w.len(x.size());
    for (bool b : x) w.byte(b ? 1 : 0);
  } else if constexpr (is_vector<T>::value) {
    w.len(x.size());
    if constexpr (std::is_same_v<typename T::value_type, std::uint8_t>) {
      w.raw(x);
    } else {
      for (const auto& e : x) put(w, e);
    }
  } else if constexpr (is_array<T>::value) {
    for (const auto& e : x) put(w, e);
  } else if constexpr (is_optional<T>::value || is_unique<T>::value) {
    if (x) {
      w.byte(1);
      put(w, *x);
    } else {
      w.byte(0);
    }
  } else if constexpr (is_pair<T>::value) {
    put(w, x.first);
    put(w, x.second);
  } else if constexpr (is_tuple<T>::value) {
    std::apply([&](const auto&... e) { (put(w, e), ...); }, x);
  } else if constexpr (is_map<T>::value) {
    w.len(x.size());
    for (const auto& [k, v] : x) {
      put(w, k);
      put(w, v);
    }
  } else if constexpr (is_set<T>::value) {
    w.len(x.size());
    for (const auto& k : x) put(w, k);
  } else if constexpr (is_variant<T>::value) {
    w.varint(x.index());
    std::visit([&](const auto& e) { put(w, e); }, x);
  } else if constexpr (std::is_same_v<T, std::monostate>) {
  } else if constexpr (CustomSaved<T>) {
    x.save(w);
  } else {
    x.visit(w);
  }
}

template <class T>
std::size_t least_size();

namespace detail {
// Sums the least encoded sizes of a record's fields.
struct LeastSize {
  std::size_t n = 0;
  template <class... T>
  void operator()(const T&...) {
    ((n += least_size<T>()), ...);
  }
};
template <class... E>
std::size_t least_of_tuple(std::tuple<E...>*) {
  return (std::size_t{0} + ... + least_size<E>());
}
}  // namespace detail

// The fewest bytes a value of the type encodes to, so that a forged list length is
// refused by the bytes it would need. A record with a saved form of its own counts none.
template <class T>
std::size_t least_size() {
  if constexpr (std::is_same_v<T, double>) {
    return 8;
  } else if constexpr (std::is_same_v<T, float>) {
    return 4;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return 1;
  } else if constexpr (is_ix<T>::value) {
    return least_size<decltype(T{}.v)>();
  } else if constexpr (is_array<T>::value) {
    return std::tuple_size_v<T> * least_size<typename T::value_type>();
  } else if constexpr (is_pair<T>::value) {
    return least_size<typename T::first_type>() + least_size<typename T::second_type>();
  } else if constexpr (is_tuple<T>::value) {
    return detail::least_of_tuple(static_cast<T*>(nullptr));
  } else if constexpr (std::is_same_v<T, std::monostate> || CustomSaved<T>) {
    return 0;
  } else if constexpr (std::is_same_v<T, std::string> || is_vector<T>::value ||
                       is_optional<T>::value || is_unique<T>::value || is_map<T>::value ||
                       is_set<T>::value || is_variant<T>::value) {
    return 1;  // a length, a presence byte or a tag
  } else {
    static const std::size_t n = [] {
      detail::LeastSize sum;
      const T x{};
      x.visit(sum);
      return sum.n;
    }();
    return n;
  }
}

namespace detail {
template <class V, std::size_t I = 0>
void get_variant(Reader& r, V& x, std::size_t index) {
  if constexpr (I < std::variant_size_v<V>) {
    if (index == I) {
      std::variant_alternative_t<I, V> e{};
      get(r, e);
      x = std::move(e);
    } else {
      get_variant<V, I + 1>(r, x, index);
    }
  }
}
}  // namespace detail

template <class T>
void get(Reader& r, T& x) {
  if constexpr (std::is_same_v<T, bool>) {
    x = r.boolean();
  } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
                       std::is_same_v<T, char>) {
    x = static_cast<T>(r.byte());
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    x = static_cast<T>(r.varint(sizeof(T) * 8));
  } else if constexpr (std::is_integral_v<T>) {
    x = static_cast<T>(r.zigzag(sizeof(T) * 8));
  } else if constexpr (std::is_same_v<T, double>) {
    x = r.f64();
  } else if constexpr (std::is_same_v<T, float>) {
    x = r.f32();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(CountedEnum<T>, "a saved enum declares enum_count(E)");
    x = static_cast<T>(r.tag(static_cast<std::uint32_t>(enum_count(T{})), "enum"));
    if (r.failed()) x = T{};
  } else if constexpr (is_ix<T>::value) {
    get(r, x.v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    std::size_t n = r.len();
    // Texts of up to 15 bytes are kept inside the string itself.
    if (n > 15 && !r.charge(n + 1, 1)) return;
    auto b = r.raw(n);
    x.assign(reinterpret_cast<const char*>(b.data()), b.size());
    if (!r.failed() && !valid_utf8(x)) r.fail("invalid UTF-8 in a text");
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    std::size_t n = r.len();
    if (!r.charge((n + 63) / 64, 8)) return;
    x.assign(n, false);
    for (std::size_t i = 0; i < n && !r.failed(); ++i) x[i] = r.boolean();
  } else if constexpr (is_vector<T>::value) {
    using E = typename T::value_type;
    std::size_t n = r.len(least_size<E>());
    x.clear();
    if (!r.charge(n, sizeof(E))) return;
    if constexpr (std::is_same_v<E, std::uint8_t>) {
      auto b = r.raw(n);
      x.assign(b.begin(), b.end());
    } else {
      x.reserve(n);
      for (std::size_t i = 0; i < n && !r.failed(); ++i) {
        x.emplace_back();
        get(r, x.back());
      }
    }
  } else if constexpr (is_array<T>::value) {
    for (auto& e : x) get(r, e);
  } else if constexpr (is_optional<T>::value) {
    x.reset();
    if (r.boolean()) {
      x.emplace();
      get(r, *x);
    }
  } else if constexpr (is_unique<T>::value) {
    x.reset();
    if (r.boolean() && r.charge(1, sizeof(typename T::element_type))) {
      x = std::make_unique<typename T::element_type>();
      get(r, *x);
    }
  } else if constexpr (is_pair<T>::value) {
    get(r, x.first);
    get(r, x.second);
  } else if constexpr (is_tuple<T>::value) {
    std::apply([&](auto&... e) { (get(r, e), ...); }, x);
  } else if constexpr (is_map<T>::value) {
    std::size_t n =
        r.len(least_size<typename T::key_type>() + least_size<typename T::mapped_type>());
    x.clear();
    if (!r.charge(n, sizeof(typename T::value_type) + kNodeCost)) return;
    for (std::size_t i = 0; i < n && !r.failed(); ++i) {
      typename T::key_type k{};
      typename T::mapped_type v{};
      get(r, k);
      get(r, v);
      x.insert_or_assign(std::move(k), std::move(v));
    }
  } else if constexpr (is_set<T>::value) {
    std::size_t n = r.len(least_size<typename T::key_type>());
    x.clear();
    if (!r.charge(n, sizeof(typename T::key_type) + kNodeCost)) return;
    for (std::size_t i = 0; i < n && !r.failed(); ++i) {
      typename T::key_type k{};
      get(r, k);
      x.insert(std::move(k));
    }
  } else if constexpr (is_variant<T>::value) {
    std::uint32_t t = r.tag(static_cast<std::uint32_t>(std::variant_size_v<T>), "variant");
    if (!r.failed()) detail::get_variant(r, x, t);
  } else if constexpr (std::is_same_v<T, std::monostate>) {
  } else if constexpr (CustomSaved<T>) {
    x.load(r);
  } else {
    x.visit(r);
    if constexpr (Checked<T>) {
      if (!r.failed())
        if (auto fault = x.check()) r.fail(std::move(*fault));
    }
  }
}

// Encodes a record to bytes.
template <class T>
std::vector<std::uint8_t> encode(const T& x) {
  Writer w;
  put(w, x);
  return std::move(w.out);
}

// Decodes a record from bytes; bytes after it are not examined.
template <class T>
Result<T> decode(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  T x{};
  get(r, x);
  if (r.failed()) return err_text(r.error());
  return x;
}

}  // namespace sim::save
