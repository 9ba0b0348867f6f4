#pragma once
// The engine core's tuning constants (the SETTINGS block) with their defaults.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sim::settings::engine {

using Pair = std::array<double, 2>;

struct Elasticity {
  double grain = 0.4;
  double necessity = 0.4;
  double middle = 0.7;
  double luxury = 1.0;

  template <class V>
  void fields(V& v) const {
    v("grain", grain);
    v("necessity", necessity);
    v("middle", middle);
    v("luxury", luxury);
  }
};

struct Curve {
  Elasticity elasticity;
  double working_days = 60.0;
  double quote_days = 10.0;
  double closed_multiple = 2.0;
  std::vector<Pair> siege_days = {{-13830.0, 27.0}, {-9883.0, 57.0}, {-1418.0, 42.0},
                                  {979.0, 11.0},    {16599.0, 33.0}, {16653.0, 4.0},
                                  {16802.0, 251.0}, {16834.0, 40.0}, {16847.0, 10.0}};
  double inflow_days = 90.0;
  double usual_days = 360.0;
  double min_demand = 0.05;
  double demand_days = 10.0;
  double backlog_days = 30.0;

  template <class V>
  void fields(V& v) const {
    v("elasticity", elasticity);
    v("workingDays", working_days);
    v("quoteDays", quote_days);
    v("closedMultiple", closed_multiple);
    v("siegeDays", siege_days);
    v("inflowDays", inflow_days);
    v("usualDays", usual_days);
    v("minDemand", min_demand);
    v("demandDays", demand_days);
    v("backlogDays", backlog_days);
  }
};

struct Draw {
  double persistence = 0.45;
  double band_share = 0.53;
  std::vector<Pair> quantiles = {{0.0, 0.4}, {0.05, 0.5}, {0.37, 0.9},
                                 {0.5, 1.06}, {0.8, 1.23}, {1.0, 1.6}};
  double province_sd = 0.12;
  double bad_quantile = 0.37;
  bool record_gives_bad_years = true;

  template <class V>
  void fields(V& v) const {
    v("persistence", persistence);
    v("bandShare", band_share);
    v("quantiles", quantiles);
    v("provinceSd", province_sd);
    v("badQuantile", bad_quantile);
    v("recordGivesBadYears", record_gives_bad_years);
  }
};

struct Production {
  double shock_sd = 0.12;
  double shock_min = 0.4;
  double shock_max = 1.3;
  bool regional_draw = true;
  Draw draw;
  double failure_below = 0.5;
  double hold_below_factor = 0.75;
  bool rent_in_kind = true;
  double due_floor = 0.5;
  double due_sale_days = 30.0;
  double traded_shock_elasticity = 2.5;
  double grain_people_exponent = 0.85;
  bool harvest_from_sources = true;
  bool cheap_grain = true;
  bool household_store_loss = true;
  bool store_life = true;
  double cheap_at = 0.6;

  template <class V>
  void fields(V& v) const {
    v("shockSd", shock_sd);
    v("shockMin", shock_min);
    v("shockMax", shock_max);
    v("regionalDraw", regional_draw);
    v("draw", draw);
    v("failureBelow", failure_below);
    v("holdBelowFactor", hold_below_factor);
    v("rentInKind", rent_in_kind);
    v("dueFloor", due_floor);
    v("dueSaleDays", due_sale_days);
    v("tradedShockElasticity", traded_shock_elasticity);
    v("grainPeopleExponent", grain_people_exponent);
    v("harvestFromSources", harvest_from_sources);
    v("cheapGrain", cheap_grain);
    v("householdStoreLoss", household_store_loss);
    v("storeLife", store_life);
    v("cheapAt", cheap_at);
  }
};

// What a population kind does with money left over.
enum class Surplus : std::uint8_t { Spend, Class, Keep };
std::string_view name(Surplus s);

// How one population kind orders its spending.
struct KindOrder {
  double grain_first = 0.0;
  std::vector<std::string> with_grain;
  double rent_after = 0.0;
  std::map<std::string, double> rungs;

