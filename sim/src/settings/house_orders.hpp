#pragma once
// The house's own orders: what a warehouse measures, the ages a man must reach for a post
// or for study, and the shares the vault lends on.
namespace sim::settings {

struct HouseOrderSettings {
  double warehouse_jian = 20.0;  // a warehouse's size; branches and workshops are in DEBTS
  double leader_age = 16.0;      // to lead a convoy, run a branch or attend at a market
  double study_age = 7.0;        // a son may start study a year before it
  double record_age = 16.0;      // study started younger goes into the chronicle
  double lend_share = 0.5;       // of the vault's value of pledged goods
  double property_share = 0.5;   // of the property that answers for guarantors

  template <class V>
  void fields(V& v) const {
    v("warehouseJian", warehouse_jian);
    v("leaderAge", leader_age);
    v("studyAge", study_age);
    v("recordAge", record_age);
    v("lendShare", lend_share);
    v("propertyShare", property_share);
  }
};

}  // namespace sim::settings
