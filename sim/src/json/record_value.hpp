#pragma once
// Writes a record that lists its fields (`fields(F&)`) as a JSON value: an object with
// every field under its key in field order, none as null, enumerations by their `name`.
// The one field list thus fixes the array form, the read keys and the written key order.
// Include only from .cpp files: it builds Boost.JSON values.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::json {

template <class T>
boost::json::value to_value(const T& x);
// The record's fields as an object, whatever `to_json` the record may have.
template <class T>
boost::json::value record_value(const T& x);

namespace detail {

template <class T>
struct is_std_optional : std::false_type {};
template <class T>
struct is_std_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_std_vector : std::false_type {};
template <class T, class A>
struct is_std_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_std_array : std::false_type {};
template <class T, std::size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_text_map : std::false_type {};
template <class V, class C, class A>
struct is_text_map<std::map<std::string, V, C, A>> : std::true_type {};

struct FieldWriter {
  boost::json::object& out;
  template <class M>
  void operator()(std::string_view key, const M& m) {
    out.emplace(key, to_value(m));
  }
  template <class M>
  void def(std::string_view key, const M& m) {
    out.emplace(key, to_value(m));
  }
};

template <class T>
concept HasToJson = requires(const T& t) {
  { to_json(t) } -> std::same_as<boost::json::value>;
};

}  // namespace detail

template <class T>
boost::json::value to_value(const T& x) {
  using namespace detail;
  if constexpr (std::is_same_v<T, bool>) {
    return boost::json::value(x);
  } else if constexpr (std::is_floating_point_v<T>) {
    return boost::json::value(static_cast<double>(x));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return boost::json::value(static_cast<std::int64_t>(x));
  } else if constexpr (std::is_integral_v<T>) {
    return boost::json::value(static_cast<std::uint64_t>(x));
  } else if constexpr (std::is_enum_v<T>) {
    // Each enumeration written this way has a `name` beside it, found by argument lookup.
    return boost::json::value(boost::json::string_view(name(x)));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return boost::json::value(boost::json::string_view(x.data(), x.size()));
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    return x;
  } else if constexpr (std::is_same_v<T, boost::json::object> || std::is_same_v<T, boost::json::array>) {
    return boost::json::value(x);
  } else if constexpr (is_std_optional<T>::value) {
    if (!x) return boost::json::value(nullptr);
    return to_value(*x);
  } else if constexpr (is_std_vector<T>::value || is_std_array<T>::value) {
    boost::json::array a;
    a.reserve(x.size());
    for (const auto& e : x) a.push_back(to_value(e));
    return boost::json::value(std::move(a));
  } else if constexpr (is_text_map<T>::value) {
    boost::json::object o;
    o.reserve(x.size());
    for (const auto& [k, v] : x) o.emplace(boost::json::string_view(k.data(), k.size()), to_value(v));
    return boost::json::value(std::move(o));
  } else if constexpr (HasToJson<T>) {
    return to_json(x);
  } else {
    return record_value(x);
  }
}

template <class T>
boost::json::value record_value(const T& x) {
  boost::json::object o;
  detail::FieldWriter w{o};
  // The field list is written once, mostly for reading; here it only reads the members.
  if constexpr (requires(const T& c) { c.fields(w); })
    x.fields(w);
  else
    const_cast<T&>(x).fields(w);
  return boost::json::value(std::move(o));
}

}  // namespace sim::json
