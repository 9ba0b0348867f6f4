#pragma once
// The ending record of the state: what was noted about each house while the game ran,
// the scores of houses that ended early, the bankruptcy watch, the final reckoning and
// the end marks. Saved in declaration order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::ending {

// One head a house has had.
struct Head {
  std::uint32_t id = 0;  // kin id
  std::string name;
  std::uint8_t female = 0;
  std::int32_t born = 0;   // birth day
  std::int32_t since = 0;  // the day he was first noted as head
  SIM_FIELDS(id, name, female, born, since)
  bool operator==(const Head&) const = default;
};

// What was noted about a house while it stood.
struct HouseRecord {
  std::optional<std::int64_t> peak;  // the highest wealth noted, whole wen
  std::int32_t peak_day = 0;         // the record's first day while no peak is set
  std::vector<Head> heads;           // oldest first
  // The guilds the house has headed, named as the guilds name them, without repeats.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> guilds;
  std::vector<std::string> officials;  // kin noted in office, without repeats
  SIM_FIELDS(peak, peak_day, heads, guilds, officials)
  bool operator==(const HouseRecord&) const = default;
};

// What the fall of the capital took from a house, in wen.
struct FallLosses {
  std::int64_t cash = 0;
  std::int64_t deposit = 0;
  std::int64_t vouchers = 0;
  std::int64_t paper = 0;
  std::int64_t stock = 0;
  std::int64_t transport = 0;
  std::int64_t buildings = 0;
  std::int64_t pawnshops = 0;
  SIM_FIELDS(cash, deposit, vouchers, paper, stock, transport, buildings, pawnshops)
  bool operator==(const FallLosses&) const = default;
};

// The reckoning of one house.
struct HouseScore {
  ids::HouseIx house;
  std::int64_t wealth = 0;  // wen, after the losses of the fall
  std::int64_t wealth_score = 0;
  std::int64_t standing_score = 0;
  std::int64_t line_score = 0;
  std::int64_t total = 0;
  std::uint32_t rank = 0;  // 0 until ranked; the first is 1
  std::string title;       // the title's id; empty when none is reached
  std::optional<std::int32_t> ended;  // the day a house ended before the game did
  std::optional<std::string> reason;  // why it ended, e.g. "bankrupt"
  std::optional<FallLosses> lost;
  std::vector<std::string> kin_lost;  // names of the kin lost at the fall
  SIM_FIELDS(house, wealth, wealth_score, standing_score, line_score, total, rank, title, ended,
             reason, lost, kin_lost)
  bool operator==(const HouseScore&) const = default;
};

// The reckoning of one great merchant house that no player leads.
struct GreatHouseScore {
  std::string id;
  std::string name;
  std::int64_t wealth = 0;
  std::int64_t wealth_score = 0;
  std::int64_t line_score = 0;
  std::uint32_t rank = 0;
  SIM_FIELDS(id, name, wealth, wealth_score, line_score, rank)
  bool operator==(const GreatHouseScore&) const = default;
};

// The final reckoning.
struct ScoreRecord {
  std::int32_t day = 0;
  std::vector<HouseScore> houses;  // one per house, in house order
  std::vector<GreatHouseScore> great_houses;  // in rank order
  // How the merchants that no player leads fared: risen, divided, fallen, ended.
  std::array<std::uint32_t, 4> fates{};
  SIM_FIELDS(day, houses, great_houses, fates)
  bool operator==(const ScoreRecord&) const = default;
};

struct Ending {
  std::uint8_t free_play = 0;  // the game goes on in free play after its end
  std::uint8_t going_on = 0;   // the player chose to go on after the end
  std::optional<std::int32_t> ended_on;  // absent while the game runs
  std::optional<ScoreRecord> result;
  // By house index; each list grows on demand (`at_house`).
  std::vector<std::optional<HouseScore>> early;  // houses that ended before the game
  std::vector<std::optional<HouseRecord>> records;
  std::vector<std::optional<std::int32_t>> default_since;  // insolvent with a debt in default
  SIM_FIELDS(free_play, going_on, ended_on, result, early, records, default_since)
  bool operator==(const Ending&) const = default;

  // Stores the score of a house that ended early, replacing any held before.
  void set_early(ids::HouseIx house, HouseScore score);
};

// Entry `house` of a list kept by house, appending absent entries up to it first.
template <class T>
std::optional<T>& at_house(std::vector<std::optional<T>>& list, ids::HouseIx house) {
  if (list.size() <= house.i()) list.resize(house.i() + 1);
  return list[house.i()];
}

}  // namespace sim::ending
