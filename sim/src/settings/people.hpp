#pragma once
// The persons' tuning constants (the PEOPLE block) with their defaults.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim::settings::people {

using Three = std::array<double, 3>;
using Pair = std::array<double, 2>;

struct Sentence {
  double beaten_days = 15.0;
  double replace_days = 30.0;
  double months = 12.0;
  double retire_age = 70.0;
  Three own = {15.0, 45.0, 90.0};

  template <class V>
  void fields(V& v) const {
    v("beatenDays", beaten_days);
    v("replaceDays", replace_days);
    v("months", months);
    v("retireAge", retire_age);
    v("own", own);
  }
};

struct Makers {
  double trust = 10.0;
  double native = 10.0;
  double purchase = 10.0;
  double years = 3.0;
  double idle_days = 1.0 / 3.0;
  double small_pans = 1.0;
  double lot = 60.0;
  double keep = 1.0;

  template <class V>
  void fields(V& v) const {
    v("trust", trust);
    v("native", native);
    v("purchase", purchase);
    v("years", years);
    v("idleDays", idle_days);
    v("smallPans", small_pans);
    v("lot", lot);
    v("keep", keep);
  }
};

struct Carriers {
  double load = 55.5;
  double local_days = 2.0;
  double men = 0.5;
  double slack = 0.45;
  double band = 2.0 / 3.0;
  double half = 200.0;

  template <class V>
  void fields(V& v) const {
    v("load", load);
    v("localDays", local_days);
    v("men", men);
    v("slack", slack);
    v("band", band);
    v("half", half);
  }
};

struct CharacterShares {
  Three money = {0.3, 0.55, 0.15};
  Three law = {0.1, 0.7, 0.2};
  Three risk = {0.16, 0.68, 0.16};
  double gambler = 0.5;
  Three bonds = {0.16, 0.68, 0.16};
  Three ambition = {0.0, 0.84, 0.16};
  Three keeping = {0.16, 0.68, 0.16};
  Three aptitude = {0.16, 0.68, 0.16};
  double hardy = 0.16;
  double settle_age = 16.0;
  double keep = 0.5;
  double blood = 0.4;
  double grown_blood = 0.3;
  double reared = 0.4;

  template <class V>
  void fields(V& v) const {
    v("money", money);
    v("law", law);
    v("risk", risk);
    v("gambler", gambler);
    v("bonds", bonds);
    v("ambition", ambition);
    v("keeping", keeping);
    v("aptitude", aptitude);
    v("hardy", hardy);
    v("settleAge", settle_age);
    v("keep", keep);
    v("blood", blood);
    v("grownBlood", grown_blood);
    v("reared", reared);
  }
};

struct Dispositions {
  Three lambda = {0.2, 1.0, 5.0};
  Three leniency = {1.5, 1.0, 0.5};
  Three take = {0.0, 0.4, 0.9};
  Three gift = {0.25, 1.0, 1.5};
  Three reward = {0.5, 1.0, 1.5};
  Three bond = {0.5, 1.0, 1.5};

  template <class V>
  void fields(V& v) const {
    v("lambda", lambda);
    v("leniency", leniency);
    v("take", take);
    v("gift", gift);
    v("reward", reward);
    v("bond", bond);
  }
};

struct Risky {
  Three purse = {0.3, 0.5, 0.75};
  Three trade = {0.6, 1.0, 1.5};

  template <class V>
  void fields(V& v) const {
    v("purse", purse);
    v("trade", trade);
  }
};

struct Capability {
  double months = 36.0;
  double shrewd = 2.0;
  double pedantic = 0.5;
  double hardy = 2.0;
  double work_age = 16.0;
  Pair rate = {0.5, 1.0};
  double son = 0.5;
  Pair hired_years = {4.0, 24.0};
  double road_loss = 0.5;
  double road_search = 0.3;
  Pair office = {0.8, 1.2};
  Three scrutiny = {0.5, 1.0, 2.0};

  template <class V>
  void fields(V& v) const {
    v("months", months);
    v("shrewd", shrewd);
    v("pedantic", pedantic);
    v("hardy", hardy);
    v("workAge", work_age);
    v("rate", rate);
    v("son", son);
    v("hiredYears", hired_years);
    v("roadLoss", road_loss);
    v("roadSearch", road_search);
    v("office", office);
    v("scrutiny", scrutiny);
  }
};

struct Belief {
  double prior = 20.0;
  double years = 3.0;
  double unseen = 1.5;
  double posted = 0.5;
  double tied = 0.5;

  template <class V>
  void fields(V& v) const {
    v("prior", prior);
    v("years", years);
    v("unseen", unseen);
    v("posted", posted);
    v("tied", tied);
  }
};

