#pragma once
// The whole mutable game: one sub-record per module in a fixed declaration order, the
// clock, the seed and the rolls. It is the only thing a save stores, and the order of
// the stored fields below is the save's layout.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "save/codec.hpp"
#include "acts_report_rec.hpp"
#include "agency_rec.hpp"
#include "bands_rec.hpp"
#include "belief_rec.hpp"
#include "border/commercial_rec.hpp"
#include "border_rec.hpp"
#include "border_state_rec.hpp"
#include "caoyun_rec.hpp"
#include "capacity_rec.hpp"
#include "changping_rec.hpp"
#include "coin_rec.hpp"
#include "court_rec.hpp"
#include "debts_rec.hpp"
#include "ending_rec.hpp"
#include "events_rec.hpp"
#include "fayun_rec.hpp"
#include "firm/agents_rec.hpp"
#include "firm/crops_rec.hpp"
#include "firm_rec.hpp"
#include "fiscal_rec.hpp"
#include "frontier_rec.hpp"
#include "grain_orders_rec.hpp"
#include "guilds_rec.hpp"
#include "handling_rec.hpp"
#include "history_rec.hpp"
#include "holders.hpp"
#include "house_rec.hpp"
#include "household/family_rec.hpp"
#include "household/liao_exam_rec.hpp"
#include "household/xia_school_rec.hpp"
#include "household_rec.hpp"
#include "information_rec.hpp"
#include "labour_rec.hpp"
#include "land_pledge_rec.hpp"
#include "ledger_rec.hpp"
#include "lending_rec.hpp"
#include "letters_rec.hpp"
#include "levies_rec.hpp"
#include "loans_rec.hpp"
#include "market_rec.hpp"
#include "merchants_rec.hpp"
#include "missions_rec.hpp"
#include "money_areas/claims.hpp"
#include "money_areas_rec.hpp"
#include "mono.hpp"
#include "movement_rec.hpp"
#include "neutral_rec.hpp"
#include "occasions/chronicle_rec.hpp"
#include "offices/remittance_rec.hpp"
#include "offices_rec.hpp"
#include "orders_rec.hpp"
#include "pawn_rec.hpp"
#include "people/council_rec.hpp"
#include "people/fall_rec.hpp"
#include "people/favour_rec.hpp"
#include "people/informing_rec.hpp"
#include "people/oversight_rec.hpp"
#include "people/place_trust_rec.hpp"
#include "people/post_rec.hpp"
#include "people/regard_rec.hpp"
#include "people/toll_rec.hpp"
#include "plan_rec.hpp"
#include "policies_rec.hpp"
#include "polities/economy_rec.hpp"
#include "polities/xingqing_rec.hpp"
#include "pops/imports_rec.hpp"
#include "pops_rec.hpp"
#include "population/harvest_rec.hpp"
#include "population_rec.hpp"
#include "premises_rec.hpp"
#include "production/east_tea_rec.hpp"
#include "production/rent_rec.hpp"
#include "production_rec.hpp"
#include "relief_rec.hpp"
#include "requests_rec.hpp"
#include "rng.hpp"
#include "salt/orders_rec.hpp"
#include "sea_rec.hpp"
#include "shangshui_rec.hpp"
#include "shiyi_rec.hpp"
#include "shops_rec.hpp"
#include "situations_rec.hpp"
#include "trade_credit_rec.hpp"
#include "treasury_rec.hpp"
#include "twotax/land_rec.hpp"
#include "twotax/press_rec.hpp"
#include "twotax/register_rec.hpp"
#include "twotax/terms_rec.hpp"
#include "twotax_rec.hpp"
#include "vouchers_rec.hpp"

namespace sim::world {
struct World;
}

