#include "orders/saved.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>

#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "save/codec.hpp"

namespace sim::orders {

namespace saved_form {

// The origin packs `by` alone (0 to 3) or, with a value kept, the mark 4 then both.
constexpr std::uint32_t kOriginWithValue = 4;
constexpr std::uint32_t kOriginForms = 5;

}  // namespace saved_form

void Order::save(save::Writer& w) const {
  if (!origin_value && !by) {
    w.byte(0);
  } else {
    w.byte(1);
    if (!origin_value) {
      w.varint(static_cast<std::uint64_t>(*by));
    } else {
      w.varint(saved_form::kOriginWithValue);
      save::put(w, by);
      w.zigzag(*origin_value);
    }
  }
  if (system) {
    w.byte(1);
    w.byte(static_cast<std::uint8_t>(*system));
  } else {
    w.byte(0);
  }
  save::put(w, note);
  save::put(w, *kind);
  w.byte(bad_goods ? 1 : 0);
  w.byte(official_goods ? 1 : 0);
}

void Order::load(save::Reader& r) {
  *this = Order{};
  const std::uint8_t origin = r.byte();
  if (origin > 1) r.fail("invalid origin tag " + std::to_string(origin) + ", expected below 2");
  if (origin == 1) {
    const std::uint32_t form = r.tag(saved_form::kOriginForms, "origin");
    if (r.failed()) return;
    if (form == saved_form::kOriginWithValue) {
      save::get(r, by);
      origin_value = r.zigzag(64);
    } else {
      by = static_cast<By>(form);
    }
  }
  if (r.boolean()) {
    const std::uint8_t s = r.byte();
    if (!r.failed() && s >= enum_count(System{}))
      r.fail("invalid enum tag " + std::to_string(s) + ", expected below " +
             std::to_string(enum_count(System{})));
    system = static_cast<System>(s);
  }
  save::get(r, note);
  save::get(r, *kind);
  bad_goods = r.boolean();
  official_goods = r.boolean();
  if (r.failed()) *this = Order{};
}

}  // namespace sim::orders

namespace sim::orders::saved {

namespace {

namespace bj = boost::json;

template <class T>
bj::value value_of(const T& x);

// Hands out the keys of a field list written as text ("a, b, switch_") in turn.
class Keys {
 public:
  explicit Keys(std::string_view list) : rest_(list) {}
  std::string_view next() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == ',' || rest_.front() == '\n'))
      rest_.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != ',' && rest_[end] != ' ' && rest_[end] != '\n') ++end;
    std::string_view key = rest_.substr(0, end);
    rest_.remove_prefix(end);
    if (!key.empty() && key.back() == '_') key.remove_suffix(1);
    return key;
  }

 private:
  std::string_view rest_;
};

struct ObjectOut {
  bj::object& out;
  Keys keys;
  template <class... F>
  void operator()(const F&... f) {
    (out.emplace(keys.next(), value_of(f)), ...);
  }
};
struct ArrayOut {
  bj::array& out;
  template <class... F>
  void operator()(const F&... f) {
    (out.push_back(value_of(f)), ...);
  }
};

template <class T>
bj::value fields_value(const T& x) {
  bj::object o;
  ObjectOut w{o, Keys(T::kFields)};
  x.visit(w);
  return o;
}

template <class T>
bj::value tagged_value(const T& x) {
  if constexpr (T::kForm == TagForm::Unit) {
    return bj::value(bj::string_view(T::kName.data(), T::kName.size()));
  } else {
    bj::value payload;
    if constexpr (T::kForm == TagForm::Named) {
      payload = fields_value(x);
    } else {
      bj::array a;
      ArrayOut w{a};
      x.visit(w);
      if constexpr (T::kForm == TagForm::One)
        payload = std::move(a.at(0));
      else
        payload = std::move(a);
    }
    bj::object o;
    o.emplace(bj::string_view(T::kName.data(), T::kName.size()), std::move(payload));
    return o;
  }
}

template <class T>
bj::value value_of(const T& x) {
  if constexpr (std::is_same_v<T, bool>) {
    return bj::value(x);
  } else if constexpr (std::is_same_v<T, double>) {
    return bj::value(x);  // the writer turns a non-finite number into null
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return bj::value(static_cast<std::int64_t>(x));
  } else if constexpr (std::is_integral_v<T>) {
    return bj::value(static_cast<std::uint64_t>(x));
  } else if constexpr (std::is_enum_v<T>) {
    const std::string_view n = name(x);
    return bj::value(bj::string_view(n.data(), n.size()));
  } else if constexpr (save::is_ix<T>::value) {
    return value_of(x.v);
  } else if constexpr (std::is_same_v<T, ids::Id>) {
    bj::object o;
    o.emplace("slot", x.slot);
    o.emplace("generation", x.generation);
    return o;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return bj::value(bj::string_view(x.data(), x.size()));
  } else if constexpr (save::is_optional<T>::value) {
    return x ? value_of(*x) : bj::value(nullptr);
  } else if constexpr (save::is_vector<T>::value || save::is_array<T>::value) {
    bj::array a;
    a.reserve(x.size());
    for (const auto& e : x) a.push_back(value_of(e));
    return a;
  } else if constexpr (save::is_variant<T>::value) {
    return std::visit([](const auto& alt) { return tagged_value(alt); }, x);
  } else {
    return fields_value(x);
  }
}

}  // namespace

bj::value kind_value(const Kind& kind) { return value_of(kind.v); }

}  // namespace sim::orders::saved
