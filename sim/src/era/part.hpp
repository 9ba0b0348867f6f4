#pragma once
// The definitions of the era's part accessors, for the files that instantiate them.
#include "era.hpp"
#include "json/read.hpp"

namespace sim::era {

template <class T>
Result<T> Era::part(std::string_view name) const {
  const boost::json::value* v = find(name);
  if (!v) return err("the era has no {}", name);
  json::ValueIn in(*v);
  T out{};
  if (auto st = json::read(in, out); !st) return part_error(name, st.error());
  return out;
}

template <class T>
Result<std::optional<T>> Era::part_opt(std::string_view name) const {
  const boost::json::value* v = find(name);
  if (!v || v->is_null()) return std::optional<T>{};
  json::ValueIn in(*v);
  std::optional<T> out(std::in_place);
  if (auto st = json::read(in, *out); !st) return part_error(name, st.error());
  return out;
}

}  // namespace sim::era
