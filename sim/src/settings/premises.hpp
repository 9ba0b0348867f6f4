#pragma once
// The premises' tuning constants (the PREMISES block) with their defaults.
#include <array>
#include <string>
#include <vector>

namespace sim::settings::premises {

// The goods that spoil in store.
std::vector<std::string> default_perishable();

struct Premises {
  double jian_load = 92500.0;
  double bulky = 4.0;
  double home_jian = 0.5;
  double watch_from = 10.0;
  double watch_per = 50.0;
  double household_men = 2.0;
  double manager_jian = 100.0;
  double branch_hand_sales = 3000.0;
  double spread = 1.25;
  std::array<double, 3> forecast = {0.0, 0.5, 1.0};
  std::vector<std::string> perishable = default_perishable();
  std::array<double, 2> host_lodging = {8.0, 15.0};
  double host_food = 28.0;

  template <class V>
  void fields(V& v) const {
    v("jianLoad", jian_load);
    v("bulky", bulky);
    v("homeJian", home_jian);
    v("watchFrom", watch_from);
    v("watchPer", watch_per);
    v("householdMen", household_men);
    v("managerJian", manager_jian);
    v("branchHandSales", branch_hand_sales);
    v("spread", spread);
    v("forecast", forecast);
    v("perishable", perishable);
    v("hostLodging", host_lodging);
    v("hostFood", host_food);
  }
};

}  // namespace sim::settings::premises
