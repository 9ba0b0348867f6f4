#include "json/read.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include <boost/json.hpp>

#include "core/numtext.hpp"
#include "core/utf8.hpp"
#include "json/write.hpp"

namespace sim::json {
namespace {

std::string float_text(double f) {
  // As the messages show a float: with a decimal point even when whole.
  return json_float(f) == "null" ? msg_float(f) : json_float(f);
}

void append_debug_string(std::string& out, std::string_view s) {
  out.push_back('"');
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

// Bytes that end the plain run of a string: the quote, the escape and control characters.
constexpr std::array<bool, 256> kStringStop = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = true;
  t['"'] = true;
  t['\\'] = true;
  return t;
}();

enum class Structure : std::uint8_t { Other, Space, Comma, Open, Close, Quote };
constexpr std::array<Structure, 256> kStructure = [] {
  std::array<Structure, 256> t{};
  t[' '] = t['\n'] = t['\t'] = t['\r'] = Structure::Space;
  t[','] = Structure::Comma;
  t['['] = t['{'] = Structure::Open;
  t[']'] = t['}'] = Structure::Close;
  t['"'] = Structure::Quote;
  return t;
}();

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// ---- In --------------------------------------------------------------------------

Unexpected In::invalid_type(std::string_view expected) {
  std::string what;
  auto k = peek();
  if (!k) return std::move(k).fail();
  switch (*k) {
    case Kind::Null: {
      auto r = null();
      if (!r) return std::move(r).fail();
      what = "null";
      break;
    }
    case Kind::Bool: {
      auto b = boolean();
      if (!b) return std::move(b).fail();
      what = *b ? "boolean `true`" : "boolean `false`";
      break;
    }
    case Kind::Number: {
      auto n = number();
      if (!n) return std::move(n).fail();
      if (n->form == Number::Form::Unsigned)
        what = fmt::format("integer `{}`", n->u);
      else if (n->form == Number::Form::Signed)
        what = fmt::format("integer `{}`", n->i);
      else
        what = fmt::format("floating point `{}`", float_text(n->f));
      break;
    }
    case Kind::String: {
      auto s = string();
      if (!s) return std::move(s).fail();
      what = "string ";
      append_debug_string(what, *s);
      break;
    }
    case Kind::Array: {
      auto r = skip();
      if (!r) return std::move(r).fail();
      what = "sequence";
      break;
    }
    case Kind::Object: {
      auto r = skip();
      if (!r) return std::move(r).fail();
      what = "map";
      break;
    }
  }
  return error(fmt::format("invalid type: {}, expected {}", what, expected));
}

Unexpected In::invalid_value(std::string_view unexpected, std::string_view expected) {
  return error(fmt::format("invalid value: {}, expected {}", unexpected, expected));
}

std::string expected_names(std::span<const std::string_view> names) {
  if (names.size() == 2) return fmt::format("`{}` or `{}`", names[0], names[1]);
  std::string out = names.size() == 1 ? "" : "one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += '`';
    out += names[i];
    out += '`';
  }
  return out;
}

Result<std::size_t> read_choice(In& in, std::span<const std::string_view> names) {
  SIM_TRY(Kind k, in.peek());
  std::string name;
  boost::json::value carried;  // what the object's member holds
  if (k == Kind::String) {
    SIM_TRY(std::string_view s, in.string());
    name.assign(s);
  } else if (k == Kind::Object) {
    // The number of members is judged before the name, so every member is read.
    SIM_CHECK(in.begin_object());
    std::size_t members = 0;
    std::string_view key;
    for (;;) {
      SIM_TRY(bool more, in.next_key(key));
      if (!more) break;
      if (members++ == 0) {
        name.assign(key);
        SIM_TRY(carried, in.raw());
      } else {
        SIM_CHECK(in.skip());
      }
    }
    if (members != 1) return in.invalid_value("map", "map with a single key");
  } else {
    return in.invalid_type("string or map");
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name != names[i]) continue;
    if (carried.is_null()) return i;
    ValueIn held(carried);
    return in.error(held.invalid_type("unit").error.message);
  }
  return in.error(fmt::format("unknown variant `{}`, expected {}", name, expected_names(names)));
}

// ---- TextIn ------------------------------------------------------------------------

TextIn::TextIn(std::string_view text, int max_depth)
    : begin_(text.data()), max_depth_(max_depth), p_(text.data()), end_(text.data() + text.size()) {}

