#pragma once
// The firm's tuning constants (the FIRM block) with their defaults.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim::settings::firm {

struct Hands {
  std::array<double, 2> wage = {5390.0, 11550.0};
  double advance_months = 1.0;
  double term_months = 12.0;
  double max_months = 60.0;
  double pawn_months = 12.0;
  double junior_years = 5.0;
  double share_skim = 0.5;
  double abscond = 0.2;
  double court_line = 3850.0;

  template <class V>
  void fields(V& v) const {
    v("wage", wage);
    v("advanceMonths", advance_months);
    v("termMonths", term_months);
    v("maxMonths", max_months);
    v("pawnMonths", pawn_months);
    v("juniorYears", junior_years);
    v("shareSkim", share_skim);
    v("abscond", abscond);
    v("courtLine", court_line);
  }
};

// Capital placed with the firm.
struct Capital {
  double rate = 0.175;
  std::array<double, 3> class_share = {0.06, 0.1, 0.15};
  double wealth_share = 1.0;
  double max_months = 36.0;
  double cheated = 0.03;
  double unpaid_prior = 0.0;
  std::array<double, 2> loss_days = {140.0, 280.0};
  std::array<double, 3> term_reserve = {0.75, 1.0, 1.0};

  template <class V>
  void fields(V& v) const {
    v("rate", rate);
    v("classShare", class_share);
    v("wealthShare", wealth_share);
    v("maxMonths", max_months);
    v("cheated", cheated);
    v("unpaidPrior", unpaid_prior);
    v("lossDays", loss_days);
    v("termReserve", term_reserve);
  }
};

struct Agent {
  std::int32_t reckon = 360;

  template <class V>
  void fields(V& v) const {
    v("reckon", reckon);
  }
};

struct Garden {
  std::string good = "tea";
  double labour_share = 0.5;

  template <class V>
  void fields(V& v) const {
    v("good", good);
    v("labourShare", labour_share);
  }
};

struct Lease {
  double jian = 20.0;
  double inn_jian = 5.0;
  double arrears_months = 2.0;

  template <class V>
  void fields(V& v) const {
    v("jian", jian);
    v("innJian", inn_jian);
    v("arrearsMonths", arrears_months);
  }
};

struct Advance {
  double crop_need_pressure = 1.0;
  double max_months = 12.0;
  double grace_days = 30.0;

  template <class V>
  void fields(V& v) const {
    v("cropNeedPressure", crop_need_pressure);
    v("maxMonths", max_months);
    v("graceDays", grace_days);
  }
};

struct Farms {
  double pledge_years = 1.0;
  double relet_step = 0.1;
  double floor = 0.5;
  double grace_days = 30.0;

  template <class V>
  void fields(V& v) const {
    v("pledgeYears", pledge_years);
    v("reletStep", relet_step);
    v("floor", floor);
    v("graceDays", grace_days);
  }
};

// Default-constructed, it holds every default.
struct Firm {
  Firm();

  Hands hands;
  Capital capital;
  Agent agent;
  Garden garden;
  Lease lease;
  Advance advance;
  Farms farms;
  bool wage_workshops = false;
  std::vector<std::string> wage_workshop_kinds = {"loom", "weaving", "figloom"};

  template <class V>
  void fields(V& v) const {
    v("hands", hands);
    v("capital", capital);
    v("agent", agent);
    v("garden", garden);
    v("lease", lease);
    v("advance", advance);
    v("farms", farms);
    v("wageWorkshops", wage_workshops);
    v("wageWorkshopKinds", wage_workshop_kinds);
  }
};

}  // namespace sim::settings::firm