  template <class V>
  void fields(V& v) const {
    v("grainFirst", grain_first);
    v("withGrain", with_grain);
    v("rentAfter", rent_after);
    v("rungs", rungs);
  }
};

// The three kinds' spending orders, in kind order.
std::array<KindOrder, 3> kind_orders();

struct Mistakes {
  double lean = -0.155;
  double lean_chance = 0.155;
  std::array<double, 3> overrun = {0.15, 0.03, 0.0};
  double overrun_chance = 0.5;
  double memory_days = 30.0;
  double notice = 0.14;

  template <class V>
  void fields(V& v) const {
    v("lean", lean);
    v("leanChance", lean_chance);
    v("overrun", overrun);
    v("overrunChance", overrun_chance);
    v("memoryDays", memory_days);
    v("notice", notice);
  }
};

// One value per population kind, in kind order.
struct Kinds {
  std::array<double, 3> shares = {0.16, 0.68, 0.16};
  std::array<double, 3> reserve = {0.25, 1.0, 3.0};
  std::array<double, 3> put_by = {0.0, 0.0, 0.1};
  std::array<double, 3> pace = {30.0, 120.0, 1000.0};
  double need_rung = 2.0;
  std::array<KindOrder, 3> order = kind_orders();
  std::array<Surplus, 3> surplus = {Surplus::Spend, Surplus::Class, Surplus::Keep};
  double neighbours = 90.0;
  std::array<double, 3> spread = {0.0, 1.0, 1.0};
  std::array<double, 3> due = {0.0, 1.0, 1.0};
  std::array<double, 3> offer = {0.6, 1.0, 1.0};
  Mistakes mistakes;

  template <class V>
  void fields(V& v) const {
    v("shares", shares);
    v("reserve", reserve);
    v("putBy", put_by);
    v("pace", pace);
    v("needRung", need_rung);
    v("order", order);
    v("surplus", surplus);
    v("neighbours", neighbours);
    v("spread", spread);
    v("due", due);
    v("offer", offer);
    v("mistakes", mistakes);
  }
};

struct Pops {
  double tax_rate = 0.1;
  double reserve_days = 60.0;
  Kinds kinds;
  double income_days = 30.0;
  double child_ration = 0.5;

  template <class V>
  void fields(V& v) const {
    v("taxRate", tax_rate);
    v("reserveDays", reserve_days);
    v("kinds", kinds);
    v("incomeDays", income_days);
    v("childRation", child_ration);
  }
};

// Speeds on one kind of waterway, against and with the current.
struct Waterway {
  double up = 0.0;
  double up_empty = 0.0;
  double down = 0.0;

  template <class V>
  void fields(V& v) const {
    v("up", up);
    v("upEmpty", up_empty);
    v("down", down);
  }
};

struct Gorge {
  std::vector<std::uint8_t> closed_up = {5, 6, 7, 8};
  double down_wait = 1.0;

  template <class V>
  void fields(V& v) const {
    v("closedUp", closed_up);
    v("downWait", down_wait);
  }
};

struct Travel {
  double cart = 30.0;
  double foot = 50.0;
  double horse = 70.0;
  double light = 100.0;
  // "other" serves every waterway without an entry of its own.
  std::map<std::string, Waterway> water = {
      {"bian", {57.0, 76.0, 200.0}},
      {"canal", {75.0, 100.0, 75.0}},
      {"gorge", {40.0 / 3.0, 50.0 / 3.0, 100.0}},
      {"he", {30.0, 40.0, 150.0}},
      {"jiang", {40.0, 50.0, 100.0}},
      {"other", {50.0, 60.0, 70.0}},
  };
  double lock_wait = 1.5;
  double sea = 225.0;
  Gorge gorge;
  double hazard = 7.0;

