#pragma once
// The settings blocks that are plain records of constants, with their defaults.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::settings {

struct EpidemicSettings {
  double hunger_over = 0.1;
  double months = 12.0;
  double circuit_provinces = 3.0;
  double circuit_people = 0.25;
  double toll = 1.0;
  std::array<double, 4> seasons = {15.0, 22.0, 8.0, 4.0};

  template <class V>
  void fields(V& v) const {
    v("hungerOver", hunger_over);
    v("months", months);
    v("circuitProvinces", circuit_provinces);
    v("circuitPeople", circuit_people);
    v("toll", toll);
    v("seasons", seasons);
  }
};

// Three population bands in band order; ageUp moves the first band to the second
// and the second to the third.
struct PopulationSettings {
  std::array<double, 3> start_bands = {0.38, 0.57, 0.05};
  double births_per_adult = 0.04 / 0.57;
  std::array<double, 3> deaths = {0.05, 0.015, 0.12};
  std::array<double, 2> age_up = {0.04808, 0.011053};
  double hunger_death = 2.6;
  double hunger_days = 30.0;
  bool own_crop_hunger = true;
  bool hunger_unaffordable = true;
  double hungry_above = 0.1;
  double hungry_share = 0.1;
  double move_base = 0.0005;
  double max_gain = 1.0;
  double move_range_days = 6.0;
  double range_li = 800.0;
  double crowding = 0.5;
  double absorb_share = 0.0015;
  double drift_cap = 0.02;
  double refugee_remnant_people = 0.01;
  double per_household = 5.4;
  bool epidemics = true;
  EpidemicSettings epidemic;

  template <class V>
  void fields(V& v) const {
    v("startBands", start_bands);
    v("birthsPerAdult", births_per_adult);
    v("deaths", deaths);
    v("ageUp", age_up);
    v("hungerDeath", hunger_death);
    v("hungerDays", hunger_days);
    v("ownCropHunger", own_crop_hunger);
    v("hungerUnaffordable", hunger_unaffordable);
    v("hungryAbove", hungry_above);
    v("hungryShare", hungry_share);
    v("moveBase", move_base);
    v("maxGain", max_gain);
    v("moveRangeDays", move_range_days);
    v("rangeLi", range_li);
    v("crowding", crowding);
    v("absorbShare", absorb_share);
    v("driftCap", drift_cap);
    v("refugeeRemnantPeople", refugee_remnant_people);
    v("perHousehold", per_household);
    v("epidemics", epidemics);
    v("epidemic", epidemic);
  }
};

struct CapacitySettings {
  double margin_months = 3.0;
  double usual_months = 1.0;
  double restart_per_month = 0.02;
  double grow_above = 1.3;
  double grow_per_month = 0.0049;
  double ceiling = 2.0;
  double cost_years = 0.5;

  template <class V>
  void fields(V& v) const {
    v("marginMonths", margin_months);
    v("usualMonths", usual_months);
    v("restartPerMonth", restart_per_month);
    v("growAbove", grow_above);
    v("growPerMonth", grow_per_month);
    v("ceiling", ceiling);
    v("costYears", cost_years);
  }
};

struct LandSettings {
  double labour_share = 0.5;

  template <class V>
  void fields(V& v) const {
    v("labourShare", labour_share);
  }
};

struct MoneySettings {
  double pool_depth = 0.05;
  double band = 0.05;
  bool redeem_on_demand = false;
  double max_take = 0.5;
  double purse_days = 60.0;
  double min_exchange = 20000.0;
  double note_adjust = 0.05;
  double trust_return = 0.05;
  double note_min = 0.005;
  std::vector<double> note_marks = {0.9, 0.5, 0.25, 0.1};

  template <class V>
  void fields(V& v) const {
    v("poolDepth", pool_depth);
    v("band", band);
    v("redeemOnDemand", redeem_on_demand);
    v("maxTake", max_take);
    v("purseDays", purse_days);
    v("minExchange", min_exchange);
    v("noteAdjust", note_adjust);
    v("trustReturn", trust_return);
    v("noteMin", note_min);
    v("noteMarks", note_marks);
  }
};