bool TextIn::ws() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\t' || *p_ == '\r')) ++p_;
  return p_ != end_;
}

Unexpected TextIn::error(std::string_view message) {
  std::size_t line = 1, column = 0;
  for (const char* q = begin_; q < p_ && q < end_; ++q) {
    if (*q == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return err("{} at line {} column {}", message, line, column);
}

Result<Kind> TextIn::peek() {
  if (!ws()) return error("EOF while parsing a value");
  switch (*p_) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
      if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Kind::Number;
      ++p_;
      return error("expected value");
  }
}

Status TextIn::null() {
  ws();
  if (end_ - p_ >= 4 && std::memcmp(p_, "null", 4) == 0) {
    p_ += 4;
    return {};
  }
  return error("expected value");
}

Result<bool> TextIn::boolean() {
  ws();
  if (end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
    p_ += 4;
    return true;
  }
  if (end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
    p_ += 5;
    return false;
  }
  return error("expected value");
}

Result<Number> TextIn::number() {
  ws();
  const char* start = p_;
  bool negative = false;
  if (p_ != end_ && *p_ == '-') {
    negative = true;
    ++p_;
  }
  if (p_ == end_ || *p_ < '0' || *p_ > '9') return error("invalid number");
  std::uint64_t mag = 0;
  bool overflow = false;
  // The power of ten of the first digit that is not 0: whether a value out of range is
  // huge or tiny, however its digits are spread around the point and the exponent.
  std::int64_t lead = 0;
  bool significant = false;
  if (*p_ == '0') {
    ++p_;
    if (p_ != end_ && *p_ >= '0' && *p_ <= '9') return error("invalid number");
  } else {
    const char* digits = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
      auto d = static_cast<std::uint64_t>(*p_ - '0');
      if (mag > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
      if (!overflow) mag = mag * 10 + d;
      ++p_;
    }
    lead = p_ - digits - 1;
    significant = true;
  }
  bool is_float = false;
  if (p_ != end_ && *p_ == '.') {
    is_float = true;
    ++p_;
    if (p_ == end_ || *p_ < '0' || *p_ > '9') return error("invalid number");
    const char* fraction = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
      if (!significant && *p_ != '0') {
        lead = -(p_ - fraction + 1);
        significant = true;
      }
      ++p_;
    }
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    is_float = true;
    ++p_;
    bool below = false;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) below = *p_++ == '-';
    if (p_ == end_ || *p_ < '0' || *p_ > '9') return error("invalid number");
    // An exponent this large already puts any value far out of range either way;
    // stopping there keeps the sum below from overflowing.
    constexpr std::int64_t kFar = std::int64_t{1} << 50;
    std::int64_t exponent = 0;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
      if (exponent < kFar) exponent = exponent * 10 + (*p_ - '0');
      ++p_;
    }
    lead += below ? -exponent : exponent;
  }
  Number n;
  if (!is_float && !overflow) {
    if (!negative) {
      n.form = Number::Form::Unsigned;
      n.u = mag;
      return n;
    }
    // Like the engine's reader: -0 is the float -0.0, and magnitudes past the
    // signed range become floats.
    if (mag != 0 && mag <= (std::uint64_t{1} << 63)) {
      n.form = Number::Form::Signed;
      n.i = mag == (std::uint64_t{1} << 63) ? std::numeric_limits<std::int64_t>::min()
                                              : -static_cast<std::int64_t>(mag);
      return n;
    }
  }
  double f = 0;
  auto r = std::from_chars(start, p_, f);
  if (r.ec == std::errc::result_out_of_range) {
    // Tiny values underflow to zero; huge ones are refused.
    if (lead >= 0) return error("number out of range");
    f = negative ? -0.0 : 0.0;
  } else if (r.ec != std::errc() || r.ptr != p_) {
    return error("invalid number");
  }
  if (!std::isfinite(f)) return error("number out of range");
  n.form = Number::Form::Float;
  n.f = f;
  return n;
}

