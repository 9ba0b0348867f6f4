#pragma once
// Turns any settings record into a JSON value. A record lists its fields once:
//   template <class V> void json(V& v) const { v("capShare", cap_share); ... }
// and this one builder writes every record by that list, recursively.
// Include only from .cpp files: it brings in Boost.JSON.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::settings::json_record {

template <class T>
boost::json::value to_value(const T& x);

// Appends each field to the object under its key, in the order the record lists them.
class ObjectWriter {
 public:
  explicit ObjectWriter(boost::json::object& out) : out_(out) {}
  template <class T>
  void operator()(std::string_view key, const T& x) {
    out_.emplace(key, to_value(x));
  }

 private:
  boost::json::object& out_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class T>
struct IsTextMap<std::map<std::string, T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class R>
boost::json::value list_value(const R& items) {
  boost::json::array a;
  a.reserve(items.size());
  for (const auto& e : items) a.push_back(to_value(e));
  return a;
}

template <class T>
boost::json::value to_value(const T& x) {
  if constexpr (std::is_same_v<T, bool>) {
    return boost::json::value(x);
  } else if constexpr (std::is_floating_point_v<T>) {
    return boost::json::value(static_cast<double>(x));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return boost::json::value(static_cast<std::int64_t>(x));
  } else if constexpr (std::is_integral_v<T>) {
    return boost::json::value(static_cast<std::uint64_t>(x));
  } else if constexpr (std::is_enum_v<T>) {
    // Each settings enumeration has a `name` beside it, found by argument lookup.
    return boost::json::value(boost::json::string_view(name(x)));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return boost::json::value(boost::json::string_view(x));
  } else if constexpr (IsOptional<T>::value) {
    if (!x) return boost::json::value(nullptr);
    return to_value(*x);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    return list_value(x);
  } else if constexpr (IsTextMap<T>::value) {
    // std::map iterates in ascending byte order of its keys.
    boost::json::object o;
    o.reserve(x.size());
    for (const auto& [k, v] : x) o.emplace(k, to_value(v));
    return o;
  } else {
    boost::json::object o;
    ObjectWriter w(o);
    x.json(w);
    return o;
  }
}

}  // namespace sim::settings::json_record