namespace policies {

// Whether the state policies follow their fixed dates or the running history.
enum class Driver : std::uint8_t { Dates, History };
std::string_view name(Driver d);

enum class ShiyiReference : std::uint8_t { Base, Mean };
std::string_view name(ShiyiReference r);

enum class ServiceAfter1095 : std::uint8_t { Declared, Alternative };
std::string_view name(ServiceAfter1095 s);

struct Automation {
  double pawnshop_max = 3.0;
  double substitute_times = 3.0;

  template <class V>
  void fields(V& v) const {
    v("pawnshopMax", pawnshop_max);
    v("substituteTimes", substitute_times);
  }
};

struct Policies {
  Driver driver = Driver::History;
  // Policy name to whether it is forced on or off.
  std::map<std::string, bool> forced;
  double repay_keep_days = 5.0;
  double lavish_repay_share = 0.92;
  double lender_reserve_days = 120.0;
  double fund_keep = 0.0;
  bool granary = true;
  double shiyi_demand_days = 2.0;
  ShiyiReference shiyi_reference = ShiyiReference::Mean;
  double shiyi_ref_days = 180.0;
  double shiyi_warm_days = 60.0;
  bool shiyi_idle = false;
  double shiyi_hold_days = 30.0;
  double shiyi_good_share = 0.25;
  ServiceAfter1095 service_after1095 = ServiceAfter1095::Declared;
  Automation automation;

  template <class V>
  void fields(V& v) const {
    v("driver", driver);
    v("forced", forced);
    v("repayKeepDays", repay_keep_days);
    v("lavishRepayShare", lavish_repay_share);
    v("lenderReserveDays", lender_reserve_days);
    v("fundKeep", fund_keep);
    v("granary", granary);
    v("shiyiDemandDays", shiyi_demand_days);
    v("shiyiReference", shiyi_reference);
    v("shiyiRefDays", shiyi_ref_days);
    v("shiyiWarmDays", shiyi_warm_days);
    v("shiyiIdle", shiyi_idle);
    v("shiyiHoldDays", shiyi_hold_days);
    v("shiyiGoodShare", shiyi_good_share);
    v("serviceAfter1095", service_after1095);
    v("automation", automation);
  }
};

}  // namespace policies

struct VoyageSettings {
  double coin_min_premium = 0.05;
  double coin_min_load = 10000.0;

  template <class V>
  void fields(V& v) const {
    v("coinMinPremium", coin_min_premium);
    v("coinMinLoad", coin_min_load);
  }
};

struct BorderSettings {
  struct Trader {
    double capital = 10000000.0;

    template <class V>
    void fields(V& v) const {
      v("capital", capital);
    }
  };
  struct Tribute {
    double stock_share = 1.0;
    double cash_share = 0.1;

    template <class V>
    void fields(V& v) const {
      v("stockShare", stock_share);
      v("cashShare", cash_share);
    }
  };
  struct Horses {
    double day = 15.0;
    double tea_hold = 0.8;
    double sell_share = 0.1;
    double cash_share = 0.5;

    template <class V>
    void fields(V& v) const {
      v("day", day);
      v("teaHold", tea_hold);
      v("sellShare", sell_share);
      v("cashShare", cash_share);
    }
  };
  // The tea-horse posts.
  struct Chama {
    double post_day = 5.0;
    double max_open = 1.0;
    double round_to = 500.0;
    double missed_standing = 10.0;

    template <class V>
    void fields(V& v) const {
      v("postDay", post_day);
      v("maxOpen", max_open);
      v("roundTo", round_to);
      v("missedStanding", missed_standing);
    }
  };
  struct Automation {
    double beat_trade = 1.0;
    double sell_limit = 0.97;
    double buy_limit = 1.1;

    template <class V>
    void fields(V& v) const {
      v("beatTrade", beat_trade);
      v("sellLimit", sell_limit);
      v("buyLimit", buy_limit);
    }
  };

  double depth = 10.0;
  Trader trader;
  Tribute tribute;
  Horses horses;
  Chama chama;
  Automation automation;

  template <class V>
  void fields(V& v) const {
    v("depth", depth);
    v("trader", trader);
    v("tribute", tribute);
    v("horses", horses);
    v("chama", chama);
    v("automation", automation);
  }
};

struct EndingSettings {
  struct Move {
    double base = 50000.0;
    double per_kin = 1000.0;

