#pragma once
// Famine relief's tuning constants (the RELIEF block) with their defaults.
#include <string>
#include <vector>

namespace sim::settings::relief {

// Default-constructed, it holds every default.
struct Relief {
  Relief();

  bool other_food = true;
  double other_share = 0.1;
  bool grain_loans = true;
  bool relief = true;
  double line = 0.5;
  double ration_adult = 1.0;
  double ration_child = 0.5;
  double given_months = 3.0;
  bool lent = true;
  double lent_forgiven_after = 4.0;
  double refugee_months = 6.0;
  bool quanfen = true;
  bool court_coin = true;
  double inspection_days = 10.0;
  std::string report_role = "prefect";
  std::vector<std::string> wait_traits = {"strict", "pedantic"};
  bool remission = true;
  double remit_from = 0.8;
  bool jieliu = true;
  double jieliu_share = 1.0 / 3.0;
  bool famine_buy = true;
  double famine_buy_at_most = 1.0;
  bool changping_famine = true;
  double changping_months = 1.0;
  bool refugees_return = true;

  template <class V>
  void fields(V& v) const {
    v("otherFood", other_food);
    v("otherShare", other_share);
    v("grainLoans", grain_loans);
    v("relief", relief);
    v("line", line);
    v("rationAdult", ration_adult);
    v("rationChild", ration_child);
    v("givenMonths", given_months);
    v("lent", lent);
    v("lentForgivenAfter", lent_forgiven_after);
    v("refugeeMonths", refugee_months);
    v("quanfen", quanfen);
    v("courtCoin", court_coin);
    v("inspectionDays", inspection_days);
    v("reportRole", report_role);
    v("waitTraits", wait_traits);
    v("remission", remission);
    v("remitFrom", remit_from);
    v("jieliu", jieliu);
    v("jieliuShare", jieliu_share);
    v("famineBuy", famine_buy);
    v("famineBuyAtMost", famine_buy_at_most);
    v("changpingFamine", changping_famine);
    v("changpingMonths", changping_months);
    v("refugeesReturn", refugees_return);
  }
};

}  // namespace sim::settings::relief
