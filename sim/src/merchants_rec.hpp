#pragma once
// Saved records of the non-player merchants. Only what the coin ledger and the sale
// settlements already reach is here; the module adds the rest when it is built.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "merchants/agents_rec.hpp"
#include "merchants/ventures_rec.hpp"
#include "save/codec.hpp"

namespace sim::merchants {

// The merchants' figures of one year.
struct TradeYear {
  std::int32_t year = 0;
  std::int64_t rent_sales = 0;  // agents' net proceeds from rent-stock sales, wen
  SIM_FIELDS(year, rent_sales)
  bool operator==(const TradeYear&) const = default;
};

struct Merchants {
  ids::Slots agents;
  ids::Slots ventures;
  std::vector<double> operating_gain;  // per agent slot, wen
  std::vector<std::uint32_t> estate_holder;  // per agent slot: the estate's holder row
  TradeYear year;
  std::vector<TradeYear> past_years;
  AgentRows agent_rows;      // per agent slot
  VentureRows venture_rows;  // per venture slot
  SIM_FIELDS(agents, ventures, operating_gain, estate_holder, year, past_years, agent_rows,
             venture_rows)
  bool operator==(const Merchants&) const = default;
};

}  // namespace sim::merchants