  template <class V>
  void fields(V& v) const {
    v("cart", cart);
    v("foot", foot);
    v("horse", horse);
    v("light", light);
    v("water", water);
    v("lockWait", lock_wait);
    v("sea", sea);
    v("gorge", gorge);
    v("hazard", hazard);
  }
};

struct Freight {
  double road = 1.0;
  double upstream = 0.3;
  double downstream = 0.1;
  double mountain = 3.0;
  double level = 0.2;
  double sea = 0.1;
  double voyage = 0.4;
  double li_km = 0.553;
  double own_transport_factor = 0.6;
  double hired_factor = 1.0;

  template <class V>
  void fields(V& v) const {
    v("road", road);
    v("upstream", upstream);
    v("downstream", downstream);
    v("mountain", mountain);
    v("level", level);
    v("sea", sea);
    v("voyage", voyage);
    v("liKm", li_km);
    v("ownTransportFactor", own_transport_factor);
    v("hiredFactor", hired_factor);
  }
};

// One means of transport: its load, its price and the route modes it can use.
struct Carrier {
  double capacity_jin = 0.0;
  double price = 0.0;
  std::vector<std::string> modes;

  template <class V>
  void fields(V& v) const {
    v("capacityJin", capacity_jin);
    v("price", price);
    v("modes", modes);
  }
};

struct Transport {
  Carrier boat = {27750.0, 60000.0, {"river", "canal"}};
  Carrier cart = {3000.0, 15000.0, {"road"}};
  Carrier ship = {92500.0, 400000.0, {"sea"}};
  Carrier pack = {462.5, 50000.0, {"road", "mountain"}};

  template <class V>
  void fields(V& v) const {
    v("boat", boat);
    v("cart", cart);
    v("ship", ship);
    v("pack", pack);
  }
};

// A wealth tier of non-player merchants.
struct Tier {
  double line = 0.0;
  double estate = 0.0;
  double share = 0.0;

  template <class V>
  void fields(V& v) const {
    v("line", line);
    v("estate", estate);
    v("share", share);
  }
};

struct Tiers {
  Tier petty = {38500.0, 15400.0, 0.623};
  Tier small = {154000.0, 68530.0, 0.311};
  Tier middling = {2310000.0, 391930.0, 0.064};
  Tier rich = {23100000.0, 5359200.0, 0.0};

  template <class V>
  void fields(V& v) const {
    v("petty", petty);
    v("small", small);
    v("middling", middling);
    v("rich", rich);
  }
};

struct Rich {
  double per_horse = 1.5;
  double town = 0.5;
  double trade = 0.5;

  template <class V>
  void fields(V& v) const {
    v("perHorse", per_horse);
    v("town", town);
    v("trade", trade);
  }
};

struct House {
  double line = 23100000.0;
  double fall_below = 7700000.0;
  double alpha = 2.4;
  double cap = 770000000.0;
  double capital = 100.0;
  Pair great = {5.0, 30.0};
  Pair ordinary = {1.0, 3.0};

  template <class V>
  void fields(V& v) const {
    v("line", line);
    v("fallBelow", fall_below);
    v("alpha", alpha);
    v("cap", cap);
    v("capital", capital);
    v("great", great);
    v("ordinary", ordinary);
  }
};

struct Working {
  double share = 0.4;
  double at = 4620000.0;
  double slope = 0.3544;

  template <class V>
  void fields(V& v) const {
    v("share", share);
    v("at", at);
    v("slope", slope);
  }
};

struct Land {
  double years = 4.0;
  double opening_merchant_share = 0.5;

  template <class V>
  void fields(V& v) const {
    v("years", years);
    v("openingMerchantShare", opening_merchant_share);
  }
};

struct Foreign {
  double count = 12.0;
  double capital = 20000000.0;

  template <class V>
  void fields(V& v) const {
    v("count", count);
    v("capital", capital);
  }
};

struct SmallVoucher {
  double price = 0.5;

  template <class V>
  void fields(V& v) const {
    v("price", price);
  }
};

