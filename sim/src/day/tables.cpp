#include "day/tables.hpp"

#include <algorithm>

#include "agency.hpp"
#include "agency/review.hpp"
#include "automation.hpp"
#include "automation/coin.hpp"
#include "bands.hpp"
#include "border.hpp"
#include "border_state.hpp"
#include "caoyun.hpp"
#include "capacity.hpp"
#include "changping.hpp"
#include "coin.hpp"
#include "court.hpp"
#include "day.hpp"
#include "debts.hpp"
#include "ending.hpp"
#include "events.hpp"
#include "fayun.hpp"
#include "firm.hpp"
#include "firm/crops.hpp"
#include "fiscal.hpp"
#include "frontier.hpp"
#include "grain_orders.hpp"
#include "guilds.hpp"
#include "history.hpp"
#include "household/gentry/career.hpp"
#include "labour.hpp"
#include "labour/workshops.hpp"
#include "land_pledge.hpp"
#include "lending.hpp"
#include "letters.hpp"
#include "levies.hpp"
#include "market.hpp"
#include "merchants.hpp"
#include "merchants/working_coin.hpp"
#include "missions.hpp"
#include "missions/great.hpp"
#include "money_areas.hpp"
#include "money_areas/paper.hpp"
#include "occasions/head.hpp"
#include "offices.hpp"
#include "orders.hpp"
#include "people/commendation.hpp"
#include "people/council.hpp"
#include "people/fall.hpp"
#include "people/informing.hpp"
#include "people/loans.hpp"
#include "people/oversight.hpp"
#include "people/patrons.hpp"
#include "people/place_trust.hpp"
#include "people/post.hpp"
#include "people/regard.hpp"
#include "people/toll.hpp"
#include "plan.hpp"
#include "policies.hpp"
#include "polities/economy.hpp"
#include "pops.hpp"
#include "population.hpp"
#include "premises/hold.hpp"
#include "premises/keeper.hpp"
#include "premises/people.hpp"
#include "production.hpp"
#include "production/rent/advances.hpp"
#include "relief.hpp"
#include "relief/report.hpp"
#include "requests.hpp"
#include "salt.hpp"
#include "salt/laid.hpp"
#include "salt/orders.hpp"
#include "sea/coin.hpp"
#include "sea/storms.hpp"
#include "shangshui.hpp"
#include "shiyi.hpp"
#include "shops.hpp"
#include "shops/counter.hpp"
#include "trade_credit.hpp"
#include "twotax.hpp"
#include "twotax/register.hpp"