    template <class V>
    void fields(V& v) const {
      v("base", base);
      v("perKin", per_kin);
    }
  };
  struct Line {
    double man = 20.0;
    double jinshi = 30.0;
    double official = 10.0;
    double official_marriage = 5.0;

    template <class V>
    void fields(V& v) const {
      v("man", man);
      v("jinshi", jinshi);
      v("official", official);
      v("officialMarriage", official_marriage);
    }
  };
  struct Score {
    double wealth_per = 100.0;
    double standing_per = 3.0;
    Line line;
    double line_cap = 300.0;

    template <class V>
    void fields(V& v) const {
      v("wealthPer", wealth_per);
      v("standingPer", standing_per);
      v("line", line);
      v("lineCap", line_cap);
    }
  };
  struct FallFactor {
    double north = 0.0;
    double half = 0.5;
    double south = 1.0;

    template <class V>
    void fields(V& v) const {
      v("north", north);
      v("half", half);
      v("south", south);
    }
  };

  Move move;
  double bankrupt_months = 3.0;
  Score score;
  FallFactor factor;
  double north_cash = 0.5;
  double sell_first = 0.5;
  double sell_all_after = 30.0;

  template <class V>
  void fields(V& v) const {
    v("move", move);
    v("bankruptMonths", bankrupt_months);
    v("score", score);
    v("factor", factor);
    v("northCash", north_cash);
    v("sellFirst", sell_first);
    v("sellAllAfter", sell_all_after);
  }
};

struct CaoyunSettings {
  double keep_months = 6.0;
  double hunger_above = 0.01;
  double release_above = 1.6;
  double market_days = 5.0;
  double store_cap_months = 60.0;
  double port_cap_years = 1.0;
  double fund_buy_at_most = 1.0;
  std::array<double, 2> capital_band = {0.0, 0.01};

  template <class V>
  void fields(V& v) const {
    v("keepMonths", keep_months);
    v("hungerAbove", hunger_above);
    v("releaseAbove", release_above);
    v("marketDays", market_days);
    v("storeCapMonths", store_cap_months);
    v("portCapYears", port_cap_years);
    v("fundBuyAtMost", fund_buy_at_most);
    v("capitalBand", capital_band);
  }
};

struct TwoTaxSettings {
  bool on = true;
  double keep_months = 12.0;
  double sell_days = 120.0;
  double sell_down_to = 1.0;
  double hunger_above = 0.01;
  double relief_keep_months = 6.0;
  double market_days = 5.0;
  double release_above = 1.6;
  double textile_keep_months = 3.0;

  template <class V>
  void fields(V& v) const {
    v("on", on);
    v("keepMonths", keep_months);
    v("sellDays", sell_days);
    v("sellDownTo", sell_down_to);
    v("hungerAbove", hunger_above);
    v("reliefKeepMonths", relief_keep_months);
    v("marketDays", market_days);
    v("releaseAbove", release_above);
    v("textileKeepMonths", textile_keep_months);
  }
};

struct FrontierSettings {
  bool ruzhong = true;
  bool ruzhong_by_haul = false;
  double keep_days = 30.0;
  double buy_below = 3.0;
  bool buy_premium = true;
  bool stores_full = true;
  bool tax_share = true;
  bool quota = true;
  double refill_days = 60.0;
  double goods_sell_days = 30.0;
  double reward_months = 12.0;

  template <class V>
  void fields(V& v) const {
    v("ruzhong", ruzhong);
    v("ruzhongByHaul", ruzhong_by_haul);
    v("keepDays", keep_days);
    v("buyBelow", buy_below);
    v("buyPremium", buy_premium);
    v("storesFull", stores_full);
    v("taxShare", tax_share);
    v("quota", quota);
    v("refillDays", refill_days);
    v("goodsSellDays", goods_sell_days);
    v("rewardMonths", reward_months);
  }
};

struct HistorySettings {
  struct PurgeChance {
    double post = 0.5;
    double title = 0.5;
    double promotion = 0.5;
    double kin = 1.0;

    template <class V>
    void fields(V& v) const {
      v("post", post);
      v("title", title);
      v("promotion", promotion);
      v("kin", kin);
    }
  };
  struct Grades {
    std::array<double, 5> scale = {25.0 / 3.0, 17.0 / 6.0, 1.0, 0.5, 0.25};

