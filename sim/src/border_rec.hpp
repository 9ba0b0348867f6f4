#pragma once
// The border as a game holds it: whether each partner's border markets are open, the
// border traders, and the customs stores of the powers beyond the crossings.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"
#include "merchants/round_rec.hpp"
#include "movement_rec.hpp"
#include "save/codec.hpp"

namespace sim::border {

// Goods a trader carries.
struct CargoLine {
  ids::Qty qty = 0;
  std::int64_t cost = 0;  // wen; cut in proportion when part of the line goes
  ids::Good good;
  SIM_FIELDS(qty, cost, good)
  bool operator==(const CargoLine&) const = default;
};

// What a trader noted when it set out on a round trip, to judge the trip on its return.
struct Outward {
  double coin = 0;  // its funds when it set out, wen
  double keep = 0;  // what it has spent on its keep since, wen
  std::int32_t day = 0;
  ids::Mkt to;  // the market it set out for
  SIM_FIELDS(coin, keep, day, to)
  bool operator==(const Outward&) const = default;
};

// A trader's memory of the markets of its rounds, and the round trip it is on.
struct TraderRound {
  std::optional<Outward> outward;  // none between round trips
  merchants::round::Round round;
  SIM_FIELDS(outward, round)
  bool operator==(const TraderRound&) const = default;
};

// A merchant who trades between a partner's border market, its home, and the realm.
struct Trader {
  std::uint32_t id = 0;  // its number, from 1
  std::uint8_t partner = 0;
  ids::Mkt home;
  ids::Mkt at;  // where it stands, or the last market it passed on the road
  std::optional<movement::Trip> trip;  // none while it stands at a place
  std::vector<CargoLine> cargo;
  ids::Holder holder;
  // None while the trader is at home, before its first journey; from then on the round
  // of its journeys.
  std::optional<TraderRound> round;
  std::int32_t clock = 0;  // the clock value (day × 12 + double-hour) it is busy until
  std::uint8_t carriage = 0;  // how its last trip arrived
  // Asked to sell what it carries to its partner at `partner_market` once it is home.
  bool sell_to_partner = false;
  ids::Mkt partner_market;
  SIM_FIELDS(id, partner, home, at, trip, cargo, holder, round, clock, carriage,
             sell_to_partner, partner_market)
  bool operator==(const Trader&) const = default;
};

// What a power's patrols have taken at its crossings: per good, in millionths.
struct CustomsStore {
  std::vector<ids::Qty> stock;
  SIM_FIELDS(stock)
  bool operator==(const CustomsStore&) const = default;
};

struct Border {
  std::vector<bool> open;  // per partner: its border markets are open
  std::vector<Trader> traders;
  std::map<std::string, CustomsStore, std::less<>> customs;  // by power
  SIM_FIELDS(open, traders, customs)
  bool operator==(const Border&) const = default;

  // Whether the partner's border markets are open; a partner the record has not been
  // laid out for is closed.
  bool open_to(std::uint8_t partner) const { return partner < open.size() && open[partner]; }
};

}  // namespace sim::border