namespace sim::day::tables {
namespace {

constexpr HookSlot kClose = HookSlot::Close;
constexpr HookSlot kMarkets = HookSlot::Markets;
constexpr HookSlot kConvoys = HookSlot::Convoys;
constexpr HookSlot kMerchants = HookSlot::Merchants;
constexpr HookSlot kAutomation = HookSlot::Automation;
constexpr HookSlot kEvents = HookSlot::Events;

constexpr DayPart part(std::string_view name, Fn fn) { return {name, fn, kClose}; }
constexpr DayPart slot_row(HookSlot slot) { return {{}, nullptr, slot}; }

}  // namespace

std::string_view slot_name(HookSlot slot) {
  switch (slot) {
    case HookSlot::Close: return "close";
    case HookSlot::Markets: return "markets";
    case HookSlot::Convoys: return "convoys";
    case HookSlot::Merchants: return "merchants";
    case HookSlot::Automation: return "automation";
    case HookSlot::Events: return "events";
  }
  fatal("a hook slot is one of six");
}

constexpr std::array<DayPart, 35> DAY_PARTS{{
    // hour 3
    part("market arrivals", market::age_arrivals),
    part("councillors leaving their seats", people::council::left_seat),
    part("handling counts", people::oversight::close_daily),
    part("commands", orders::apply_commands),
    part("followed officials", people::patrons::day),
    part("a mission's morning", missions::great::morning),
    part("falls", people::fall::day),
    part("official careers", household::gentry::career::day),
    part("labour", labour::begin_day),
    part("yearly: shocks, sea year", day::yearly),
    part("new-year commendations", people::commendation::new_year),
    part("monthly closes", day::monthly),
    part("court offers", court::post_offers),
    part("storm bulletins", sea::storms::post_news),
    slot_row(kClose),
    // hour 4
    part("production and pops", production::markets_phase),
    part("crop purchases at harvest", firm::crops::close_day),
    slot_row(kMarkets),
    // hour 9
    part("convoys, workshops, loans", day::convoys),
    slot_row(kConvoys),
    part("realm crop purchases", firm::crops::merchants_day),
    part("NPC merchants", merchants::merchants_step),
    part("foreign markets, traders, flows", day::foreign),
    slot_row(kMerchants),
    // hour 10
    part("automated reviews", agency::review::automated_day),
    part("house automation", automation::automate_houses),
    slot_row(kAutomation),
    part("events", events::events_step),
    slot_row(kEvents),
    part("mission answers", missions::answer_late),
    // hour 11
    part("information buffer", day::record),
    part("requests in a dearth", requests::day),
    part("merchant working coin", merchants::working_coin::close_day),
    part("house working coin", automation::coin::close_working_coin),
    part("ledger check", day::ledger_check),
}};

constexpr std::array<ModuleHooks, 77> HOOKS{{
    {"shops", nullptr, shops::close_monthly, shops::close_daily, kClose},
    {"caoyun", caoyun::close_yearly, caoyun::close_monthly, caoyun::close_daily, kClose},
    {"fayun", fayun::close_yearly, fayun::close_monthly, fayun::close_daily, kClose},
    {"guilds", nullptr, guilds::close_monthly, nullptr, kClose},
    {"frontier", frontier::close_yearly, nullptr, frontier::close_daily, kClose},
    {"relief answers", nullptr, nullptr, relief::report::close_daily, kClose},
    {"twotax", twotax::close_yearly, twotax::close_monthly, twotax::close_daily, kClose},
    {"fiscal", fiscal::close_yearly, fiscal::close_monthly, fiscal::close_daily, kClose},
    {"levies", levies::close_yearly, levies::close_monthly, nullptr, kClose},
    {"population", nullptr, population::close_monthly, population::close_daily, kClose},
    {"relief reports", nullptr, relief::report::close_monthly, nullptr, kClose},
    {"tax register", nullptr, twotax::register_::close_monthly, nullptr, kClose},
    {"pops", nullptr, pops::close_monthly, nullptr, kClose},
    {"offices", offices::close_yearly, offices::close_monthly, nullptr, kClose},
    {"industry", capacity::industry_close_yearly, capacity::industry_close_monthly, nullptr,
     kClose},
    {"land", nullptr, capacity::land_close_monthly, nullptr, kClose},
    {"history", nullptr, nullptr, history::close_daily, kClose},
    {"placeTrust", nullptr, nullptr, people::place_trust::close_daily, kClose},
    {"weather", nullptr, nullptr, history::weather_close_daily, kClose},
    {"bands", nullptr, nullptr, bands::close_daily, kClose},
    {"policies", policies::close_yearly, nullptr, policies::close_daily, kClose},
    {"grainOrders", nullptr, nullptr, grain_orders::close_daily, kClose},
    {"changpingFamine", nullptr, changping::famine_close_monthly, nullptr, kClose},
    {"lending", nullptr, nullptr, lending::close_daily, kClose},
    {"grainLoans", nullptr, relief::grain_loans_close_monthly, nullptr, kClose},
    {"farm advances", nullptr, nullptr, production::rent::advances::close_daily, kClose},
    {"landPledge", nullptr, land_pledge::close_monthly, nullptr, kClose},
    {"shiyi", nullptr, nullptr, shiyi::close_daily, kClose},
    {"money", nullptr, money_areas::paper::close_monthly, nullptr, kClose},
    {"border", nullptr, nullptr, border_state::close_daily, kClose},
    {"ending", nullptr, ending::close_monthly, nullptr, kClose},
    {"letters", nullptr, letters::close_monthly, nullptr, kClose},
    {"store-grain-loss", nullptr, premises::hold::close_monthly, nullptr, kClose},
    {"firm", firm::close_yearly, firm::close_monthly, firm::close_daily, kClose},
    {"debts", nullptr, debts::close_monthly, nullptr, kClose},
    {"agency", nullptr, agency::close_monthly, nullptr, kClose},
    {"council", nullptr, people::council::close_monthly, nullptr, kClose},
    {"regard", nullptr, people::regard::close_monthly, people::loans::close_daily, kClose},
    {"informing", nullptr, nullptr, people::informing::close_daily, kClose},
    {"posts", nullptr, people::post::close_monthly, people::post::close_daily, kClose},
    {"seat", nullptr, occasions::head::close_monthly, occasions::head::close_daily, kClose},
    {"toll", nullptr, people::toll::close_monthly, nullptr, kClose},
    {"coin", coin::close_yearly, coin::close_monthly, nullptr, kClose},
    {"shangshui", shangshui::close_yearly, nullptr, nullptr, kClose},
    {"saltOrders", nullptr, nullptr, salt::orders::orders_daily, kClose},
    {"saltLaid", nullptr, salt::laid::close_month, salt::laid::sell_daily, kClose},
    {"frontier", nullptr, nullptr, frontier::markets_daily, kMarkets},
    {"twotax", nullptr, nullptr, twotax::markets_daily, kMarkets},
    {"fiscal", nullptr, nullptr, fiscal::markets_daily, kMarkets},
    {"policies", nullptr, nullptr, policies::markets_daily, kMarkets},
    {"changping", nullptr, nullptr, changping::markets_daily, kMarkets},
    {"shiyi", nullptr, nullptr, shiyi::markets_daily, kMarkets},
    {"offices", nullptr, nullptr, offices::markets_daily, kMarkets},
    {"polities", nullptr, nullptr, polities::economy::daily, kMarkets},
    {"border", nullptr, nullptr, border::markets_daily, kMarkets},
    {"policies", nullptr, nullptr, policies::convoys_daily, kConvoys},
    {"border", nullptr, nullptr, border_state::convoys_daily, kConvoys},
    {"letters", nullptr, nullptr, letters::convoys_daily, kConvoys},
    {"keeper", premises::keeper::yearly, nullptr, premises::keeper::daily, kConvoys},
    {"sea", nullptr, nullptr, sea::coin::merchants_daily, kMerchants},
    {"salt", nullptr, nullptr, salt::merchants_daily, kMerchants},
    {"money", nullptr, nullptr, money_areas::paper::merchants_daily, kMerchants},
    {"border", nullptr, nullptr, border::merchants_daily, kMerchants},
    {"premises", nullptr, nullptr, premises::hold::merchants_daily, kMerchants},
    {"merchant-payroll", nullptr, nullptr, premises::people::accrue, kMerchants},
    {"tradeCredit", nullptr, nullptr, trade_credit::merchants_daily, kMerchants},
    {"plan", nullptr, nullptr, plan::automation_daily, kAutomation},
    {"labour", nullptr, nullptr, labour::workshops::events_daily, kEvents},
    {"guilds", nullptr, nullptr, guilds::events_daily, kEvents},
    {"shop guild sales", nullptr, nullptr, shops::register_sales, kEvents},
    {"counter", nullptr, nullptr, shops::counter::close_day, kEvents},
    {"border", nullptr, nullptr, border::events_daily, kEvents},
    {"news", nullptr, nullptr, history::news_events_daily, kEvents},
    {"missions", nullptr, nullptr, missions::events_daily, kEvents},
    {"letters", nullptr, nullptr, letters::events_daily, kEvents},
    {"plan", nullptr, nullptr, plan::events_daily, kEvents},
    {"agency", nullptr, nullptr, agency::events_daily, kEvents},
}};

constexpr std::array<PartGroup, 5> PART_GROUPS{{
    {3, "market arrivals"},
    {4, "production and pops"},
    {9, "convoys, workshops, loans"},
    {10, "automated reviews"},
    {11, "information buffer"},
}};

namespace {

// The group table names day parts that exist, in the order of the day-part table; each slot
// is run by exactly one day part; no function is named twice.
constexpr bool tables_agree() {
  std::size_t at = 0;
  for (const PartGroup& g : PART_GROUPS) {
    while (at < DAY_PARTS.size() && (DAY_PARTS[at].runs_slot() || DAY_PARTS[at].name != g.first))
      ++at;
    if (at == DAY_PARTS.size()) return false;
  }
  std::array<int, kSlotCount> slot_rows{};
  for (const DayPart& p : DAY_PARTS)
    if (p.runs_slot()) ++slot_rows[static_cast<std::size_t>(p.slot)];
  if (std::ranges::any_of(slot_rows, [](int n) { return n != 1; })) return false;
  std::array<Fn, DAY_PARTS.size() + 3 * HOOKS.size()> fns{};
  std::size_t n = 0;
  for (const DayPart& p : DAY_PARTS)
    if (p.fn) fns[n++] = p.fn;
  for (const ModuleHooks& h : HOOKS)
    for (Fn f : {h.yearly, h.monthly, h.daily})
      if (f) fns[n++] = f;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (fns[i] == fns[j]) return false;
  return true;
}
// GCC cannot compare function addresses at compile time when built with sanitizers; the
// plain builds hold the check.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
static_assert(tables_agree());
#endif

}  // namespace

}  // namespace sim::day::tables