    template <class V>
    void fields(V& v) const {
      v("scale", scale);
    }
  };

  double war_production = 0.5;
  double purge_standing = 5.0;
  PurgeChance purge_chance;
  Grades grades;
  double never = 1000000.0;

  template <class V>
  void fields(V& v) const {
    v("warProduction", war_production);
    v("purgeStanding", purge_standing);
    v("purgeChance", purge_chance);
    v("grades", grades);
    v("never", never);
  }
};

struct LetterSettings {
  struct Postage {
    double base = 50.0;
    double per_day = 100.0;

    template <class V>
    void fields(V& v) const {
      v("base", base);
      v("perDay", per_day);
    }
  };
  struct Term {
    double default_ = 30.0;
    double max = 180.0;

    template <class V>
    void fields(V& v) const {
      v("default", default_);
      v("max", max);
    }
  };
  struct Loan {
    double max_rate = 0.1;
    double max_months = 36.0;

    template <class V>
    void fields(V& v) const {
      v("maxRate", max_rate);
      v("maxMonths", max_months);
    }
  };
  struct Trip {
    double days = 120.0;
    double max_days = 360.0;

    template <class V>
    void fields(V& v) const {
      v("days", days);
      v("maxDays", max_days);
    }
  };

  double max_chars = 600.0;
  double keep = 200.0;
  Postage postage;
  double patron_present = 2000.0;
  Term term;
  Loan loan;
  Trip trip;

  template <class V>
  void fields(V& v) const {
    v("maxChars", max_chars);
    v("keep", keep);
    v("postage", postage);
    v("patronPresent", patron_present);
    v("term", term);
    v("loan", loan);
    v("trip", trip);
  }
};

// How often a house plan is reviewed.
enum class PlanEvery : std::uint8_t { Month, Quarter, None };
std::string_view name(PlanEvery e);

struct PlanSettings {
  double max_rules = 40.0;
  double max_actions = 8.0;
  double max_id = 40.0;
  double max_matches = 32.0;
  double rejects_for_review = 3.0;
  double idle_days = 5.0;
  double loss = 10000.0;
  PlanEvery every = PlanEvery::Quarter;
  double max_reasons = 20.0;
  double standing_worth = 1000.0;
  double log_cap = 2000.0;

  template <class V>
  void fields(V& v) const {
    v("maxRules", max_rules);
    v("maxActions", max_actions);
    v("maxId", max_id);
    v("maxMatches", max_matches);
    v("rejectsForReview", rejects_for_review);
    v("idleDays", idle_days);
    v("loss", loss);
    v("every", every);
    v("maxReasons", max_reasons);
    v("standingWorth", standing_worth);
    v("logCap", log_cap);
  }
};

struct DebtSettings {
  struct Buildings {
    double jian_cost = 33000.0;
    double branch_jian = 12.0;
    double workshop_jian = 32.0;

    template <class V>
    void fields(V& v) const {
      v("jianCost", jian_cost);
      v("branchJian", branch_jian);
      v("workshopJian", workshop_jian);
    }
  };
  struct Vault {
    double pledge_share = 0.5;
    double guarantee_share = 0.5;

    template <class V>
    void fields(V& v) const {
      v("pledgeShare", pledge_share);
      v("guaranteeShare", guarantee_share);
    }
  };
  struct Guarantors {
    double line = 0.4;
    double house = 0.1;

    template <class V>
    void fields(V& v) const {
      v("line", line);
      v("house", house);
    }
  };
  struct Deed {
    double share = 0.5;

    template <class V>
    void fields(V& v) const {
      v("share", share);
    }
  };

  // None: no ceiling.
  std::optional<double> ceiling;
  Buildings buildings;
  Vault vault;
  Guarantors guarantors;
  Deed deed;

  template <class V>
  void fields(V& v) const {
    v("ceiling", ceiling);
    v("buildings", buildings);
    v("vault", vault);
    v("guarantors", guarantors);
    v("deed", deed);
  }
};

enum class NeutralState : std::uint8_t { Off, General, Raised };
std::string_view name(NeutralState s);

// The switches of the neutral accounts.
struct NeutralSettings {
  NeutralState state = NeutralState::Off;
  bool mint = false;
  // On: a world derives its birth and ageing rates so that the population stands
  // still (apply_neutral_people).
  bool people = false;
  bool land = false;
  double least = 1000.0;