Result<std::string_view> TextIn::string() {
  ws();
  if (p_ == end_ || *p_ != '"') return error("expected a string");
  ++p_;
  const char* s = p_;
  unsigned high = 0;
  while (p_ != end_) {
    auto c = static_cast<unsigned char>(*p_);
    if (kStringStop[c]) break;
    high |= c;
    ++p_;
  }
  if (p_ == end_) return error("EOF while parsing a string");
  if (*p_ == '"') {
    std::string_view v(s, static_cast<std::size_t>(p_ - s));
    ++p_;
    // Plain ASCII needs no check.
    if ((high & 0x80u) != 0 && !valid_utf8(v)) return error("invalid unicode code point");
    return v;
  }
  scratch_.assign(s, p_);
  for (;;) {
    if (p_ == end_) return error("EOF while parsing a string");
    char c = *p_;
    if (c == '"') {
      ++p_;
      break;
    }
    if (static_cast<unsigned char>(c) < 0x20) return error("control character (\\u0000-\\u001F) found while parsing a string");
    if (c != '\\') {
      scratch_.push_back(c);
      ++p_;
      continue;
    }
    ++p_;
    if (p_ == end_) return error("EOF while parsing a string");
    char e = *p_++;
    switch (e) {
      case '"': scratch_.push_back('"'); break;
      case '\\': scratch_.push_back('\\'); break;
      case '/': scratch_.push_back('/'); break;
      case 'b': scratch_.push_back('\b'); break;
      case 'f': scratch_.push_back('\f'); break;
      case 'n': scratch_.push_back('\n'); break;
      case 'r': scratch_.push_back('\r'); break;
      case 't': scratch_.push_back('\t'); break;
      case 'u': {
        auto hex4 = [&](std::uint32_t& out) -> bool {
          if (end_ - p_ < 4) return false;
          out = 0;
          for (int k = 0; k < 4; ++k) {
            char h = *p_++;
            out <<= 4;
            if (h >= '0' && h <= '9') out |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') out |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') out |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return false;
          }
          return true;
        };
        std::uint32_t cp = 0;
        if (!hex4(cp)) return error("invalid escape");
        if (cp >= 0xDC00 && cp <= 0xDFFF) return error("lone leading surrogate in hex escape");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          std::uint32_t lo = 0;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return error("unexpected end of hex escape");
          p_ += 2;
          if (!hex4(lo)) return error("invalid escape");
          if (lo < 0xDC00 || lo > 0xDFFF) return error("lone leading surrogate in hex escape");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        }
        append_utf8(scratch_, cp);
        break;
      }
      default: return error("invalid escape");
    }
  }
  if (!valid_utf8(scratch_)) return error("invalid unicode code point");
  return std::string_view(scratch_);
}

Status TextIn::enter() {
  if (static_cast<int>(first_.size()) + 1 >= max_depth_) return error("recursion limit exceeded");
  first_.push_back(1);
  return {};
}

Status TextIn::begin_array() {
  ws();
  if (p_ == end_ || *p_ != '[') return error("expected `[`");
  ++p_;
  return enter();
}

Result<bool> TextIn::next_element() {
  if (!ws()) return error("EOF while parsing a list");
  if (first_.back()) {
    first_.back() = 0;
    if (*p_ == ']') {
      ++p_;
      first_.pop_back();
      return false;
    }
    return true;
  }
  if (*p_ == ']') {
    ++p_;
    first_.pop_back();
    return false;
  }
  if (*p_ != ',') return error("expected `,` or `]`");
  ++p_;
  if (!ws()) return error("EOF while parsing a list");
  if (*p_ == ']') return error("trailing comma");
  return true;
}

Status TextIn::begin_object() {
  ws();
  if (p_ == end_ || *p_ != '{') return error("expected `{`");
  ++p_;
  return enter();
}

Result<bool> TextIn::next_key(std::string_view& key) {
  if (!ws()) return error("EOF while parsing an object");
  if (first_.back()) {
    first_.back() = 0;
    if (*p_ == '}') {
      ++p_;
      first_.pop_back();
      return false;
    }
  } else {
    if (*p_ == '}') {
      ++p_;
      first_.pop_back();
      return false;
    }
    if (*p_ != ',') return error("expected `,` or `}`");
    ++p_;
    if (!ws()) return error("EOF while parsing an object");
    if (*p_ == '}') return error("trailing comma");
  }
  if (*p_ != '"') return error("key must be a string");
  SIM_TRY(key, string());
  if (!ws()) return error("EOF while parsing an object");
  if (*p_ != ':') return error("expected `:`");
  ++p_;
  return true;
}

Status TextIn::skip() { return skip_at(0); }

