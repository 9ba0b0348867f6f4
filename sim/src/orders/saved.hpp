#pragma once
// The written forms of orders: the JSON value of a kind (house view, house trace) and
// the saved form of an order (`Order::save` and `Order::load`, defined beside).
#include <boost/json/fwd.hpp>

namespace sim::orders {
struct Kind;
}

namespace sim::orders::saved {

// The kind externally tagged: a field-less variant as its name, any other as an object
// with its name holding its fields in order, absent values as null.
boost::json::value kind_value(const Kind& kind);

}  // namespace sim::orders::saved