struct Legacy {
  double boats = 20.0;
  double carts = 60.0;
  double ships = 5.0;
  double capital = 10000000.0;
  double capacity_scale = 5.2;
  double capital_scale = 12.06;
  double foreign_ships = 3.0;

  template <class V>
  void fields(V& v) const {
    v("boats", boats);
    v("carts", carts);
    v("ships", ships);
    v("capital", capital);
    v("capacityScale", capacity_scale);
    v("capitalScale", capital_scale);
    v("foreignShips", foreign_ships);
  }
};

struct Npc {
  double trade_share = 0.1;
  double living_keep_max = 0.55;
  std::array<double, 3> living_power = {0.9, 0.85, 0.8};
  Tiers tiers;
  Rich rich;
  House house;
  Working working;
  Land land;
  double hurdle_month = 0.015;
  double risk_a_day = 0.0005;
  double agent_share = 0.3;
  double min_venture = 7700.0;
  Foreign foreign;
  SmallVoucher small_voucher;
  std::vector<std::uint16_t> barred;
  Legacy legacy;

  template <class V>
  void fields(V& v) const {
    v("tradeShare", trade_share);
    v("livingKeepMax", living_keep_max);
    v("livingPower", living_power);
    v("tiers", tiers);
    v("rich", rich);
    v("house", house);
    v("working", working);
    v("land", land);
    v("hurdleMonth", hurdle_month);
    v("riskADay", risk_a_day);
    v("agentShare", agent_share);
    v("minVenture", min_venture);
    v("foreign", foreign);
    v("smallVoucher", small_voucher);
    v("barred", barred);
    v("legacy", legacy);
  }
};

struct Sea {
  double foreign_depth = 10.0;
  double broker_days = 1.0;
  double state_store_start = 0.04;

  template <class V>
  void fields(V& v) const {
    v("foreignDepth", foreign_depth);
    v("brokerDays", broker_days);
    v("stateStoreStart", state_store_start);
  }
};

struct Houses {
  double player_cash = 500000.0;
  double start_standing = 30.0;

  template <class V>
  void fields(V& v) const {
    v("playerCash", player_cash);
    v("startStanding", start_standing);
  }
};

struct Bargain {
  double judged = 0.1;
  double measured = 0.04;
  double quoted = 0.5;
  Pair skill = {0.2, 0.6};
  double known = 0.25;
  double expected_take = 0.355;
  double standing = 0.1;
  double max_ask = 12.0;
  double fail_standing = 1.0;

  template <class V>
  void fields(V& v) const {
    v("judged", judged);
    v("measured", measured);
    v("quoted", quoted);
    v("skill", skill);
    v("known", known);
    v("expectedTake", expected_take);
    v("standing", standing);
    v("maxAsk", max_ask);
    v("failStanding", fail_standing);
  }
};

struct Loans {
  double term_months = 12.0;
  double default_standing = 20.0;

  template <class V>
  void fields(V& v) const {
    v("termMonths", term_months);
    v("defaultStanding", default_standing);
  }
};

struct Vault {
  double knee = 0.5;
  double slope = 4.0;

  template <class V>
  void fields(V& v) const {
    v("knee", knee);
    v("slope", slope);
  }
};

struct Vouchers {
  double max_discount = 0.95;
  double spread = 0.06;
  double start_cash_share = 0.2;
  double cash_cap = 1.5;

  template <class V>
  void fields(V& v) const {
    v("maxDiscount", max_discount);
    v("spread", spread);
    v("startCashShare", start_cash_share);
    v("cashCap", cash_cap);
  }
};

struct Contracts {
  double missed_standing = 10.0;

  template <class V>
  void fields(V& v) const {
    v("missedStanding", missed_standing);
  }
};

// One value per house strategy.
struct ByStrategy {
  double grow = 0.0;
  double steady = 0.0;
  double safe = 0.0;

  template <class V>
  void fields(V& v) const {
    v("grow", grow);
    v("steady", steady);
    v("safe", safe);
  }
};

