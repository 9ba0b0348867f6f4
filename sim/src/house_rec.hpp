#pragma once
// The great houses, the player's among them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automation/round_rec.hpp"
#include "core/result.hpp"
#include "house/books_rec.hpp"
#include "house/convoy_rec.hpp"
#include "house/kin_rec.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"
#include "save/codec.hpp"

namespace sim::house {

// One per order system (trade, workshops, finance, kin, household, state).
inline constexpr std::size_t kSystems = 6;

struct Ended {
  std::int32_t day = 0;
  std::string reason;
  SIM_FIELDS(day, reason)
  bool operator==(const Ended&) const = default;
};

struct House {
  std::string id;  // its convoys', kin's and loans' wire ids are built on it
  std::string name;
  bool is_player = false;
  ids::Holder holder;  // its cash in its home money
  ids::Mkt seat;
  double standing = 0;  // 0 to 100
  std::vector<house::kin::Kin> kin;
  std::uint32_t head = 0;  // kin id
  std::vector<Convoy> convoys;  // in creation order
  std::map<ids::Mkt, std::vector<ids::Qty>> warehouses;  // by good
  std::vector<Workshop> workshops;
  std::vector<Branch> branches;
  std::vector<Loan> loans;
  std::int64_t deposit = 0;
  std::array<bool, kSystems> systems{};  // true where the automation runs the system
  sim::orders::Priorities priorities;
  bool posture_chosen = false;
  std::optional<std::vector<std::uint8_t>> agent;  // systems an outside agent may act on
  std::int32_t cadence = 0;  // the day of the month of the automation's monthly work
  std::optional<Ended> ended;
  std::vector<books::LedgerMonth> ledger;
  books::Books books;
  std::vector<Message> messages;  // at most 200
  std::map<ids::Mkt, std::int64_t> trade_volume;  // this quarter
  automation::round::TradeRound round;
  std::int64_t opening_cash = 0;
  std::array<std::int64_t, 12> coin_at_work{};  // by month of the year
  SIM_FIELDS(id, name, is_player, holder, seat, standing, kin, head, convoys, warehouses,
             workshops, branches, loans, deposit, systems, priorities, posture_chosen, agent,
             cadence, ended, ledger, books, messages, trade_volume, round, opening_cash,
             coin_at_work)
  bool operator==(const House&) const = default;
};

struct Houses {
  std::vector<House> list;  // by house index
  SIM_FIELDS(list)
  bool operator==(const Houses&) const = default;

  std::size_t size() const { return list.size(); }
  // Callers resolve a house before they reach it, so an index past the list is a fault of
  // the code, not of its input.
  House& operator[](ids::HouseIx h) {
    if (h.i() >= list.size()) fatal("a house index beyond the state's houses");
    return list[h.i()];
  }
  const House& operator[](ids::HouseIx h) const {
    if (h.i() >= list.size()) fatal("a house index beyond the state's houses");
    return list[h.i()];
  }
  // The house at that index, or none.
  const House* find(ids::HouseIx h) const { return h.i() < list.size() ? &list[h.i()] : nullptr; }
  House* find(ids::HouseIx h) { return h.i() < list.size() ? &list[h.i()] : nullptr; }
};

}  // namespace sim::house
