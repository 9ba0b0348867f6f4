#pragma once
// Alternatives of a saved choice that also have a JSON value form: each names itself
// and says how its payload is written (nothing, one value, two values, named fields).
// The field list is written once; the JSON writer takes the keys from its text.
#include <cstdint>
#include <string_view>

#include "save/codec.hpp"

namespace sim {

enum class TagForm : std::uint8_t { Unit, One, Pair, Named };

// A payload's keys are the field names as written in the list; a trailing underscore
// (kept where a name is a C++ keyword) is dropped.
#define SIM_TAG_UNIT(N)                                        \
  static constexpr std::string_view kName = #N;                \
  static constexpr ::sim::TagForm kForm = ::sim::TagForm::Unit; \
  SIM_NO_FIELDS()                                              \
  bool operator==(const N&) const = default;
#define SIM_TAG_(N, F, ...)                                    \
  static constexpr std::string_view kName = #N;                \
  static constexpr ::sim::TagForm kForm = ::sim::TagForm::F;   \
  static constexpr std::string_view kFields = #__VA_ARGS__;    \
  SIM_FIELDS(__VA_ARGS__)                                      \
  bool operator==(const N&) const = default;
#define SIM_TAG_ONE(N, ...) SIM_TAG_(N, One, __VA_ARGS__)
#define SIM_TAG_PAIR(N, ...) SIM_TAG_(N, Pair, __VA_ARGS__)
#define SIM_TAG_NAMED(N, ...) SIM_TAG_(N, Named, __VA_ARGS__)
// A plain record written as an object of its fields.
#define SIM_NAMED_FIELDS(N, ...)                            \
  static constexpr std::string_view kFields = #__VA_ARGS__; \
  SIM_FIELDS(__VA_ARGS__)                                   \
  bool operator==(const N&) const = default;

}  // namespace sim