namespace sim::state {

inline constexpr std::uint32_t kFormat = 65;

// 0 an ordinary game; 1 a one-save game, which may not roll again; 2 to 4 belong to the
// open game's requests (a released one-save game and the modes they report).
enum class SaveMode : std::uint8_t { Ordinary, OneSave, Released, Mode3, Mode4 };
constexpr std::uint32_t enum_count(SaveMode) { return 5; }

// One re-roll of the game's chance.
struct Roll {
  std::int32_t day = 0;
  std::uint64_t nonce = 0;
  std::uint64_t mix = 0;
  SIM_FIELDS(day, nonce, mix)
  bool operator==(const Roll&) const = default;
};

struct RollResult {
  std::uint64_t nonce;
  std::int32_t day;
};

struct State {
  std::uint32_t format{};  // 1
  std::uint64_t seed{};  // 2
  std::int32_t day{};  // 3
  std::uint32_t next_id{};  // 4
  std::int64_t opening_coin{};  // 5
  rng::Streams streams{};  // 6
  holders::Holders holders{};  // 7
  std::vector<ledger::AreaTotals> area_totals{};  // 8
  std::vector<orders::Command> commands{};  // 9
  market::Markets markets{};  // 10
  production::Production production{};  // 11
  pops::Classes classes{};  // 12
  population::People people{};  // 13
  capacity::Capacity capacity{};  // 14
  guilds::Guilds guilds{};  // 15
  grain_orders::GrainOrders grain_orders{};  // 16
  std::pair<double, std::int64_t> salt_year{};  // 17
  money_areas::Money money{};  // 18
  offices::Offices offices{};  // 19
  treasury::Treasury treasury{};  // 20
  court::Court court{};  // 21
  vouchers::Vouchers vouchers{};  // 22
  coin::Coin coin{};  // 23
  fiscal::Fiscal fiscal{};  // 24
  twotax::TwoTax twotax{};  // 25
  caoyun::Caoyun caoyun{};  // 26
  frontier::Frontier frontier{};  // 27
  lending::Lending lending{};  // 28
  pawn::Pawn pawn{};  // 29
  loans::Vault vault{};  // 30
  changping::Changping changping{};  // 31
  relief::Relief relief{};  // 32
  shiyi::Shiyi shiyi{};  // 33
  policies::Policies policies{};  // 34
  movement::Movement movement{};  // 35
  information::Information information{};  // 36
  merchants::Merchants merchants{};  // 37
  sea::Sea sea{};  // 38
  border::Border border{};  // 39
  border_state::BorderState border_state{};  // 40
  house::Houses houses{};  // 41
  household::Household household{};  // 42
  agency::Agency agency{};  // 43
  plan::Plans plans{};  // 44
  events::Events events{};  // 45
  history::History history{};  // 46
  ending::Ending ending{};  // 47
  letters::Letters letters{};  // 48
  fayun::Fayun fayun{};  // 49
  firm::Firm firm{};  // 50
  levies::Levies levies{};  // 51
  shangshui::Shangshui shangshui{};  // 52
  debts::Debts debts{};  // 53
  mono::Mono mono{};  // 54
  household::family::Family family{};  // 55
  neutral::Neutral neutral{};  // 56
  salt::orders::Orders salt_orders{};  // 57
  offices::remittance::Remittance remittance{};  // 58
  pops::imports::Imports imports{};  // 59
  production::rent::Book rent_book{};  // 60
  std::vector<population::BandsPhase> bands_phase{};  // 61
  situations::Situations situations{};  // 62
  situations::Mode history_mode{};  // 63
  std::map<ids::Mkt, border::commercial::Merchant> commercial_merchants{};  // 64
  polities::economy::Book polity_economy{};  // 65
  std::optional<polities::xingqing::Lease> xingqing_lease{};  // 66
  twotax::land::Book land_book{};  // 67
  money_areas::claims::PaperClaims paper_claims{};  // 68
  std::optional<std::pair<std::int32_t, std::int64_t>> xingqing_due{};  // 69
  std::map<ids::Mkt, population::harvest::Harvests> harvests{};  // 70
  std::map<std::uint32_t, production::east_tea::Stock> east_tea{};  // 71
  std::set<std::pair<ids::HouseIx, std::uint32_t>> house_numbers{};  // 72
  std::map<std::pair<ids::HouseIx, std::uint16_t>, std::int32_t> xingqing_register{};  // 73
  std::vector<household::liao_exam::Receipt> liao_receipts{};  // 74
  household::xia_school::Book xia_school{};  // 75
  std::optional<polities::xingqing::Signing> xingqing_signing{};  // 76
  std::map<std::uint32_t, household::xia_school::RationReceipt> xia_rations{};  // 77
  std::optional<polities::xingqing::FirstTerm> xingqing_first_term{};  // 78
  std::vector<events::DatedEntry> dated_entries{};  // 79
  land_pledge::LandPledge land_pledge{};  // 80
  belief::Beliefs beliefs{};  // 81
  people::regard::Regard regard{};  // 82
  premises::Premises premises{};  // 83
  people::informing::Informing informing{};  // 84
  people::post::Posts posts{};  // 85
  people::favour::Favours favours{};  // 86
  people::toll::Tolls tolls{};  // 87
  firm::crops::Crops crops{};  // 88
  trade_credit::Book trade_credit{};  // 89
  handling::Handling handling{};  // 90
  twotax::register_::Register land_register{};  // 91
  people::oversight::Oversight oversight{};  // 92
  twotax::press::Book press{};  // 93
  SaveMode save_mode{};  // 94
  shops::Shops shops{};  // 95
  firm::agents::Agents firm_agents{};  // 96
  occasions::chronicle::Chronicle chronicle{};  // 97
  bands::Bands bands{};  // 98
  acts_report::Acts acts{};  // not saved: empty after loading
  missions::Missions missions{};  // 99
  std::vector<people::place_trust::Record> place_trust{};  // 100
  labour::Labour labour{};  // 101
  std::vector<people::council::Record> council{};  // 102
  people::fall::Falls falls{};  // 103
  twotax::terms::Book terms{};  // 104
  requests::Requests requests{};  // 105
  std::vector<Roll> rolls{};  // 106
  std::uint8_t hour{};  // 107
  std::vector<double> premises_seasons{};  // 108
  std::vector<double> carrier_purchases{};  // 109