  template <class V>
  void fields(V& v) const {
    v("state", state);
    v("mint", mint);
    v("people", people);
    v("land", land);
    v("least", least);
  }
};

struct TradeCreditSettings {
  double term_days = 360.0;
  double grace_days = 30.0;
  double impair_days = 360.0;
  double large_lot = 100000.0;
  std::uint64_t guarantors = 3;

  template <class V>
  void fields(V& v) const {
    v("termDays", term_days);
    v("graceDays", grace_days);
    v("impairDays", impair_days);
    v("largeLot", large_lot);
    v("guarantors", guarantors);
  }
};

struct BandSettings {
  double road_year = 0.03;
  double river_year = 0.06;
  double yangtze_year = 0.1;
  double mountain = 1.5;
  double bad_harvest = 3.5;
  double max_year = 0.45;
  std::array<double, 2> season_days = {60.0, 120.0};
  std::array<double, 2> road_strength = {10.0, 40.0};
  std::array<double, 2> river_strength = {15.0, 40.0};
  std::array<double, 2> yangtze_strength = {15.0, 100.0};
  std::array<double, 2> toll = {0.15, 0.1};
  std::array<double, 2> plunder = {0.2, 0.3};
  double cart_men = 1.0;
  double pack_men = 1.0;
  double boat_men = 7.5;
  double ship_men = 60.0;
  double least_road = 2.0;
  double least_water = 5.0;
  std::array<double, 3> hired_road = {2.0, 3000.0, 18.0};
  std::array<double, 3> hired_water = {5.0, 3700.0, 20.0};
  double venture_men = 2.0;
  double leader_men = 4.0;
  double guard_wage = 1.2;
  double guard_strength = 2.0;
  double max_guards = 40.0;
  double company_days = 7.0;
  double company_least = 0.25;
  double strike_even = 0.15;
  double strike_slope = 2.7;
  double fight_even = 0.5;

  template <class V>
  void fields(V& v) const {
    v("roadYear", road_year);
    v("riverYear", river_year);
    v("yangtzeYear", yangtze_year);
    v("mountain", mountain);
    v("badHarvest", bad_harvest);
    v("maxYear", max_year);
    v("seasonDays", season_days);
    v("roadStrength", road_strength);
    v("riverStrength", river_strength);
    v("yangtzeStrength", yangtze_strength);
    v("toll", toll);
    v("plunder", plunder);
    v("cartMen", cart_men);
    v("packMen", pack_men);
    v("boatMen", boat_men);
    v("shipMen", ship_men);
    v("leastRoad", least_road);
    v("leastWater", least_water);
    v("hiredRoad", hired_road);
    v("hiredWater", hired_water);
    v("ventureMen", venture_men);
    v("leaderMen", leader_men);
    v("guardWage", guard_wage);
    v("guardStrength", guard_strength);
    v("maxGuards", max_guards);
    v("companyDays", company_days);
    v("companyLeast", company_least);
    v("strikeEven", strike_even);
    v("strikeSlope", strike_slope);
    v("fightEven", fight_even);
  }
};

struct LabourSettings {
  double town_share = 0.25;
  double men_share = 0.5;
  // One value per month, the first month first.
  std::array<double, 12> idle = {1.0 / 3.0, 1.0 / 3.0, 0.04, 0.04, 0.04,      0.04,
                                 0.04,      0.04,      0.04, 0.04, 1.0 / 3.0, 1.0 / 3.0};
  double short_days = 30.0;
  double floor = 40.0;
  double rise = 0.5;
  double ceiling = 5.0;
  double fall = 0.1;
  std::uint32_t hold_months = 12;

  template <class V>
  void fields(V& v) const {
    v("townShare", town_share);
    v("menShare", men_share);
    v("idle", idle);
    v("shortDays", short_days);
    v("floor", floor);
    v("rise", rise);
    v("ceiling", ceiling);
    v("fall", fall);
    v("holdMonths", hold_months);
  }
};

struct QuestSettings {
  std::uint64_t in_hand = 4;
  std::uint64_t past = 50;

  template <class V>
  void fields(V& v) const {
    v("inHand", in_hand);
    v("past", past);
  }
};

}  // namespace sim::settings