struct Regard {
  double household = 50.0;
  double affines = 40.0;
  double hire = 20.0;
  double service = 5.0;
  double service_most = 20.0;
  double service_kept = 3.0;
  double share = 10.0;
  double unpaid = -10.0;
  double docked = -5.0;
  double wronged = -20.0;
  double native = 10.0;
  double fellows = 10.0;
  double colleagues = 50.0;
  double one_of_us = 20.0;
  double standing_over = 50.0;
  double standing_per = 5.0;
  double standing_most = 10.0;
  double payment = 30.0;
  double payment_scale = 500.0;
  double loan = 20.0;
  double loan_months = 12.0;
  double pressed = -20.0;
  double pressed_years = 1.0;
  double kinsman = 10.0;
  double kinsman_dismissed = -10.0;
  double delivered = 5.0;
  double missed = -10.0;
  double bargain = 2.0;
  double bargain_most = 20.0;
  double broken_off = -5.0;
  double relief = 10.0;
  double relief_per = 100000.0;
  double relief_most = 30.0;
  double relief_trade = 5.0;
  double grudge = -10.0;
  double against = -10.0;
  double charge_found = 0.2;
  double years = 3.0;
  double caught = -20.0;

  template <class V>
  void fields(V& v) const {
    v("household", household);
    v("affines", affines);
    v("hire", hire);
    v("service", service);
    v("serviceMost", service_most);
    v("serviceKept", service_kept);
    v("share", share);
    v("unpaid", unpaid);
    v("docked", docked);
    v("wronged", wronged);
    v("native", native);
    v("fellows", fellows);
    v("colleagues", colleagues);
    v("oneOfUs", one_of_us);
    v("standingOver", standing_over);
    v("standingPer", standing_per);
    v("standingMost", standing_most);
    v("payment", payment);
    v("paymentScale", payment_scale);
    v("loan", loan);
    v("loanMonths", loan_months);
    v("pressed", pressed);
    v("pressedYears", pressed_years);
    v("kinsman", kinsman);
    v("kinsmanDismissed", kinsman_dismissed);
    v("delivered", delivered);
    v("missed", missed);
    v("bargain", bargain);
    v("bargainMost", bargain_most);
    v("brokenOff", broken_off);
    v("relief", relief);
    v("reliefPer", relief_per);
    v("reliefMost", relief_most);
    v("reliefTrade", relief_trade);
    v("grudge", grudge);
    v("against", against);
    v("chargeFound", charge_found);
    v("years", years);
    v("caught", caught);
  }
};

struct Consent {
  double beaten = 10.0;
  double away = 30.0;
  double lost = 60.0;

  template <class V>
  void fields(V& v) const {
    v("beaten", beaten);
    v("away", away);
    v("lost", lost);
  }
};

struct Inform {
  double base = 0.1;
  double most = 0.6;
  double reward = 2.0;
  double named = 0.55;
  double child = 100.0;
  double kin = 10.0;
  double hand = 10.0;
  double age = 16.0;
  double years = 3.0;
  double informed = -40.0;
  double informed_years = 10.0;
  double false_at = -40.0;
  std::int32_t false_held = 3;

  template <class V>
  void fields(V& v) const {
    v("base", base);
    v("most", most);
    v("reward", reward);
    v("named", named);
    v("child", child);
    v("kin", kin);
    v("hand", hand);
    v("age", age);
    v("years", years);
    v("informed", informed);
    v("informedYears", informed_years);
    v("falseAt", false_at);
    v("falseHeld", false_held);
  }
};

struct Favour {
  double price = 0.1;
  double greedy = 0.14;
  double refused = -10.0;
  double refused_years = 1.0;

  template <class V>
  void fields(V& v) const {
    v("price", price);
    v("greedy", greedy);
    v("refused", refused);
    v("refusedYears", refused_years);
  }
};

struct Toll {
  double held = 3.0;
  double complain = 0.015;
  Three found = {0.0, 0.0, 1.0};

  template <class V>
  void fields(V& v) const {
    v("held", held);
    v("complain", complain);
    v("found", found);
  }
};

struct Oversight {
  Pair will = {10.0, 40.0};
  double common = 0.1;
  double mixed = 0.2;
  double other = 0.05;
  double watch_base = 0.3;
  double watch_goods = 0.4;
  double assay = 0.7;
  double find_base = 0.3;
  double find_accounts = 0.2;
  double prior = 0.5;
  double tie = 0.1;
  double kin = 0.3;
  double weight = 20.0;
  double heard = 0.5;
  double watch_cost = 0.01;
  double custody_limit = 0.4;

