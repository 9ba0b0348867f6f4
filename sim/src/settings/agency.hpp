#pragma once
// The house agency's tuning constants (the AGENCY block) with their defaults.
#include <array>
#include <map>
#include <string>

namespace sim::settings::agency {

// When and how the agency's traders review their trade; maps keyed by trait name.
struct Review {
  double base_days = 180.0;
  std::map<std::string, double> trait_scale = {
      {"bold", 1.4}, {"cautious", 0.75}, {"gambler", 2.0}, {"shrewd", 0.6}};
  double jitter = 0.25;
  double min_days = 45.0;
  double max_days = 540.0;
  double slump = 0.2;
  double bad_harvest = 0.8;
  std::map<std::string, double> misjudge = {{"base", 0.12}, {"goods", -0.08}};
  std::map<std::string, double> margin_after_loss = {
      {"base", 1.1}, {"bold", 0.9}, {"cautious", 1.25}, {"gambler", 0.85}};
  double margin_ease = 0.5;
  double lost_line = 0.02;
  std::array<double, 2> margin_bounds = {0.5, 2.0};
  std::map<std::string, double> standing_scale = {
      {"cautious", 1.2}, {"gambler", 0.8}, {"greedy", 0.6}, {"honest", 1.5}};
  std::map<std::string, double> audit = {
      {"base", 0.35}, {"bold", -0.1}, {"cautious", 0.2}, {"gambler", -0.15}, {"shrewd", 0.3}};
  double keep = 12.0;

  template <class V>
  void fields(V& v) const {
    v("baseDays", base_days);
    v("traitScale", trait_scale);
    v("jitter", jitter);
    v("minDays", min_days);
    v("maxDays", max_days);
    v("slump", slump);
    v("badHarvest", bad_harvest);
    v("misjudge", misjudge);
    v("marginAfterLoss", margin_after_loss);
    v("marginEase", margin_ease);
    v("lostLine", lost_line);
    v("marginBounds", margin_bounds);
    v("standingScale", standing_scale);
    v("audit", audit);
    v("keep", keep);
  }
};

struct Skim {
  double start = 0.005;
  double full = 0.03;
  double ramp_days = 720.0;
  double grudge = 0.002;

  template <class V>
  void fields(V& v) const {
    v("start", start);
    v("full", full);
    v("rampDays", ramp_days);
    v("grudge", grudge);
  }
};

// The agency's traders: their errors, skimming and ambition.
struct People {
  std::map<std::string, double> error = {{"accounts", -0.04}, {"chance", 0.08}, {"max", 0.02}};
  Skim skim;
  double ambition = 0.25;

  template <class V>
  void fields(V& v) const {
    v("error", error);
    v("skim", skim);
    v("ambition", ambition);
  }
};

struct Audit {
  double base = 0.3;
  double accounts = 0.25;
  double over_days = 1080.0;
  double over_add = 0.4;
  double found_share = 0.6;
  double cooldown = 30.0;
  double grudge = 1.0;
  double grudge_honest = 2.0;
  double quarrel = 0.35;
  double bar_months = 12.0;
  double steward_worth = 60000.0;
  double grudge_worth = 5000.0;

  template <class V>
  void fields(V& v) const {
    v("base", base);
    v("accounts", accounts);
    v("overDays", over_days);
    v("overAdd", over_add);
    v("foundShare", found_share);
    v("cooldown", cooldown);
    v("grudge", grudge);
    v("grudgeHonest", grudge_honest);
    v("quarrel", quarrel);
    v("barMonths", bar_months);
    v("stewardWorth", steward_worth);
    v("grudgeWorth", grudge_worth);
  }
};

struct Purse {
  std::array<double, 3> spend = {0.15, 0.05, 0.02};
  double land_over = 50000.0;
  double notice = 15000.0;
  double grudge_months = 6.0;
  double grudge_max = 10.0;

  template <class V>
  void fields(V& v) const {
    v("spend", spend);
    v("landOver", land_over);
    v("notice", notice);
    v("grudgeMonths", grudge_months);
    v("grudgeMax", grudge_max);
  }
};

struct Found {
  double capital = 150000.0;
  double chance = 0.15;
  double regard = 10.0;

  template <class V>
  void fields(V& v) const {
    v("capital", capital);
    v("chance", chance);
    v("regard", regard);
  }
};

// Default-constructed, it holds every default.
struct Agency {
  Agency();

  Review review;
  People people;
  Audit audit;
  Purse purse;
  Found found;

  template <class V>
  void fields(V& v) const {
    v("review", review);
    v("people", people);
    v("audit", audit);
    v("purse", purse);
    v("found", found);
  }
};

}  // namespace sim::settings::agency
