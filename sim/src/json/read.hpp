#pragma once
// Reading JSON into records. One pull interface (`In`) over two sources: JSON text,
// which knows line and column and sees duplicate keys, and a value already in
// memory. One generic reader drives every record from its field list:
//
//   struct Money {
//     static constexpr std::string_view kJsonName = "Money";
//     std::string unit;
//     template <class F> void fields(F& f) { f("unit", unit); }
//   };
//
// `f("key", member)` is required, unless the member is a std::optional: then an
// absent key or null give none in the object form, but the array form must still
// reach it. `f.def("key", member)` keeps the member's initial value when the key is
// absent or the array ends before it. A record reads from an object (keys in any
// order, unknown keys skipped, "duplicate field `x`", "missing field `x`") or from an
// array of its values in field order. An optional of an optional keeps null apart
// from absence: null gives a present, empty value.
// A type with its own form defines `static sim::Status read_json(sim::json::In&, T&)`.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"
#include "json/raw_text.hpp"

namespace sim::json {

enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

struct Number {
  enum class Form : std::uint8_t { Unsigned, Signed, Float };
  Form form = Form::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0;
  double as_double() const {
    switch (form) {
      case Form::Unsigned: return static_cast<double>(u);
      case Form::Signed: return static_cast<double>(i);
      default: return f;
    }
  }
};

// Arrays and objects nest at most kMaxDepth - 1 levels (the outermost counts as the
// first); one at level kMaxDepth is refused.
inline constexpr int kMaxDepth = 128;

class In {
 public:
  virtual ~In() = default;
  // The kind of the next value, without consuming it.
  virtual Result<Kind> peek() = 0;
  virtual Status null() = 0;
  virtual Result<bool> boolean() = 0;
  virtual Result<Number> number() = 0;
  // Valid until the next call on this reader.
  virtual Result<std::string_view> string() = 0;
  virtual Status begin_array() = 0;
  // True when another element follows; false after the closing bracket.
  virtual Result<bool> next_element() = 0;
  virtual Status begin_object() = 0;
  // True with the key when another member follows (its value is next); false at the end.
  virtual Result<bool> next_key(std::string_view& key) = 0;
  virtual Status skip() = 0;
  virtual Result<boost::json::value> raw() = 0;
  // The next value as JSON text, checked and consumed: the text's own bytes where the
  // reader stands on text, the value written out where it stands on a value.
  virtual Result<std::string> raw_text() = 0;
  // A failure with the reader's position appended where it has one.
  virtual Unexpected error(std::string_view message) = 0;

  // "invalid type: {what the next value is}, expected {expected}"; consumes the value.
  Unexpected invalid_type(std::string_view expected);
  Unexpected invalid_value(std::string_view unexpected, std::string_view expected);
  // An array holds an element beyond what its reader takes; that element is next.
  virtual Unexpected too_long() = 0;
  // Just after begin_array: how many elements to make room for, 0 when unknown. The
  // room never exceeds a small multiple of the input's own size.
  virtual std::size_t count_hint(std::size_t element_size) {
    (void)element_size;
    return 0;
  }
};

// A reader over JSON text (UTF-8).
class TextIn final : public In {
 public:
  // `max_depth`: the nesting level that is refused, as kMaxDepth is.
  explicit TextIn(std::string_view text, int max_depth = kMaxDepth);
  Result<Kind> peek() override;
  Status null() override;
  Result<bool> boolean() override;
  Result<Number> number() override;
  Result<std::string_view> string() override;
  Status begin_array() override;
  Result<bool> next_element() override;
  Status begin_object() override;
  Result<bool> next_key(std::string_view& key) override;
  Status skip() override;
  Result<boost::json::value> raw() override;
  Result<std::string> raw_text() override;
  Unexpected error(std::string_view message) override;
  Unexpected too_long() override;
  std::size_t count_hint(std::size_t element_size) override;
  // Only whitespace may follow the value.
  Status finish();