  SIM_FIELDS(
    format, seed, day, next_id, opening_coin, streams, holders, area_totals, commands,
    markets, production, classes, people, capacity, guilds, grain_orders, salt_year, money,
    offices, treasury, court, vouchers, coin, fiscal, twotax, caoyun, frontier, lending,
    pawn, vault, changping, relief, shiyi, policies, movement, information, merchants, sea,
    border, border_state, houses, household, agency, plans, events, history, ending,
    letters, fayun, firm, levies, shangshui, debts, mono, family, neutral, salt_orders,
    remittance, imports, rent_book, bands_phase, situations, history_mode,
    commercial_merchants, polity_economy, xingqing_lease, land_book, paper_claims, xingqing_due, harvests,
    east_tea, house_numbers, xingqing_register, liao_receipts, xia_school, xingqing_signing,
    xia_rations, xingqing_first_term, dated_entries, land_pledge, beliefs, regard, premises,
    informing, posts, favours, tolls, crops, trade_credit, handling, land_register,
    oversight, press, save_mode, shops, firm_agents, chronicle, bands, missions,
    place_trust, labour, council, falls, terms, requests, rolls, hour, premises_seasons,
    carrier_purchases)
  bool operator==(const State&) const = default;

  // A loaded state whose clock or holder areas are out of range is refused.
  std::optional<std::string> check() const;

  // A new game's state before its opening: streams, fixed holder rows, per-area
  // counters, the sub-records the world sizes, everything else empty.
  static State make(const world::World& world, std::uint64_t seed);

  // The seed of a one-off keyed draw: the game seed until the first roll.
  std::uint64_t draw_seed() const;

  // Adds a roll and re-draws what chance still holds for the rest of the year.
  Result<RollResult> roll_again(const world::World& world, std::uint64_t nonce);
};

}  // namespace sim::state

namespace sim::save {
// The codec over the whole state is instantiated once, in save.cpp; every other source that
// encodes or decodes a state uses that copy rather than compiling its own.
extern template void put<state::State>(Writer&, const state::State&);
extern template void get<state::State>(Reader&, state::State&);
}  // namespace sim::save
