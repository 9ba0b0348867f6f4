#pragma once
// The one JSON text writer: floats always with a fraction or an exponent (30.0),
// non-finite floats as null, integers as integers, keys in the object's own order.
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

namespace sim::json {

std::string to_text(const boost::json::value& v);
void append_text(std::string& out, const boost::json::value& v);
// A JSON string literal of the text (quotes, escapes; non-ASCII left as it is).
void append_quoted(std::string& out, std::string_view s);

}  // namespace sim::json