  template <class V>
  void fields(V& v) const {
    v("will", will);
    v("common", common);
    v("mixed", mixed);
    v("other", other);
    v("watchBase", watch_base);
    v("watchGoods", watch_goods);
    v("assay", assay);
    v("findBase", find_base);
    v("findAccounts", find_accounts);
    v("prior", prior);
    v("tie", tie);
    v("kin", kin);
    v("weight", weight);
    v("heard", heard);
    v("watchCost", watch_cost);
    v("custodyLimit", custody_limit);
  }
};

struct Place {
  double base = 0.5;
  double slope = 0.2;
  double war = 0.6;
  double war_years = 10.0;
  double refugees = 0.3;

  template <class V>
  void fields(V& v) const {
    v("base", base);
    v("slope", slope);
    v("war", war);
    v("warYears", war_years);
    v("refugees", refugees);
  }
};

struct Town {
  double most = 0.95;
  double against = 200.0;
  double least = -0.5;

  template <class V>
  void fields(V& v) const {
    v("most", most);
    v("against", against);
    v("least", least);
  }
};

struct Name {
  double right = 0.7;

  template <class V>
  void fields(V& v) const {
    v("right", right);
  }
};

// Attendance at court. Dates are texts, year-month-day.
struct Attend {
  std::array<Pair, 4> size = {{{30.0, 20.0}, {10.0, 20.0}, {10.0, 15.0}, {5.0, 10.0}}};
  double clerks = 9.0;
  double officials = 18.0;
  double officials_later = 30.0;
  std::string later = "1119-01-01";
  Pair fall = {1.0, 8.0};
  Three keep = {1500.0, 4000.0, 10000.0};
  double calls = 1000.0;
  double festival = 3000.0;
  std::vector<std::uint32_t> festivals = {1, 3, 5, 9, 11};
  std::string capital_from = "1076-05-01";
  std::string elsewhere_from = "1119-01-01";
  std::vector<double> priorities = {3.0, 2.0, 1.0};

  template <class V>
  void fields(V& v) const {
    v("size", size);
    v("clerks", clerks);
    v("officials", officials);
    v("officialsLater", officials_later);
    v("later", later);
    v("fall", fall);
    v("keep", keep);
    v("calls", calls);
    v("festival", festival);
    v("festivals", festivals);
    v("capitalFrom", capital_from);
    v("elsewhereFrom", elsewhere_from);
    v("priorities", priorities);
  }
};

struct Council {
  double calls = 3000.0;
  double festival = 9000.0;
  std::string kin_from = "1081-01-01";
  double word = 0.5;
  double kept = 10.0;
  std::int32_t early_days = 60;
  double post_price = 600000.0;

  template <class V>
  void fields(V& v) const {
    v("calls", calls);
    v("festival", festival);
    v("kinFrom", kin_from);
    v("word", word);
    v("kept", kept);
    v("earlyDays", early_days);
    v("postPrice", post_price);
  }
};

struct Ladies {
  Pair size = {20.0, 10.0};
  Pair pace = {9.0, 30.0};
  double word = 0.5;
  double birth = 0.3;
  double wedding = 0.15;

  template <class V>
  void fields(V& v) const {
    v("size", size);
    v("pace", pace);
    v("word", word);
    v("birth", birth);
    v("wedding", wedding);
  }
};

struct Fall {
  double turned = 20.0;
  double years = 1.0;
  double standing = 5.0;

  template <class V>
  void fields(V& v) const {
    v("turned", turned);
    v("years", years);
    v("standing", standing);
  }
};

// Default-constructed, it holds every default.
struct People {
  People();

  Sentence sentence;
  Makers makers;
  Carriers carriers;
  CharacterShares character;
  Dispositions dispositions;
  Risky risky;
  Capability capability;
  Belief belief;
  Regard regard;
  Consent consent;
  Inform inform;
  Favour favour;
  Toll toll;
  Oversight oversight;
  Place place;
  Town town;
  Name name;
  Attend attend;
  Council council;
  Ladies ladies;
  Fall fall;

  template <class V>
  void fields(V& v) const {
    v("sentence", sentence);
    v("makers", makers);
    v("carriers", carriers);
    v("character", character);
    v("dispositions", dispositions);
    v("risky", risky);
    v("capability", capability);
    v("belief", belief);
    v("regard", regard);
    v("consent", consent);
    v("inform", inform);
    v("favour", favour);
    v("toll", toll);
    v("oversight", oversight);
    v("place", place);
    v("town", town);
    v("name", name);
    v("attend", attend);
    v("council", council);
    v("ladies", ladies);
    v("fall", fall);
  }
};

}  // namespace sim::settings::people