 private:
  Result<boost::json::value> raw_at(int depth);
  Status skip_at(int depth);
  Status enter();
  bool ws();
  const char* begin_;
  int max_depth_;
  const char* p_;
  const char* end_;
  std::vector<std::uint8_t> first_;  // per open array or object: nothing read yet
  std::string scratch_;
};

// A reader over a value in memory; its messages carry no position.
class ValueIn final : public In {
 public:
  explicit ValueIn(const boost::json::value& v);
  Result<Kind> peek() override;
  Status null() override;
  Result<bool> boolean() override;
  Result<Number> number() override;
  Result<std::string_view> string() override;
  Status begin_array() override;
  Result<bool> next_element() override;
  Status begin_object() override;
  Result<bool> next_key(std::string_view& key) override;
  Status skip() override;
  Result<boost::json::value> raw() override;
  Result<std::string> raw_text() override;
  Unexpected error(std::string_view message) override;
  Unexpected too_long() override;

 private:
  struct Frame {
    const boost::json::value* container;
    std::size_t index;
  };
  Result<const boost::json::value*> take();
  const boost::json::value* next_ = nullptr;
  std::vector<Frame> stack_;
};

// The names a message says it expected: "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string expected_names(std::span<const std::string_view> names);

// A choice among names that carry no data: the name as a string, or an object whose only
// member is the name, holding null. Gives the name's place in `names`.
Result<std::size_t> read_choice(In& in, std::span<const std::string_view> names);

// ---- the generic reader ---------------------------------------------------------

template <class T>
Status read(In& in, T& out);

namespace detail {

enum class Mode : std::uint8_t { Required, Optional, Default };

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_string_map : std::false_type {};
template <class V, class C, class A>
struct is_string_map<std::map<std::string, V, C, A>> : std::true_type {};

struct FieldInfo {
  std::string_view name;
  Mode mode;
  // Where the member lies in the record, and the reader of its type.
  std::ptrdiff_t offset;
  Status (*read)(In&, void*);
};

template <class M>
Status read_member(In& in, void* member) {
  return read(in, *static_cast<M*>(member));
}

// Lists a record's fields once, from a probe object, with each member's offset.
struct Collect {
  const char* base;
  std::vector<FieldInfo> fields;
  template <class M>
  void operator()(std::string_view name, M& m) {
    add(name, is_optional<M>::value ? Mode::Optional : Mode::Required, m);
  }
  template <class M>
  void def(std::string_view name, M& m) {
    add(name, Mode::Default, m);
  }
  template <class M>
  void add(std::string_view name, Mode mode, M& m) {
    fields.push_back({name, mode, reinterpret_cast<const char*>(&m) - base, &read_member<M>});
  }
};

template <class T>
concept Record = requires(T& t, Collect& c) { t.fields(c); };
template <class T>
concept CustomJson = requires(In& in, T& t) {
  { T::read_json(in, t) } -> std::same_as<Status>;
};

template <class T>
const std::vector<FieldInfo>& fields_of() {
  static const std::vector<FieldInfo> info = [] {
    T probe{};
    Collect c{reinterpret_cast<const char*>(&probe), {}};
    probe.fields(c);
    return std::move(c.fields);
  }();
  return info;
}

Status read_record(In& in, std::string_view name, const std::vector<FieldInfo>& info, void* self);

Status read_double(In& in, double& out);
Status read_bool(In& in, bool& out);
Status read_string(In& in, std::string& out);
Status read_unsigned(In& in, std::uint64_t& out, std::uint64_t max, std::string_view name);
Status read_signed(In& in, std::int64_t& out, std::int64_t min, std::int64_t max,
                   std::string_view name);
Status read_object_value(In& in, boost::json::object& out);
Status read_array_value(In& in, boost::json::array& out);

template <class T>
constexpr std::string_view int_name() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
  else if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
  else if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
  else if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
  else if constexpr (std::is_same_v<T, std::int8_t>) return "i8";
  else if constexpr (std::is_same_v<T, std::int16_t>) return "i16";
  else if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
  else return "i64";
}

}  // namespace detail

