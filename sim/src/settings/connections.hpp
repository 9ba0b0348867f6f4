#pragma once
// How a house stands in the realm at large (the CONNECTIONS block), and how it is asked
// for goods in a dearth (the REQUESTS block; how many requests it holds and remembers
// are QUESTS').
namespace sim::settings {

struct ConnectionSettings {
  double ranked_base = 20.0;        // footing, in hundredths, of a household of rank
  double standing_threshold = 50.0;  // standing above which the footing grows
  double standing_step = 10.0;       // standing per hundredth of footing
  double standing_cap = 5.0;         // hundredths the standing may add at most
  double footing_cap = 0.3;          // the officials' share at large never exceeds it

  template <class V>
  void fields(V& v) const {
    v("rankedBase", ranked_base);
    v("standingThreshold", standing_threshold);
    v("standingStep", standing_step);
    v("standingCap", standing_cap);
    v("footingCap", footing_cap);
  }
};

struct RequestSettings {
  double chance = 0.2;          // the least footing that wins an untaken purchase
  double no_way_weight = 1.0;   // how much a request the house can't serve counts against it
  double no_way_default = 500.0;  // wen, for a house whose automation keeps no figure
  double carry_daily = 0.0005;  // the daily cost of money tied up in goods on the way

  template <class V>
  void fields(V& v) const {
    v("chance", chance);
    v("noWayWeight", no_way_weight);
    v("noWayDefault", no_way_default);
    v("carryDaily", carry_daily);
  }
};

}  // namespace sim::settings