Status TextIn::skip_at(int) {
  SIM_TRY(Kind k, peek());
  switch (k) {
    case Kind::Null: return null();
    case Kind::Bool: {
      SIM_TRY(bool b, boolean());
      (void)b;
      return {};
    }
    case Kind::Number: {
      SIM_TRY(Number n, number());
      (void)n;
      return {};
    }
    case Kind::String: {
      SIM_TRY(std::string_view s, string());
      (void)s;
      return {};
    }
    case Kind::Array: {
      SIM_CHECK(begin_array());
      for (;;) {
        SIM_TRY(bool more, next_element());
        if (!more) return {};
        SIM_CHECK(skip_at(0));
      }
    }
    case Kind::Object: {
      SIM_CHECK(begin_object());
      std::string_view key;
      for (;;) {
        SIM_TRY(bool more, next_key(key));
        if (!more) return {};
        SIM_CHECK(skip_at(0));
      }
    }
  }
  return {};
}

Result<boost::json::value> TextIn::raw() { return raw_at(0); }

Status RawText::read_json(In& in, RawText& out) {
  SIM_TRY(out.text, in.raw_text());
  return {};
}

Result<std::string> TextIn::raw_text() {
  ws();
  const char* start = p_;
  SIM_CHECK(skip());
  return std::string(start, p_);
}

Result<boost::json::value> TextIn::raw_at(int) {
  SIM_TRY(Kind k, peek());
  switch (k) {
    case Kind::Null: {
      SIM_CHECK(null());
      return boost::json::value(nullptr);
    }
    case Kind::Bool: {
      SIM_TRY(bool b, boolean());
      return boost::json::value(b);
    }
    case Kind::Number: {
      SIM_TRY(Number n, number());
      if (n.form == Number::Form::Unsigned) return boost::json::value(n.u);
      if (n.form == Number::Form::Signed) return boost::json::value(n.i);
      return boost::json::value(n.f);
    }
    case Kind::String: {
      SIM_TRY(std::string_view s, string());
      return boost::json::value(boost::json::string_view(s.data(), s.size()));
    }
    case Kind::Array: {
      SIM_CHECK(begin_array());
      boost::json::array a;
      for (;;) {
        SIM_TRY(bool more, next_element());
        if (!more) break;
        SIM_TRY(boost::json::value v, raw_at(0));
        a.push_back(std::move(v));
      }
      return boost::json::value(std::move(a));
    }
    case Kind::Object: {
      SIM_CHECK(begin_object());
      boost::json::object o;
      std::string_view key;
      std::string k2;
      for (;;) {
        SIM_TRY(bool more, next_key(key));
        if (!more) break;
        k2.assign(key);
        SIM_TRY(boost::json::value v, raw_at(0));
        // A key given twice keeps its first place and takes the last value.
        o.insert_or_assign(boost::json::string_view(k2.data(), k2.size()), std::move(v));
      }
      return boost::json::value(std::move(o));
    }
  }
  return boost::json::value(nullptr);
}

Unexpected TextIn::too_long() { return error("trailing characters"); }

std::size_t TextIn::count_hint(std::size_t element_size) {
  // A quick structural scan to the closing bracket, counting the commas of this level.
  const char* q = p_;
  std::size_t commas = 0, depth = 0;
  bool any = false;
  while (q != end_) {
    switch (kStructure[static_cast<unsigned char>(*q++)]) {
      case Structure::Other: any = true; break;
      case Structure::Space: break;
      case Structure::Comma: commas += depth == 0; break;
      case Structure::Open:
        ++depth;
        any = true;
        break;
      case Structure::Close:
        if (depth == 0) {
          const std::size_t n = any ? commas + 1 : 0;
          const auto bytes = static_cast<std::size_t>(q - p_);
          return n * element_size <= 16 * bytes ? n : 0;
        }
        --depth;
        break;
      case Structure::Quote:
        any = true;
        // To the next quote that no odd run of backslashes escapes.
        for (;;) {
          const void* at = std::memchr(q, '"', static_cast<std::size_t>(end_ - q));
          if (!at) return 0;
          const char* r = static_cast<const char*>(at);
          std::size_t slashes = 0;
          while (r - static_cast<std::ptrdiff_t>(slashes) > q && r[-1 - static_cast<std::ptrdiff_t>(slashes)] == '\\') ++slashes;
          q = r + 1;
          if (slashes % 2 == 0) break;
        }
        break;
    }
  }
  return 0;
}

Status TextIn::finish() {
  if (ws()) return error("trailing characters");
  return {};
}

// ---- ValueIn -----------------------------------------------------------------------

ValueIn::ValueIn(const boost::json::value& v) : next_(&v) {}

Unexpected ValueIn::error(std::string_view message) { return err_text(std::string(message)); }

