#pragma once
#include <string>

#include "core/result.hpp"

namespace sim::json {

class In;

// A JSON value kept as its text, for data read rarely and late: reading it costs a
// syntax check, not a tree of values. Its reader takes it apart when it needs it.
struct RawText {
  std::string text;
  static Status read_json(In& in, RawText& out);
  bool operator==(const RawText&) const = default;
};

}  // namespace sim::json