struct Choice {
  double sparing = 2.0;
  double spread = 0.02;
  std::map<std::string, double> gamble = {{"bold", 2.0}, {"cautious", 0.5}, {"gambler", 2.0}};

  template <class V>
  void fields(V& v) const {
    v("sparing", sparing);
    v("spread", spread);
    v("gamble", gamble);
  }
};

struct Automation {
  ByStrategy margin = {0.08, 0.15, 0.25};
  double min_trip_money = 20000.0;
  double min_borrow = 20000.0;
  double workshop_days = 300.0;
  double utilisation = 0.5;
  double strategy_days = 90.0;
  double invest_per_quarter = 3.0;
  ByStrategy voucher_hold_above = {0.3, 0.45, 1.0};
  double voucher_buy_above = 0.4;
  double voucher_buy_share = 0.1;
  double voucher_trip_money = 100000.0;
  double standing_wen = 5000.0;
  double contract_slack = 0.6;
  Choice choice;
  double branch_stock = 2.0;

  template <class V>
  void fields(V& v) const {
    v("margin", margin);
    v("minTripMoney", min_trip_money);
    v("minBorrow", min_borrow);
    v("workshopDays", workshop_days);
    v("utilisation", utilisation);
    v("strategyDays", strategy_days);
    v("investPerQuarter", invest_per_quarter);
    v("voucherHoldAbove", voucher_hold_above);
    v("voucherBuyAbove", voucher_buy_above);
    v("voucherBuyShare", voucher_buy_share);
    v("voucherTripMoney", voucher_trip_money);
    v("standingWen", standing_wen);
    v("contractSlack", contract_slack);
    v("choice", choice);
    v("branchStock", branch_stock);
  }
};

struct MarryMin {
  double m = 15.0;
  double f = 13.0;

  template <class V>
  void fields(V& v) const {
    v("m", m);
    v("f", f);
  }
};

// Pass chance of one examination: base plus slope times preparation.
struct Exam {
  double base = 0.0;
  double slope = 0.0;

  template <class V>
  void fields(V& v) const {
    v("base", base);
    v("slope", slope);
  }
};

// One value per rank of family.
struct ByRank {
  double commoner = 0.0;
  double gentry = 0.0;
  double official = 0.0;
  double house = 0.0;

  template <class V>
  void fields(V& v) const {
    v("commoner", commoner);
    v("gentry", gentry);
    v("official", official);
    v("house", house);
  }
};

struct BrideDowry {
  double commoner = 10000.0;
  double gentry = 100000.0;
  double official = 150000.0;

  template <class V>
  void fields(V& v) const {
    v("commoner", commoner);
    v("gentry", gentry);
    v("official", official);
  }
};

// The household choices made for a house on automation.
struct HouseholdAuto {
  Pair study_ages = {7.0, 15.0};
  double study_stop_age = 36.0;
  double max_sittings = 4.0;
  double adult_students = 1.0;
  double son_age = 18.0;
  double son_outside_age = 21.0;
  double widower_max_age = 50.0;
  double daughter_age = 16.0;
  double daughter_outside_age = 17.0;
  Pair bride_ages = {15.0, 22.0};
  double pair_cooldown = 360.0;
  double catch_cash_multiple = 3.0;
  double tutor_pupils = 2.0;

  template <class V>
  void fields(V& v) const {
    v("studyAges", study_ages);
    v("studyStopAge", study_stop_age);
    v("maxSittings", max_sittings);
    v("adultStudents", adult_students);
    v("sonAge", son_age);
    v("sonOutsideAge", son_outside_age);
    v("widowerMaxAge", widower_max_age);
    v("daughterAge", daughter_age);
    v("daughterOutsideAge", daughter_outside_age);
    v("brideAges", bride_ages);
    v("pairCooldown", pair_cooldown);
    v("catchCashMultiple", catch_cash_multiple);
    v("tutorPupils", tutor_pupils);
  }
};