Result<const boost::json::value*> ValueIn::take() {
  if (!next_) return err_text("no value to read");
  const boost::json::value* v = next_;
  next_ = nullptr;
  return v;
}

Result<Kind> ValueIn::peek() {
  if (!next_) return err_text("no value to read");
  switch (next_->kind()) {
    case boost::json::kind::null: return Kind::Null;
    case boost::json::kind::bool_: return Kind::Bool;
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: return Kind::Number;
    case boost::json::kind::string: return Kind::String;
    case boost::json::kind::array: return Kind::Array;
    case boost::json::kind::object: return Kind::Object;
  }
  return Kind::Null;
}

Status ValueIn::null() {
  SIM_TRY(auto v, take());
  if (!v->is_null()) return err_text("expected null");
  return {};
}

Result<bool> ValueIn::boolean() {
  SIM_TRY(auto v, take());
  if (!v->is_bool()) return err_text("expected a boolean");
  return v->get_bool();
}

Result<Number> ValueIn::number() {
  SIM_TRY(auto v, take());
  Number n;
  if (v->is_uint64()) {
    n.form = Number::Form::Unsigned;
    n.u = v->get_uint64();
  } else if (v->is_int64()) {
    // Boost keeps non-negative integers as int64 when built by hand; they are unsigned.
    if (v->get_int64() >= 0) {
      n.form = Number::Form::Unsigned;
      n.u = static_cast<std::uint64_t>(v->get_int64());
    } else {
      n.form = Number::Form::Signed;
      n.i = v->get_int64();
    }
  } else if (v->is_double()) {
    n.form = Number::Form::Float;
    n.f = v->get_double();
  } else {
    return err_text("expected a number");
  }
  return n;
}

Result<std::string_view> ValueIn::string() {
  SIM_TRY(auto v, take());
  if (!v->is_string()) return err_text("expected a string");
  const auto& s = v->get_string();
  return std::string_view(s.data(), s.size());
}

Status ValueIn::begin_array() {
  SIM_TRY(auto v, take());
  if (!v->is_array()) return err_text("expected an array");
  if (stack_.size() + 1 >= static_cast<std::size_t>(kMaxDepth)) return err_text("recursion limit exceeded");
  stack_.push_back({v, 0});
  return {};
}

Result<bool> ValueIn::next_element() {
  Frame& f = stack_.back();
  const auto& a = f.container->get_array();
  if (f.index < a.size()) {
    next_ = &a[f.index++];
    return true;
  }
  stack_.pop_back();
  return false;
}

Status ValueIn::begin_object() {
  SIM_TRY(auto v, take());
  if (!v->is_object()) return err_text("expected an object");
  if (stack_.size() + 1 >= static_cast<std::size_t>(kMaxDepth)) return err_text("recursion limit exceeded");
  stack_.push_back({v, 0});
  return {};
}

Result<bool> ValueIn::next_key(std::string_view& key) {
  Frame& f = stack_.back();
  const auto& o = f.container->get_object();
  if (f.index < o.size()) {
    const auto& kv = *(o.begin() + static_cast<std::ptrdiff_t>(f.index++));
    key = std::string_view(kv.key().data(), kv.key().size());
    next_ = &kv.value();
    return true;
  }
  stack_.pop_back();
  return false;
}

Unexpected ValueIn::too_long() {
  std::size_t total = stack_.empty() ? 0 : stack_.back().container->get_array().size();
  return err("invalid length {}, expected fewer elements in array", total);
}

Status ValueIn::skip() {
  SIM_TRY(auto v, take());
  (void)v;
  return {};
}

Result<std::string> ValueIn::raw_text() {
  SIM_TRY(auto v, take());
  return to_text(*v);
}

Result<boost::json::value> ValueIn::raw() {
  SIM_TRY(auto v, take());
  return *v;
}

// ---- primitives and records ----------------------------------------------------------

namespace detail {

Status read_double(In& in, double& out) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Number) return in.invalid_type("f64");
  SIM_TRY(Number n, in.number());
  out = n.as_double();
  return {};
}

Status read_bool(In& in, bool& out) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Bool) return in.invalid_type("a boolean");
  SIM_TRY(out, in.boolean());
  return {};
}

Status read_string(In& in, std::string& out) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::String) return in.invalid_type("a string");
  SIM_TRY(std::string_view s, in.string());
  out.assign(s);
  return {};
}

