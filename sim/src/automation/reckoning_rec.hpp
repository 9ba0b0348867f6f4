#pragma once
// The automation's reckoning: what the steward weighed while deciding one system of a
// house. It sits in the caches' slot only while a question is asked; absent otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "orders_rec.hpp"

namespace sim::automation::reckoning {

// A trip the automation planned for a convoy.
struct Trip {
  std::optional<double> month;  // the trip's monthly figure, when known
  std::vector<std::pair<ids::Good, double>> goods;
  double days = 0;
  double gain = 0;
  double coin = 0;
  std::uint32_t convoy = 0;
  ids::Mkt from;
  ids::Mkt source;
  ids::Mkt to;
  bool round_trip = false;
  bool operator==(const Trip&) const = default;
};

struct Contract {
  double cost = 0;
  double days = 0;
  double worth = 0;
  std::uint32_t reference = 0;
  std::uint8_t kin = 0;  // set: the reference is a kin id of the house, else an offer number
  bool operator==(const Contract&) const = default;
};

struct Reason {
  std::optional<std::string> text;
  std::optional<std::uint32_t> convoy;
  std::string code;
  bool operator==(const Reason&) const = default;
};

enum class UseKind : std::uint8_t { Hold = 0, Crop = 1, Agent = 2 };

// A use of money weighed: holding a good, a crop advance, or placing an agent. `figures`
// are quote and worth for a hold; qty, ask, expected and rent for a crop.
struct Use {
  UseKind kind = UseKind::Hold;
  bool sell = false;
  ids::Good good;
  double figures[4] = {0, 0, 0, 0};
  double coin = 0;
  double months = 0;
  double month = 0;
  double against = 0;
  std::optional<std::string> reason;
  ids::Mkt market;
  bool operator==(const Use&) const = default;
};

struct NoBorrowing {
  bool operator==(const NoBorrowing&) const = default;
};
struct Borrowing {
  double short_ = 0;
  double month = 0;
  double months = 0;
  bool operator==(const Borrowing&) const = default;
};
// The borrowing verdict: none given, no borrowing, or borrowing.
using Verdict = std::variant<std::monostate, NoBorrowing, Borrowing>;

struct Reckoning {
  Verdict borrow;
  std::vector<orders::Order> orders;
  std::vector<Trip> trips;
  std::vector<Contract> contracts;
  std::vector<Reason> reasons;
  std::vector<Use> uses;
  double rate = 0;
  double rate_per_day = 0;
  std::uint8_t system = 0;
  bool operator==(const Reckoning&) const = default;
};

}  // namespace sim::automation::reckoning