struct Household {
  double adult_age = 16.0;
  double rear_age = 12.0;
  // [age up to, yearly death rate] rows, in age order.
  std::vector<Pair> mortality = {{0.0, 0.15},  {4.0, 0.035},  {14.0, 0.008}, {29.0, 0.01},
                                 {39.0, 0.013}, {49.0, 0.018}, {59.0, 0.03},  {69.0, 0.055},
                                 {79.0, 0.11},  {200.0, 0.22}};
  double fertility = 0.25;
  Pair fertile_ages = {16.0, 44.0};
  double boy_share = 0.51;
  double maternal_death = 0.01;
  MarryMin marry_min;
  double mourning_months = 27.0;
  double min_study_months = 36.0;
  double min_exam_age = 15.0;
  double full_study_months = 120.0;
  Exam prefectural = {0.03, 0.32};
  Exam departmental = {0.03, 0.25};
  double study_fee = 1500.0;
  double tutor_fee = 3000.0;
  double prefectural_fee = 2000.0;
  double departmental_fee = 20000.0;
  double official_salary = 15000.0;
  double standing_juren = 2.0;
  double standing_jinshi = 10.0;
  double standing_office_months = 6.0;
  double wedding_cost = 38500.0;
  double funeral_adult = 19250.0;
  double funeral_child = 5390.0;
  ByRank dowry_share = {0.02, 0.05, 0.08, 0.05};
  double dowry_min = 23100.0;
  double dowry_max = 2000000.0;
  BrideDowry bride_dowry;
  ByRank marriage_standing = {0.0, 2.0, 5.0, 1.0};
  double catch_money = 600000.0;
  double catch_standing = 8.0;
  double proposal_days = 60.0;
  double commercial_standing_cap = 50.0;
  HouseholdAuto auto_;

  template <class V>
  void fields(V& v) const {
    v("adultAge", adult_age);
    v("rearAge", rear_age);
    v("mortality", mortality);
    v("fertility", fertility);
    v("fertileAges", fertile_ages);
    v("boyShare", boy_share);
    v("maternalDeath", maternal_death);
    v("marryMin", marry_min);
    v("mourningMonths", mourning_months);
    v("minStudyMonths", min_study_months);
    v("minExamAge", min_exam_age);
    v("fullStudyMonths", full_study_months);
    v("prefectural", prefectural);
    v("departmental", departmental);
    v("studyFee", study_fee);
    v("tutorFee", tutor_fee);
    v("prefecturalFee", prefectural_fee);
    v("departmentalFee", departmental_fee);
    v("officialSalary", official_salary);
    v("standingJuren", standing_juren);
    v("standingJinshi", standing_jinshi);
    v("standingOfficeMonths", standing_office_months);
    v("weddingCost", wedding_cost);
    v("funeralAdult", funeral_adult);
    v("funeralChild", funeral_child);
    v("dowryShare", dowry_share);
    v("dowryMin", dowry_min);
    v("dowryMax", dowry_max);
    v("brideDowry", bride_dowry);
    v("marriageStanding", marriage_standing);
    v("catchMoney", catch_money);
    v("catchStanding", catch_standing);
    v("proposalDays", proposal_days);
    v("commercialStandingCap", commercial_standing_cap);
    v("auto", auto_);
  }
};

struct Reckon {
  double most = 0.5;
  double fall = 15.0;
  double fall_least = 1.0;
  double fall_most = 90.0;
  double learn = 0.05;
  double sightings = 12.0;
  double crop_days = 90.0;
  std::uint16_t arrivals = 5;

  template <class V>
  void fields(V& v) const {
    v("most", most);
    v("fall", fall);
    v("fallLeast", fall_least);
    v("fallMost", fall_most);
    v("learn", learn);
    v("sightings", sightings);
    v("cropDays", crop_days);
    v("arrivals", arrivals);
  }
};

struct Wrong {
  double eye = 0.1;
  double skill_relief = 0.5;
  double relay = 0.05;
  double retain = 0.79;
  double invent = 0.023;
  double guess = 0.2;
  double wide_share = 0.25;
  double wide_guess = 0.6;
  double boast = 0.1;