template <class T>
Status read(In& in, T& out) {
  using namespace detail;
  if constexpr (CustomJson<T>) {
    return T::read_json(in, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    return read_bool(in, out);
  } else if constexpr (std::is_same_v<T, double>) {
    return read_double(in, out);
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    std::uint64_t v = 0;
    SIM_CHECK(read_unsigned(in, v, std::numeric_limits<T>::max(), int_name<T>()));
    out = static_cast<T>(v);
    return {};
  } else if constexpr (std::is_integral_v<T>) {
    std::int64_t v = 0;
    SIM_CHECK(read_signed(in, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                          int_name<T>()));
    out = static_cast<T>(v);
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return read_string(in, out);
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    SIM_TRY(out, in.raw());
    return {};
  } else if constexpr (std::is_same_v<T, boost::json::object>) {
    return read_object_value(in, out);
  } else if constexpr (std::is_same_v<T, boost::json::array>) {
    return read_array_value(in, out);
  } else if constexpr (is_optional<T>::value) {
    SIM_TRY(Kind k, in.peek());
    if (k == Kind::Null) {
      if constexpr (is_optional<typename T::value_type>::value)
        out.emplace();
      else
        out.reset();
      return in.null();
    }
    out.emplace();
    return read(in, *out);
  } else if constexpr (is_vector<T>::value) {
    SIM_TRY(Kind k, in.peek());
    if (k != Kind::Array) return in.invalid_type("a sequence");
    SIM_CHECK(in.begin_array());
    out.clear();
    out.reserve(in.count_hint(sizeof(typename T::value_type)));
    for (;;) {
      SIM_TRY(bool more, in.next_element());
      if (!more) return {};
      out.emplace_back();
      SIM_CHECK(read(in, out.back()));
    }
  } else if constexpr (is_array<T>::value) {
    constexpr std::size_t n = std::tuple_size_v<T>;
    SIM_TRY(Kind k, in.peek());
    if (k != Kind::Array) return in.invalid_type(fmt::format("an array of length {}", n));
    SIM_CHECK(in.begin_array());
    std::size_t i = 0;
    for (;;) {
      SIM_TRY(bool more, in.next_element());
      if (!more) break;
      if (i >= n) return in.too_long();
      SIM_CHECK(read(in, out[i]));
      ++i;
    }
    if (i != n) return in.error(fmt::format("invalid length {}, expected an array of length {}", i, n));
    return {};
  } else if constexpr (is_string_map<T>::value) {
    SIM_TRY(Kind k, in.peek());
    if (k != Kind::Object) return in.invalid_type("a map");
    SIM_CHECK(in.begin_object());
    out.clear();
    std::string_view key;
    for (;;) {
      SIM_TRY(bool more, in.next_key(key));
      if (!more) return {};
      std::string k2(key);
      typename T::mapped_type v{};
      SIM_CHECK(read(in, v));
      out.insert_or_assign(std::move(k2), std::move(v));
    }
  } else {
    static_assert(Record<T>, "a type read from JSON needs fields(), read_json() or a known form");
    return read_record(in, T::kJsonName, fields_of<T>(), &out);
  }
}

// Reads a whole text as one value of T (whitespace may surround it).
template <class T>
Result<T> from_text(std::string_view text) {
  TextIn in(text);
  T out{};
  SIM_CHECK(read(in, out));
  SIM_CHECK(in.finish());
  return out;
}

// Reads a value already in memory as T.
template <class T>
Result<T> from_value(const boost::json::value& v) {
  ValueIn in(v);
  T out{};
  SIM_CHECK(read(in, out));
  return out;
}

// Parses JSON text into a value, keeping object members in text order; arrays and objects
// at nesting level `max_depth` are refused.
Result<boost::json::value> parse(std::string_view text, int max_depth = kMaxDepth);

}  // namespace sim::json