Status read_unsigned(In& in, std::uint64_t& out, std::uint64_t max, std::string_view name) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Number) return in.invalid_type(name);
  SIM_TRY(Number n, in.number());
  if (n.form == Number::Form::Float)
    return in.error(fmt::format("invalid type: floating point `{}`, expected {}", float_text(n.f), name));
  if (n.form == Number::Form::Signed)
    return in.invalid_value(fmt::format("integer `{}`", n.i), name);
  if (n.u > max) return in.invalid_value(fmt::format("integer `{}`", n.u), name);
  out = n.u;
  return {};
}

Status read_signed(In& in, std::int64_t& out, std::int64_t min, std::int64_t max,
                   std::string_view name) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Number) return in.invalid_type(name);
  SIM_TRY(Number n, in.number());
  if (n.form == Number::Form::Float)
    return in.error(fmt::format("invalid type: floating point `{}`, expected {}", float_text(n.f), name));
  if (n.form == Number::Form::Unsigned) {
    if (n.u > static_cast<std::uint64_t>(max))
      return in.invalid_value(fmt::format("integer `{}`", n.u), name);
    out = static_cast<std::int64_t>(n.u);
    return {};
  }
  if (n.i < min || n.i > max) return in.invalid_value(fmt::format("integer `{}`", n.i), name);
  out = n.i;
  return {};
}

Status read_object_value(In& in, boost::json::object& out) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Object) return in.invalid_type("a map");
  SIM_TRY(boost::json::value v, in.raw());
  out = std::move(v.get_object());
  return {};
}

Status read_array_value(In& in, boost::json::array& out) {
  SIM_TRY(Kind k, in.peek());
  if (k != Kind::Array) return in.invalid_type("a sequence");
  SIM_TRY(boost::json::value v, in.raw());
  out = std::move(v.get_array());
  return {};
}

Status read_record(In& in, std::string_view name, const std::vector<FieldInfo>& info, void* self) {
  auto read_field = [&](std::size_t i) { return info[i].read(in, static_cast<char*>(self) + info[i].offset); };
  SIM_TRY(Kind k, in.peek());
  const std::size_t n = info.size();
  if (k == Kind::Object) {
    SIM_CHECK(in.begin_object());
    // Records have few fields: a bit mask marks those seen without allocating.
    std::uint64_t seen_bits = 0;
    std::vector<bool> seen_more(n > 64 ? n - 64 : 0, false);
    auto seen = [&](std::size_t i) -> bool {
      return i < 64 ? (seen_bits >> i & 1u) != 0 : seen_more[i - 64];
    };
    std::string_view key;
    // Keys mostly come in field order: try the field after the last one first.
    std::size_t guess = 0;
    for (;;) {
      SIM_TRY(bool more, in.next_key(key));
      if (!more) break;
      std::size_t at = n;
      if (guess < n && info[guess].name == key) {
        at = guess;
      } else {
        for (std::size_t i = 0; i < n; ++i)
          if (info[i].name == key) {
            at = i;
            break;
          }
      }
      guess = at + 1;
      if (at == n) {
        SIM_CHECK(in.skip());
        continue;
      }
      if (seen(at)) return in.error(fmt::format("duplicate field `{}`", info[at].name));
      if (at < 64)
        seen_bits |= std::uint64_t{1} << at;
      else
        seen_more[at - 64] = true;
      SIM_CHECK(read_field(at));
    }
    for (std::size_t i = 0; i < n; ++i)
      if (!seen(i) && info[i].mode == Mode::Required)
        return in.error(fmt::format("missing field `{}`", info[i].name));
    return {};
  }
  if (k == Kind::Array) {
    SIM_CHECK(in.begin_array());
    std::size_t i = 0;
    for (;;) {
      SIM_TRY(bool more, in.next_element());
      if (!more) break;
      if (i >= n) return in.too_long();
      SIM_CHECK(read_field(i));
      ++i;
    }
    // Only defaulted fields may be left off; the message names the first that may not.
    for (std::size_t j = i; j < n; ++j)
      if (info[j].mode != Mode::Default)
        return in.error(fmt::format("invalid length {}, expected struct {} with {} element{}", j,
                                    name, n, n == 1 ? "" : "s"));
    return {};
  }
  return in.invalid_type(fmt::format("struct {}", name));
}

}  // namespace detail

Result<boost::json::value> parse(std::string_view text, int max_depth) {
  TextIn in(text, max_depth);
  SIM_TRY(boost::json::value v, in.raw());
  SIM_CHECK(in.finish());
  return v;
}

}  // namespace sim::json
