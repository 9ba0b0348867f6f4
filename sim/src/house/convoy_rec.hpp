#pragma once
// A house's convoy, its vault loans and the small entries a house holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bargain_rec.hpp"
#include "ids.hpp"
#include "movement_rec.hpp"
#include "orders_rec.hpp"
#include "people/toll/met_rec.hpp"
#include "save/codec.hpp"

namespace sim::house {

struct CargoLine {
  ids::Good good;
  ids::Qty qty = 0;
  bool operator==(const CargoLine&) const = default;
};

struct Standing {
  sim::orders::StandingRoute route;
  std::uint64_t next = 0;  // the next stop
  std::uint32_t loops = 0;
  SIM_FIELDS(route, next, loops)
  bool operator==(const Standing&) const = default;
};

struct Licence {
  ids::Mkt port;
  ids::Mkt node;
  std::int32_t issued = 0;
  std::int32_t expires = 0;
  SIM_FIELDS(port, node, issued, expires)
  bool operator==(const Licence&) const = default;
};

struct Earned {
  std::int32_t year = 0;
  std::int64_t net = 0;
  SIM_FIELDS(year, net)
  bool operator==(const Earned&) const = default;
};

// Goods hidden in transit; the hidden-transit operations give stage and flag their meaning.
struct Hidden {
  std::uint8_t stage = 0;
  std::uint8_t flag = 0;
  double value = 0;
  SIM_FIELDS(stage, flag, value)
  bool operator==(const Hidden&) const = default;
};

struct Convoy {
  std::uint32_t id = 0;
  std::optional<std::uint32_t> leader;  // kin id
  sim::orders::Units units;
  ids::Mkt at;  // where it stands, or last stood while on the road
  std::optional<movement::Trip> travel;
  std::vector<ids::Qty> cargo;            // by good
  std::vector<std::int64_t> cost_basis;   // by good, wen
  std::vector<sim::orders::Order> pending;     // waiting for its arrival
  std::optional<Standing> standing;
  bool auto_ = false;
  std::optional<Licence> licence;
  std::optional<std::int32_t> arrived;
  std::optional<std::uint8_t> handling_unit;
  std::optional<Earned> earned;
  std::vector<bargain::Bargain> bargains;
  std::optional<Hidden> hidden;
  std::vector<people::toll::Met> met;
  SIM_FIELDS(id, leader, units, at, travel, cargo, cost_basis, pending, standing, auto_, licence,
             arrived, handling_unit, earned, bargains, hidden, met)
  bool operator==(const Convoy&) const = default;

  // The goods it carries, in good order.
  std::vector<CargoLine> lines() const {
    std::vector<CargoLine> out;
    for (std::size_t g = 0; g < cargo.size(); ++g)
      if (cargo[g] > 0) out.push_back({ids::Good{static_cast<std::uint16_t>(g)}, cargo[g]});
    return out;
  }
};

enum class LoanStatus : std::uint8_t { Current, Defaulted, Repaid };
constexpr std::uint32_t enum_count(LoanStatus) { return 3; }

// A vault loan; sums in whole wen.
struct Loan {
  std::uint32_t id = 0;
  std::int64_t principal = 0;
  std::int64_t balance = 0;
  std::int64_t interest_owed = 0;
  std::int64_t interest_accrued = 0;
  double rate = 0;
  std::int32_t start_day = 0;
  std::int32_t due_day = 0;
  LoanStatus status = LoanStatus::Current;
  SIM_FIELDS(id, principal, balance, interest_owed, interest_accrued, rate, start_day, due_day,
             status)
  bool operator==(const Loan&) const = default;
};

struct Workshop {
  std::uint32_t id = 0;  // from the state-wide counter
  ids::Mkt market;
  std::uint16_t kind = 0;  // workshop kind of the world
  std::uint8_t level = 0;
  bool running = false;
  bool auto_ = false;
  SIM_FIELDS(id, market, kind, level, running, auto_)
  bool operator==(const Workshop&) const = default;
};

struct Branch {
  std::optional<std::uint32_t> man;  // kin id of the man who runs it
  ids::Mkt market;
  SIM_FIELDS(man, market)
  bool operator==(const Branch&) const = default;
};

struct Message {
  std::int32_t day = 0;
  std::string text;
  SIM_FIELDS(day, text)
  bool operator==(const Message&) const = default;
};

}  // namespace sim::house