  template <class V>
  void fields(V& v) const {
    v("eye", eye);
    v("skillRelief", skill_relief);
    v("relay", relay);
    v("retain", retain);
    v("invent", invent);
    v("guess", guess);
    v("wideShare", wide_share);
    v("wideGuess", wide_guess);
    v("boast", boast);
  }
};

struct Lies {
  double word_near_days = 10.0;
  double word_near_fee = 3000.0;
  double word_far_days = 20.0;
  double word_far_fee = 8000.0;
  double lie_base = 0.51;
  double lie_field = -0.15;
  double lie_gain = 0.01;
  double lie_loss = 0.01;
  double stake_unit = 0.01;
  double hustle_days = 10.0;
  double holder_tout = 0.1;
  double supplier_overstate = 0.08;
  double plant_regard = -20.0;
  double plant_regard_years = 3.0;
  double plant_raise = 0.2;
  double plant_lower = 0.2;
  double word_cooldown = 30.0;

  template <class V>
  void fields(V& v) const {
    v("wordNearDays", word_near_days);
    v("wordNearFee", word_near_fee);
    v("wordFarDays", word_far_days);
    v("wordFarFee", word_far_fee);
    v("lieBase", lie_base);
    v("lieField", lie_field);
    v("lieGain", lie_gain);
    v("lieLoss", lie_loss);
    v("stakeUnit", stake_unit);
    v("hustleDays", hustle_days);
    v("holderTout", holder_tout);
    v("supplierOverstate", supplier_overstate);
    v("plantRegard", plant_regard);
    v("plantRegardYears", plant_regard_years);
    v("plantRaise", plant_raise);
    v("plantLower", plant_lower);
    v("wordCooldown", word_cooldown);
  }
};

struct News {
  double xun_days = 10.0;
  double post = 200.0;
  std::uint8_t reach = 1;
  double urgent_post = 400.0;
  double notice_above = 1.4;
  double letter_days = 10.0;
  double places = 1080.0;
  Reckon reckon;
  Wrong wrong;
  Lies lies;

  template <class V>
  void fields(V& v) const {
    v("xunDays", xun_days);
    v("post", post);
    v("reach", reach);
    v("urgentPost", urgent_post);
    v("noticeAbove", notice_above);
    v("letterDays", letter_days);
    v("places", places);
    v("reckon", reckon);
    v("wrong", wrong);
    v("lies", lies);
  }
};

// The engine's own constants. Default-constructed, it holds every default.
struct Core {
  Core();

  double days_per_month = 30.0;
  double days_per_year = 360.0;
  Curve curve;
  Production production;
  Pops pops;
  double market_cash_days = 30.0;
  double lender_share = 0.05;
  Travel travel;
  Freight freight;
  Transport transport;
  Npc npc;
  Sea sea;
  Houses houses;
  Bargain bargain;
  Loans loans;
  Vault vault;
  Vouchers vouchers;
  Contracts contracts;
  Automation automation;
  Household household;
  News news;
  double buffer_days = 90.0;
  double flow_days = 30.0;

  template <class V>
  void fields(V& v) const {
    v("daysPerMonth", days_per_month);
    v("daysPerYear", days_per_year);
    v("curve", curve);
    v("production", production);
    v("pops", pops);
    v("marketCashDays", market_cash_days);
    v("lenderShare", lender_share);
    v("travel", travel);
    v("freight", freight);
    v("transport", transport);
    v("npc", npc);
    v("sea", sea);
    v("houses", houses);
    v("bargain", bargain);
    v("loans", loans);
    v("vault", vault);
    v("vouchers", vouchers);
    v("contracts", contracts);
    v("automation", automation);
    v("household", household);
    v("news", news);
    v("bufferDays", buffer_days);
    v("flowDays", flow_days);
  }
};

}  // namespace sim::settings::engine
