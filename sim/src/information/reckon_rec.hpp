#pragma once
// Reckoning books: what a party has seen of the markets with its own eyes. Only the days
// a party last dealt at each market are kept so far; prices sighted are not.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::information::reckon {

// One market in a book.
struct Place {
  ids::Mkt market;
  std::int32_t traded = -1;  // the last day the party dealt there; -1 when never
  SIM_FIELDS(market, traded)
  bool operator==(const Place&) const = default;
};

struct Book {
  std::vector<Place> places;  // ascending by market, one entry per market
  SIM_FIELDS(places)
  bool operator==(const Book&) const = default;

  // The market's entry for writing, added in its place when the book has none.
  Place& place_mut(ids::Mkt market);
};

struct Reckon {
  std::vector<Book> merchants;  // the book the merchants based at each province market share
  SIM_FIELDS(merchants)
  bool operator==(const Reckon&) const = default;
};

}  // namespace sim::information::reckon
