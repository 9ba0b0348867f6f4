#pragma once
// The simulation's tuning constants: one record of 30 blocks, fixed in code. Nothing
// read from outside changes them; the only written form is JSON.
#include "settings/agency.hpp"
#include "settings/connections.hpp"
#include "settings/engine.hpp"
#include "settings/firm.hpp"
#include "settings/house_orders.hpp"
#include "settings/people.hpp"
#include "settings/plain.hpp"
#include "settings/premises.hpp"
#include "settings/relief.hpp"
#include "settings/roads.hpp"

namespace boost::json {
class value;
}

namespace sim::settings {

struct Settings {
  // Blocks whose names are also namespaces here are named from the root, so that the
  // member does not change what the name means inside the record.
  ::sim::settings::engine::Core settings;
  PopulationSettings population;
  CapacitySettings capacity;
  LandSettings land;
  MoneySettings money;
  ::sim::settings::policies::Policies policies;
  VoyageSettings voyages;
  BorderSettings border;
  EndingSettings ending;
  CaoyunSettings caoyun;
  TwoTaxSettings two_tax;
  FrontierSettings frontier;
  HistorySettings history;
  LetterSettings letters;
  PlanSettings plan;
  ::sim::settings::agency::Agency agency;
  ::sim::settings::relief::Relief relief;
  ::sim::settings::firm::Firm firm;
  DebtSettings debts;
  NeutralSettings neutral;
  ::sim::settings::people::People people;
  ::sim::settings::premises::Premises premises;
  TradeCreditSettings trade_credit;
  BandSettings bands;
  LabourSettings labour;
  QuestSettings quests;
  HouseOrderSettings house_orders;
  ConnectionSettings connections;
  RequestSettings requests;
  // The roads' monsoon and carrying cost.
  ::sim::settings::roads::Roads roads;

  // Every block at its defaults.
  static Settings defaults();

  // One object, the blocks under their upper-case keys in declaration order.
  boost::json::value to_json() const;

  template <class V>
  void fields(V& v) const {
    v("SETTINGS", settings);
    v("POPULATION", population);
    v("CAPACITY", capacity);
    v("LAND", land);
    v("MONEY", money);
    v("POLICIES", policies);
    v("VOYAGES", voyages);
    v("BORDER", border);
    v("ENDING", ending);
    v("CAOYUN", caoyun);
    v("TWO_TAX", two_tax);
    v("FRONTIER", frontier);
    v("HISTORY", history);
    v("LETTERS", letters);
    v("PLAN", plan);
    v("AGENCY", agency);
    v("RELIEF", relief);
    v("FIRM", firm);
    v("DEBTS", debts);
    v("NEUTRAL", neutral);
    v("PEOPLE", people);
    v("PREMISES", premises);
    v("TRADE_CREDIT", trade_credit);
    v("BANDS", bands);
    v("LABOUR", labour);
    v("QUESTS", quests);
    v("HOUSE_ORDERS", house_orders);
    v("CONNECTIONS", connections);
    v("REQUESTS", requests);
    v("ROADS", roads);
  }
};

// The JSON of one block alone, the same object as under its key in Settings::to_json.
boost::json::value to_json(const engine::Core& core);
boost::json::value to_json(const CapacitySettings& capacity);

// With NEUTRAL.people on, replaces POPULATION.birthsPerAdult and POPULATION.ageUp by
// the rates at which births match all deaths and each band's ageing replaces the
// deaths above it, so the population keeps its size and shares. Off: no change.
void apply_neutral_people(Settings& s);

}  // namespace sim::settings
