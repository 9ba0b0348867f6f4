// The synthetic era's generator (see gen_era.hpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/result.hpp"
#include "gen_era.hpp"
#include "json/write.hpp"
#include "rng.hpp"

namespace gen_era {

namespace fs = std::filesystem;
namespace bj = boost::json;

namespace detail {

constexpr int kCols = 6;  // circuits laid on a grid of 6 columns (west to east)
constexpr int kRows = 4;  // by 4 rows (south to north)
constexpr int kCircuits = kCols * kRows;
constexpr int kProvinces = 300;
constexpr int kCounties = 1200;
constexpr std::size_t kLandRoutes = 2800;  // roads and mountain roads
constexpr double kLon0 = 100.0, kCellLon = 3.6;
constexpr double kLat0 = 22.0, kCellLat = 4.5;
// Kilometres per degree; a fixed middle latitude stands in for the cosine.
constexpr double kKmLon = 95.0, kKmLat = 111.0;

// One named stream per matter, so that a change to one table leaves the others alone.
class Dice {
 public:
  Dice(std::uint64_t seed, std::string_view key) : rng_(sim::rng::seed_stream(seed, key)) {}
  double unit() { return rng_.next(); }
  double in(double a, double b) { return a + (b - a) * rng_.next(); }
  int below(int n) { return static_cast<int>(rng_.int_in(0, n - 1)); }
  int between(int a, int b) { return static_cast<int>(rng_.int_in(a, b)); }
  bool chance(double p) { return rng_.next() < p; }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
  }
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(below(static_cast<int>(i)))]);
  }

 private:
  sim::rng::Rng rng_;
};

// x rounded to `digits` decimals; k / 10^d is the double nearest the decimal, so it
// is written back as the short decimal.
double dec(double x, int digits) {
  double f = 1;
  for (int i = 0; i < digits; ++i) f *= 10;
  return std::round(x * f) / f;
}

// Whole figures as JSON integers, the rest as floats.
bj::value num(double x) {
  if (x == std::floor(x) && std::fabs(x) < 1e15) return bj::value(static_cast<std::int64_t>(x));
  return bj::value(x);
}

bj::object txt(std::string_view zh, std::string_view en) {
  bj::object o;
  o["zh"] = zh;
  o["en"] = en;
  return o;
}

bj::array strings(const std::vector<std::string>& v) {
  bj::array a;
  a.reserve(v.size());
  for (const auto& s : v) a.emplace_back(s);
  return a;
}

bj::array pair(double a, double b) { return bj::array{num(a), num(b)}; }

// ---- names ------------------------------------------------------------------------------

struct Syllable {
  const char* en;
  const char* zh;
};

constexpr Syllable kSyllables[] = {
    {"an", "安"},     {"bao", "保"},   {"bin", "滨"},    {"cang", "沧"},   {"chang", "昌"}, {"chen", "辰"},
    {"chu", "楚"},    {"dai", "岱"},   {"deng", "登"},   {"dong", "东"},   {"fen", "汾"},   {"feng", "丰"},
    {"fu", "福"},     {"gao", "高"},   {"gui", "桂"},    {"han", "汉"},    {"he", "河"},    {"heng", "衡"},
    {"hua", "华"},    {"huai", "淮"},  {"jian", "建"},   {"jiang", "江"},  {"jin", "晋"},   {"jing", "荆"},
    {"kai", "开"},    {"lan", "兰"},   {"le", "乐"},     {"li", "澧"},     {"lin", "临"},   {"ling", "陵"},
    {"long", "龙"},   {"lu", "潞"},    {"luo", "洛"},    {"mei", "梅"},    {"ming", "明"},  {"nan", "南"},
    {"ning", "宁"},   {"ping", "平"},  {"qi", "祁"},     {"qian", "黔"},   {"qing", "青"},  {"rong", "荣"},
    {"shan", "山"},   {"shang", "商"}, {"shou", "寿"},   {"shun", "顺"},   {"tai", "泰"},   {"tan", "潭"},
    {"tang", "唐"},   {"tong", "通"},  {"wan", "万"},    {"wei", "渭"},    {"wu", "武"},    {"xi", "西"},
    {"xia", "峡"},    {"xin", "信"},   {"xing", "兴"},   {"xu", "徐"},     {"yan", "延"},   {"yang", "扬"},
    {"ying", "颍"},   {"yong", "永"},  {"yu", "渝"},     {"yuan", "沅"},   {"yue", "越"},   {"ze", "泽"},
    {"zhang", "漳"},  {"zhao", "昭"},  {"zhen", "镇"},   {"zhong", "忠"},  {"zhou", "舟"},
};
constexpr int kSyllableCount = static_cast<int>(sizeof(kSyllables) / sizeof(kSyllables[0]));

struct Name {
  std::string id;
  std::string en;
  std::string zh;
};

// Two-syllable names, every id used once across the whole era.
class Names {
 public:
  explicit Names(std::uint64_t seed) : dice_(seed, "gen:names") {}
  Name next(std::string_view zh_suffix) {
    for (;;) {
      const Syllable& a = kSyllables[dice_.below(kSyllableCount)];
      const Syllable& b = kSyllables[dice_.below(kSyllableCount)];
      if (&a == &b) continue;
      std::string id = std::string(a.en) + b.en;
      if (!used_.insert(id).second) continue;
      std::string en = id;
      en[0] = static_cast<char>(en[0] - 'a' + 'A');
      return {id, en, std::string(a.zh) + b.zh + std::string(zh_suffix)};
    }
  }
  void reserve(const std::string& id) { used_.insert(id); }

 private:
  Dice dice_;
  std::set<std::string> used_;
};

// ---- the realm's tables ------------------------------------------------------------------

enum class Tier { grain, metal, necessity, middle, luxury };

struct Good {
  std::string id;
  std::string name;
  std::string unit;
  std::string kind;  // the kind a province's product row gives it
  Tier tier = Tier::middle;
  double price = 0;
  double jin = 1;
  double norm_out = 0;
  std::string producer;
  bool imported = false;
  std::vector<std::pair<std::string, double>> inputs;
};

struct Class {
  std::string id;
  std::vector<std::string> roles;
  const char* zh;
  double share;
  double grain_per_head;
  bool outside_register;
};

const std::vector<Class>& classes() {
  static const std::vector<Class> v = {
      {"farmers", {"producer"}, "自耕农", 0.55, 3.6, false},
      {"tenants", {"producer"}, "佃户", 0.15, 3.4, false},
      {"artisans", {"producer"}, "工匠", 0.06, 3.6, false},
      {"merchants", {"town"}, "商贾", 0.03, 3.8, false},
      {"townsfolk", {"town"}, "坊郭户", 0.08, 3.3, false},
      {"landlords", {"rentier"}, "形势户", 0.04, 4.5, false},
      {"officials", {"official"}, "官户", 0.01, 5.0, false},
      {"clerks", {"official", "town"}, "胥吏", 0.01, 4.0, false},
      {"soldiers", {"soldier"}, "兵", 0.05, 5.4, true},
      {"monks", {"town"}, "僧道", 0.02, 3.0, true},
  };
  return v;
}

std::vector<Good> make_goods() {
  std::vector<Good> g;
  auto add = [&](std::string id, std::string name, std::string unit, std::string kind, Tier tier, double price,
                 double jin, double norm_out, std::string producer) -> Good& {
    Good x;
    x.id = std::move(id);
    x.name = std::move(name);
    x.unit = std::move(unit);
    x.kind = std::move(kind);
    x.tier = tier;
    x.price = price;
    x.jin = jin;
    x.norm_out = norm_out;
    x.producer = std::move(producer);
    g.push_back(std::move(x));
    return g.back();
  };
  // Grains (6), in shi.
  add("rice", "rice", "shi", "grain", Tier::grain, 700, 100, 1.6, "farmers");
  add("wheat", "wheat", "shi", "grain", Tier::grain, 500, 90, 1.0, "farmers");
  add("millet", "millet", "shi", "grain", Tier::grain, 400, 90, 0.7, "tenants");
  add("barley", "barley", "shi", "grain", Tier::grain, 350, 80, 0.3, "tenants");
  add("sorghum", "sorghum", "shi", "grain", Tier::grain, 330, 85, 0.3, "tenants");
  add("beans", "beans", "shi", "grain", Tier::grain, 450, 95, 0.2, "farmers");
  // Metals (4), for the mints and the smiths.
  add("copper", "copper", "jin", "metal", Tier::metal, 160, 1, 0.5, "artisans");
  add("iron", "iron", "jin", "metal", Tier::metal, 40, 1, 2.0, "artisans");
  add("lead", "lead", "jin", "metal", Tier::metal, 60, 1, 0.2, "artisans");
  add("tin", "tin", "jin", "metal", Tier::metal, 120, 1, 0.05, "artisans");
  // Necessities (15).
  add("salt", "salt", "jin", "salt", Tier::necessity, 40, 1, 8, "artisans");
  add("hemp", "hemp cloth", "pi", "cloth", Tier::necessity, 300, 3, 0.6, "farmers");
  add("firewood", "firewood", "dan", "fuel", Tier::necessity, 30, 100, 3, "tenants");
  add("charcoal", "charcoal", "cheng", "fuel", Tier::necessity, 120, 15, 0.5, "tenants");
  add("oil", "lamp oil", "jin", "crop", Tier::necessity, 60, 1, 2, "farmers");
  add("vinegar", "vinegar", "ping", "craft", Tier::necessity, 25, 3, 1.5, "townsfolk");
  add("ramie", "ramie cloth", "pi", "cloth", Tier::necessity, 260, 2, 0.3, "farmers");
  add("sandals", "straw sandals", "shuang", "craft", Tier::necessity, 15, 1, 2, "tenants");
  add("pottery", "coarse pottery", "jian", "craft", Tier::necessity, 20, 4, 1.2, "artisans");
  add("vegetables", "vegetables", "dan", "crop", Tier::necessity, 50, 100, 1.5, "farmers");
  add("fish", "salted fish", "jin", "catch", Tier::necessity, 45, 1, 4, "tenants");
  add("sauce", "bean sauce", "jin", "craft", Tier::necessity, 35, 1, 2, "townsfolk");
  add("reedMats", "reed mats", "ling", "craft", Tier::necessity, 40, 2, 0.8, "tenants");
  add("cottonCloth", "cotton cloth", "pi", "cloth", Tier::necessity, 400, 2, 0.1, "farmers");
  add("soap", "soapberry", "jin", "crop", Tier::necessity, 30, 1, 0.8, "farmers");
  // Middle goods (30).
  add("tea", "tea", "jin", "crop", Tier::middle, 100, 1, 0.5, "farmers");
  add("tools", "iron tools", "jian", "craft", Tier::middle, 150, 3, 0.1, "artisans");
  add("paper", "paper", "dao", "craft", Tier::middle, 60, 1, 0.3, "artisans");
  add("timber", "timber", "gen", "wood", Tier::middle, 500, 200, 0.05, "tenants");
  add("ink", "ink sticks", "ting", "craft", Tier::middle, 200, 0.2, 0.02, "artisans");
  add("brushes", "writing brushes", "zhi", "craft", Tier::middle, 80, 0.1, 0.03, "artisans");
  add("wine", "rice wine", "ping", "craft", Tier::middle, 90, 3, 1.0, "townsfolk");
  add("sugar", "cane sugar", "jin", "crop", Tier::middle, 120, 1, 0.2, "farmers");
  add("leather", "leather", "zhang", "craft", Tier::middle, 350, 5, 0.03, "artisans");
  add("ironPots", "iron pots", "kou", "craft", Tier::middle, 250, 8, 0.05, "artisans");
  add("bambooWare", "bamboo ware", "jian", "craft", Tier::middle, 40, 2, 0.4, "artisans");
  add("dyes", "dyestuffs", "jin", "crop", Tier::middle, 90, 1, 0.1, "farmers");
  add("indigo", "indigo", "jin", "crop", Tier::middle, 70, 1, 0.15, "farmers");
  add("wax", "beeswax", "jin", "crop", Tier::middle, 180, 1, 0.03, "farmers");
  add("honey", "honey", "jin", "crop", Tier::middle, 110, 1, 0.05, "farmers");
  add("medicine", "medicines", "bao", "crop", Tier::middle, 150, 0.5, 0.1, "merchants");
  add("fans", "folding fans", "ba", "craft", Tier::middle, 60, 0.3, 0.1, "artisans");
  add("umbrellas", "oil-paper umbrellas", "ba", "craft", Tier::middle, 80, 1.5, 0.08, "artisans");
  add("hats", "hats", "ding", "craft", Tier::middle, 70, 0.5, 0.1, "artisans");
  add("bricks", "bricks", "qian", "craft", Tier::middle, 900, 5000, 0.003, "artisans");
  add("tiles", "roof tiles", "qian", "craft", Tier::middle, 700, 3000, 0.004, "artisans");
  add("lime", "lime", "dan", "craft", Tier::middle, 60, 100, 0.1, "tenants");
  add("rope", "hemp rope", "dan", "craft", Tier::middle, 200, 100, 0.02, "tenants");
  add("felt", "felt", "ling", "craft", Tier::middle, 300, 4, 0.03, "artisans");
  add("horses", "horses", "pi", "herd", Tier::middle, 30000, 600, 0.001, "tenants");
  add("cattle", "plough oxen", "tou", "herd", Tier::middle, 12000, 700, 0.004, "farmers");
  add("pork", "pork", "jin", "herd", Tier::middle, 80, 1, 1.0, "farmers");
  add("lacquerSap", "raw lacquer", "jin", "crop", Tier::middle, 400, 1, 0.01, "farmers");
  add("books", "printed books", "ce", "craft", Tier::middle, 400, 1, 0.01, "artisans");
  add("carts", "carts", "liang", "craft", Tier::middle, 5000, 300, 0.002, "artisans");
  // Luxuries (25), eight of them from abroad.
  add("silk", "silk", "pi", "cloth", Tier::luxury, 1300, 1, 0.05, "farmers");
  add("brocade", "brocade", "pi", "cloth", Tier::luxury, 6000, 1.5, 0.005, "artisans");
  add("porcelain", "porcelain", "jian", "craft", Tier::luxury, 200, 2, 0.2, "artisans");
  add("celadon", "celadon ware", "jian", "craft", Tier::luxury, 900, 2, 0.02, "artisans");
  add("lacquer", "lacquer ware", "jian", "craft", Tier::luxury, 800, 2, 0.02, "artisans");
  add("jade", "carved jade", "jian", "craft", Tier::luxury, 15000, 1, 0.0005, "artisans");
  add("silverWare", "silver ware", "liang", "craft", Tier::luxury, 2000, 0.1, 0.005, "artisans");
  add("goldLeaf", "gold leaf", "qian", "craft", Tier::luxury, 1500, 0.01, 0.002, "artisans");
  add("fineTea", "fine cake tea", "bing", "crop", Tier::luxury, 3000, 0.5, 0.005, "farmers");
  add("embroidery", "embroidery", "fu", "cloth", Tier::luxury, 2500, 0.5, 0.003, "artisans");
  add("furs", "furs", "zhang", "herd", Tier::luxury, 4000, 3, 0.002, "tenants");
  add("musk", "musk", "liang", "crop", Tier::luxury, 5000, 0.1, 0.0005, "tenants");
  add("camphor", "camphor", "jin", "crop", Tier::luxury, 1200, 1, 0.002, "farmers");
  add("fineWine", "aged wine", "ping", "craft", Tier::luxury, 600, 3, 0.02, "townsfolk");
  add("mirrors", "bronze mirrors", "mian", "craft", Tier::luxury, 1000, 2, 0.003, "artisans");
  add("paintings", "paintings", "fu", "craft", Tier::luxury, 20000, 0.5, 0.0002, "merchants");
  add("pearlsHome", "river pearls", "liang", "catch", Tier::luxury, 8000, 0.1, 0.0003, "tenants");
  for (auto [id, name, price] : std::initializer_list<std::tuple<const char*, const char*, double>>{
           {"pepper", "pepper", 300},
           {"incense", "frankincense", 1000},
           {"ivory", "ivory", 12000},
           {"rhinoHorn", "rhinoceros horn", 20000},
           {"sandalwood", "sandalwood", 1500},
           {"cloves", "cloves", 800},
           {"aloeswood", "aloeswood", 6000},
           {"pearls", "sea pearls", 10000}}) {
    Good& x = add(id, name, "jin", "import", Tier::luxury, price, 1, 0, "merchants");
    x.imported = true;
  }
  auto inputs = [&](std::string_view id, std::vector<std::pair<std::string, double>> in) {
    for (auto& x : g)
      if (x.id == id) x.inputs = std::move(in);
  };
  inputs("tools", {{"iron", 3}, {"charcoal", 0.5}});
  inputs("ironPots", {{"iron", 7}, {"charcoal", 1}});
  inputs("paper", {{"timber", 0.02}});
  inputs("books", {{"paper", 4}, {"ink", 0.1}});
  inputs("ink", {{"oil", 0.5}});
  inputs("wine", {{"rice", 0.03}});
  inputs("fineWine", {{"rice", 0.05}});
  inputs("vinegar", {{"sorghum", 0.01}});
  inputs("sauce", {{"beans", 0.005}, {"salt", 0.2}});
  inputs("porcelain", {{"firewood", 0.3}});
  inputs("celadon", {{"firewood", 1}});
  inputs("lacquer", {{"lacquerSap", 0.2}, {"timber", 0.01}});
  inputs("brocade", {{"silk", 1.5}, {"dyes", 0.5}});
  inputs("embroidery", {{"silk", 0.5}});
  inputs("mirrors", {{"copper", 1.5}, {"tin", 0.3}});
  inputs("silverWare", {{"charcoal", 0.2}});
  inputs("leather", {{"lime", 0.02}});
  inputs("rope", {{"hemp", 0.3}});
  inputs("carts", {{"timber", 0.5}, {"iron", 10}});
  inputs("umbrellas", {{"paper", 0.5}, {"oil", 0.3}});
  inputs("bricks", {{"firewood", 20}});
  inputs("tiles", {{"firewood", 15}});
  return g;
}

struct Circuit {
  Name name;
  int col = 0;
  int row = 0;
  bool frontier = false;
  bool coastal = false;
  bool capital = false;
};

struct Province {
  Name name;
  int circuit = 0;
  double lon = 0, lat = 0;
  double households = 0, people = 0;
  std::string staple;
  bool coastal = false;
  bool soldiers = false;
  std::vector<std::string> grains;  // grain products, staple first
  std::vector<int> goods;           // other products, indexes into the goods
};

struct Route {
  int a = 0, b = 0;
  std::string mode;
  double km = 0;
  bj::object extra;  // the row's optional keys
};

class Realm {
 public:
  explicit Realm(std::uint64_t seed) : seed_(seed), names_(seed), goods_(make_goods()) {
    for (std::size_t i = 0; i < goods_.size(); ++i) good_index_[goods_[i].id] = static_cast<int>(i);
    for (const auto& g : goods_) names_.reserve(g.id);
    for (const char* id : {"champa", "srivijaya", "dashi", "goryeo", "java", "xia", "liao", "tubo"}) names_.reserve(id);
    lay_circuits();
    lay_provinces();
    lay_products();
    lay_routes();
    lay_foreign();
  }

  sim::Result<Summary> write(const fs::path& dir);

 private:
  void lay_circuits();
  void lay_provinces();
  void lay_products();
  void lay_routes();
  void lay_foreign();
  double km_between(int a, int b) const;
  std::vector<int> nearest(int p, std::size_t n) const;
  void add_route(int a, int b, std::string mode, double km, bj::object extra = {});
  bool has_route(int a, int b) const { return linked_.count({std::min(a, b), std::max(a, b)}) > 0; }
  const Good& good(std::string_view id) const { return goods_[static_cast<std::size_t>(good_index_.at(std::string(id)))]; }
  std::vector<std::string> circuit_ids(const std::vector<int>& v) const {
    std::vector<std::string> out;
    for (int c : v) out.push_back(circuits_[static_cast<std::size_t>(c)].name.id);
    return out;
  }
  std::vector<int> provinces_of(int circuit) const {
    std::vector<int> out;
    for (int i = 0; i < kProvinces; ++i)
      if (provinces_[static_cast<std::size_t>(i)].circuit == circuit) out.push_back(i);
    return out;
  }
  const std::string& pid(int p) const { return provinces_[static_cast<std::size_t>(p)].name.id; }
  int circuit_at(int col, int row) const { return row * kCols + col; }

  bj::array province_rows();
  bj::value county_file();
  bj::object wages();
  bj::array good_rows();
  bj::array workshop_rows();
  bj::array route_rows();
  bj::object parts_classes();
  bj::object parts_categories();
  bj::object parts_grains();
  bj::object parts_population();
  bj::object parts_two_tax();
  bj::object parts_rent();
  bj::object parts_areas();
  bj::object parts_court();
  bj::object parts_sea_trade();
  bj::object parts_harvest();
  bj::object parts_diets();
  bj::object parts_frontier_stores();
  bj::object era_file();

  std::uint64_t seed_;
  Names names_;
  std::vector<Good> goods_;
  std::map<std::string, int> good_index_;
  std::vector<Circuit> circuits_;
  std::vector<Province> provinces_;
  std::vector<Route> routes_;
  std::set<std::pair<int, int>> linked_;
  std::vector<int> coast_;  // coastal provinces along the coast, north-east to south-west
  std::vector<int> ports_;  // sea-trade ports, a subset of the coast
  int capital_ = 0;
  int seat_ = 0;
  std::vector<bj::object> foreign_;
  std::vector<std::string> foreign_ids_;
  std::vector<std::string> sea_places_;
  std::map<std::string, std::vector<int>> voyages_from_;  // sea place -> its ports
  bj::object crop_calendar_;
};

void Realm::lay_circuits() {
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) {
      Circuit c;
      c.name = names_.next("路");
      c.col = col;
      c.row = row;
      c.frontier = (col == 0 && row >= 2) || (row == 3 && col <= 2);
      c.coastal = (col == kCols - 1 && row <= 2) || (row == 0 && col >= 3);
      c.capital = col == 3 && row == 2;
      circuits_.push_back(std::move(c));
    }
}

void Realm::lay_provinces() {
  Dice dice(seed_, "gen:provinces");
  // 300 provinces over 24 circuits, 9 to 16 each.
  std::vector<int> count(kCircuits, kProvinces / kCircuits);
  for (int extra = kProvinces - kCircuits * (kProvinces / kCircuits); extra > 0; --extra) ++count[static_cast<std::size_t>(dice.below(kCircuits))];
  for (int i = 0; i < 60; ++i) {
    int from = dice.below(kCircuits), to = dice.below(kCircuits);
    if (count[static_cast<std::size_t>(from)] > 9 && count[static_cast<std::size_t>(to)] < 16) {
      --count[static_cast<std::size_t>(from)];
      ++count[static_cast<std::size_t>(to)];
    }
  }
  for (int c = 0; c < kCircuits; ++c) {
    const Circuit& ci = circuits_[static_cast<std::size_t>(c)];
    for (int k = 0; k < count[static_cast<std::size_t>(c)]; ++k) {
      Province p;
      p.name = names_.next("州");
      p.circuit = c;
      p.lon = dec(kLon0 + kCellLon * (ci.col + dice.in(0.05, 0.95)), 2);
      p.lat = dec(kLat0 + kCellLat * (ci.row + dice.in(0.05, 0.95)), 2);
      double u = dice.unit();
      p.households = std::round((15000 + 185000 * u * u) / 1000) * 1000;
      if (ci.frontier) p.households = std::round(p.households * 0.5 / 1000) * 1000 + 8000;
      p.people = std::round(p.households * dice.in(4.6, 5.6) / 1000) * 1000;
      bool sea_side = (ci.col == kCols - 1 && p.lon > kLon0 + kCellLon * (kCols - 0.5)) ||
                      (ci.row == 0 && p.lat < kLat0 + kCellLat * 0.5);
      p.coastal = ci.coastal && sea_side;
      if (ci.frontier) {
        p.staple = "millet";
      } else if (ci.row <= 1) {
        p.staple = "rice";
      } else if (ci.row == 2) {
        p.staple = ci.col >= 4 && dice.chance(0.5) ? "rice" : "wheat";
      } else {
        p.staple = dice.chance(0.5) ? "wheat" : "millet";
      }
      p.grains.push_back(p.staple);
      std::vector<std::string> others = ci.row <= 1 ? std::vector<std::string>{"wheat", "beans", "barley"}
                                                    : std::vector<std::string>{"wheat", "millet", "barley", "sorghum", "beans"};
      for (int n = dice.between(1, 2); n > 0; --n) {
        const std::string& g = dice.pick(others);
        if (std::find(p.grains.begin(), p.grains.end(), g) == p.grains.end()) p.grains.push_back(g);
      }
      p.soldiers = ci.frontier || ci.capital || dice.chance(0.08);
      provinces_.push_back(std::move(p));
    }
  }
  // The capital: the largest province of the capital circuit.
  int best = -1;
  for (int i = 0; i < kProvinces; ++i) {
    const Province& p = provinces_[static_cast<std::size_t>(i)];
    if (circuits_[static_cast<std::size_t>(p.circuit)].capital &&
        (best < 0 || p.households > provinces_[static_cast<std::size_t>(best)].households))
      best = i;
  }
  capital_ = best;
  provinces_[static_cast<std::size_t>(capital_)].households = 260000;
  provinces_[static_cast<std::size_t>(capital_)].people = 1300000;
  provinces_[static_cast<std::size_t>(capital_)].soldiers = true;

  // The coast, from the north-east down the eastern edge and then west along the south.
  for (int i = 0; i < kProvinces; ++i)
    if (provinces_[static_cast<std::size_t>(i)].coastal) coast_.push_back(i);
  auto along = [&](int i) {
    const Province& p = provinces_[static_cast<std::size_t>(i)];
    const Circuit& c = circuits_[static_cast<std::size_t>(p.circuit)];
    if (c.col == kCols - 1) return 40.0 - p.lat;
    return 40.0 + (kLon0 + kCellLon * kCols - p.lon);
  };
  std::stable_sort(coast_.begin(), coast_.end(), [&](int a, int b) { return along(a) < along(b); });
  seat_ = coast_.empty() ? capital_ : coast_[coast_.size() / 3];
}

void Realm::lay_products() {
  Dice dice(seed_, "gen:products");
  std::vector<int> made;  // goods a province can make
  for (std::size_t g = 0; g < goods_.size(); ++g)
    if (goods_[g].tier != Tier::grain && !goods_[g].imported) made.push_back(static_cast<int>(g));
  for (auto& p : provinces_) {
    for (int n = dice.between(4, 7); n > 0; --n) {
      int g = dice.pick(made);
      if (std::find(p.goods.begin(), p.goods.end(), g) == p.goods.end()) p.goods.push_back(g);
    }
  }
  // Every good that is made at all has at least three makers.
  for (int g : made) {
    int makers = 0;
    for (const auto& p : provinces_) makers += std::count(p.goods.begin(), p.goods.end(), g) > 0;
    while (makers < 3) {
      auto& p = provinces_[static_cast<std::size_t>(dice.below(kProvinces))];
      if (std::find(p.goods.begin(), p.goods.end(), g) == p.goods.end()) {
        p.goods.push_back(g);
        ++makers;
      }
    }
  }
}

double Realm::km_between(int a, int b) const {
  const Province& p = provinces_[static_cast<std::size_t>(a)];
  const Province& q = provinces_[static_cast<std::size_t>(b)];
  double dx = (p.lon - q.lon) * kKmLon, dy = (p.lat - q.lat) * kKmLat;
  return std::sqrt(dx * dx + dy * dy);
}

std::vector<int> Realm::nearest(int p, std::size_t n) const {
  std::vector<std::pair<double, int>> d;
  for (int q = 0; q < kProvinces; ++q)
    if (q != p) d.emplace_back(km_between(p, q), q);
  std::sort(d.begin(), d.end());
  std::vector<int> out;
  for (std::size_t i = 0; i < n && i < d.size(); ++i) out.push_back(d[i].second);
  return out;
}

void Realm::add_route(int a, int b, std::string mode, double km, bj::object extra) {
  linked_.insert({std::min(a, b), std::max(a, b)});
  routes_.push_back({a, b, std::move(mode), dec(std::max(km, 5.0), 0), std::move(extra)});
}

void Realm::lay_routes() {
  Dice dice(seed_, "gen:routes");
  auto road = [&](int a, int b) {
    const Circuit& ca = circuits_[static_cast<std::size_t>(provinces_[static_cast<std::size_t>(a)].circuit)];
    const Circuit& cb = circuits_[static_cast<std::size_t>(provinces_[static_cast<std::size_t>(b)].circuit)];
    bj::object extra;
    bool hills = ca.col == 0 || cb.col == 0 || ca.frontier || cb.frontier;
    double rugged = dec(hills ? dice.in(0.4, 0.95) : dice.in(0, 0.4), 2);
    if (rugged > 0) extra["ruggedness"] = rugged;
    if (hills && rugged > 0.75) extra["terrain"] = "mountain";
    if (dice.chance(0.02)) extra["days"] = num(dec(km_between(a, b) * 1.3 / 30 + dice.in(1, 4), 0));
    add_route(a, b, "road", km_between(a, b) * dice.in(1.15, 1.45), std::move(extra));
  };
  // A spanning tree first, so that every province is reached by land.
  for (int p = 1; p < kProvinces; ++p) {
    int best = 0;
    for (int q = 1; q < p; ++q)
      if (km_between(p, q) < km_between(p, best)) best = q;
    road(p, best);
  }
  // Then the nearest neighbours, then random near pairs up to the target.
  for (int p = 0; p < kProvinces; ++p)
    for (int q : nearest(p, 6))
      if (!has_route(p, q)) road(p, q);
  std::vector<std::vector<int>> near(kProvinces);
  for (int p = 0; p < kProvinces; ++p) near[static_cast<std::size_t>(p)] = nearest(p, 24);
  while (routes_.size() < kLandRoutes) {
    int p = dice.below(kProvinces);
    int q = dice.pick(near[static_cast<std::size_t>(p)]);
    if (!has_route(p, q)) road(p, q);
  }

  // Rivers flow from the west to the east, each down toward its eastern end.
  const std::array<std::pair<const char*, double>, 4> rivers = {{{"jiang", 29.5}, {"he", 35.0}, {"huai", 32.8}, {"han", 31.5}}};
  for (const auto& [water, lat] : rivers) {
    int at = -1;
    for (int p = 0; p < kProvinces; ++p) {
      const Province& pr = provinces_[static_cast<std::size_t>(p)];
      if (std::fabs(pr.lat - lat) < 1.6 && (at < 0 || pr.lon < provinces_[static_cast<std::size_t>(at)].lon)) at = p;
    }
    int step = 0;
    while (at >= 0) {
      int next = -1;
      const Province& here = provinces_[static_cast<std::size_t>(at)];
      for (int q = 0; q < kProvinces; ++q) {
        const Province& pr = provinces_[static_cast<std::size_t>(q)];
        if (pr.lon > here.lon + 0.3 && std::fabs(pr.lat - lat) < 1.6 &&
            (next < 0 || km_between(at, q) < km_between(at, next)))
          next = q;
      }
      if (next < 0) break;
      bj::object extra;
      extra["water"] = (std::string_view(water) == "jiang" && step < 2) ? "gorge" : water;
      extra["down"] = pid(next);
      if (step < 2 && std::string_view(water) == "jiang") extra["ruggedness"] = 0.6;
      add_route(at, next, "river", km_between(at, next) * 1.4, std::move(extra));
      at = next;
      ++step;
    }
  }

  // Two canals run north from the rice country to the capital: one with locks and a
  // downstream end, one level.
  for (int canal = 0; canal < 2; ++canal) {
    int at = -1;
    for (int p : coast_)
      if (provinces_[static_cast<std::size_t>(p)].lat < kLat0 + kCellLat * 2 && (canal == 0 ? p % 2 == 0 : p % 2 == 1)) {
        at = p;
        break;
      }
    if (at < 0) continue;
    for (int guard = 0; guard < 40 && at != capital_; ++guard) {
      // The next stop: the province nearest the capital among the five nearest here.
      int next = -1;
      for (int q : nearest(at, 5))
        if (next < 0 || km_between(q, capital_) < km_between(next, capital_)) next = q;
      if (next < 0 || km_between(next, capital_) >= km_between(at, capital_)) break;
      bj::object extra;
      extra["water"] = canal == 0 ? "bian" : "canal";
      extra["locks"] = dice.between(1, 6);
      if (canal == 0) extra["down"] = pid(at);
      add_route(at, next, "canal", km_between(at, next) * 1.2, std::move(extra));
      at = next;
    }
  }

  // The coast: each port to the next, and every third to the one after.
  for (std::size_t i = 0; i + 1 < coast_.size(); ++i) {
    add_route(coast_[i], coast_[i + 1], "sea", km_between(coast_[i], coast_[i + 1]) * 1.25);
    if (i % 3 == 0 && i + 2 < coast_.size())
      add_route(coast_[i], coast_[i + 2], "sea", km_between(coast_[i], coast_[i + 2]) * 1.2);
  }
  // Four trading ports, spread along the coast.
  for (std::size_t k = 0; k < 4 && !coast_.empty(); ++k) {
    int p = coast_[(k * coast_.size()) / 4];
    if (std::find(ports_.begin(), ports_.end(), p) == ports_.end()) ports_.push_back(p);
  }
}

void Realm::lay_foreign() {
  Dice dice(seed_, "gen:foreign");
  struct Place {
    const char* id;
    const char* zh;
    const char* en;
    bool sea;
    double lon, lat;
    std::vector<std::string> sells, buys;
  };
  const std::vector<Place> places = {
      {"champa", "占城", "Champa", true, 108.9, 13.8, {"pepper", "aloeswood", "ivory"}, {"silk", "porcelain", "copper"}},
      {"srivijaya", "三佛齐", "Srivijaya", true, 104.7, -3.0, {"pepper", "cloves", "sandalwood"}, {"silk", "porcelain", "celadon"}},
      {"dashi", "大食", "the Arabs", true, 55.0, 24.0, {"incense", "pearls", "rhinoHorn"}, {"silk", "brocade", "porcelain"}},
      {"goryeo", "高丽", "Goryeo", true, 126.9, 37.5, {"furs", "paper", "horses"}, {"tea", "books", "silk"}},
      {"java", "阇婆", "Java", true, 110.4, -7.0, {"pepper", "sandalwood", "cloves"}, {"copper", "porcelain", "iron"}},
      {"xia", "西夏", "Xia", false, 106.2, 38.5, {"salt", "horses", "felt"}, {"tea", "silk", "ironPots"}},
      {"liao", "辽", "Liao", false, 116.4, 41.0, {"horses", "furs", "cattle"}, {"tea", "silk", "copper"}},
      {"tubo", "吐蕃", "Tubo", false, 99.0, 33.0, {"horses", "musk", "felt"}, {"tea", "salt", "silk"}},
  };
  std::vector<int> frontier;
  for (int p = 0; p < kProvinces; ++p)
    if (circuits_[static_cast<std::size_t>(provinces_[static_cast<std::size_t>(p)].circuit)].frontier) frontier.push_back(p);
  for (const auto& pl : places) {
    bj::object f;
    f["id"] = pl.id;
    f["name"] = txt(pl.zh, pl.en);
    f["access"] = pl.sea ? "voyage" : "border";
    bj::object marker;
    marker["lon"] = pl.lon;
    marker["lat"] = pl.lat;
    f["marker"] = std::move(marker);
    if (pl.sea) {
      // The first port sails everywhere; the others to some places, with their own windows.
      std::vector<int> from = {ports_[0]};
      for (std::size_t k = 1; k < ports_.size(); ++k)
        if (dice.chance(0.5)) from.push_back(ports_[k]);
      bj::array voyages;
      for (int port : from) {
        const Province& from_p = provinces_[static_cast<std::size_t>(port)];
        double dx = (from_p.lon - pl.lon) * kKmLon, dy = (from_p.lat - pl.lat) * kKmLat;
        double km = std::round(std::sqrt(dx * dx + dy * dy) * 1.3 / 100) * 100;
        bj::object v;
        v["port"] = pid(port);
        v["days"] = num(dec(km / 80 + dice.in(0, 5), 0));
        v["km"] = num(km);
        if (port != ports_[0] && dice.chance(0.5)) {
          v["outbound"] = pair(300, 350);
          v["inbound"] = bj::array{pair(110, 150), pair(160, 175)};
        }
        voyages.push_back(std::move(v));
      }
      f["voyages"] = std::move(voyages);
      voyages_from_[pl.id] = from;
      sea_places_.push_back(pl.id);
    } else {
      bj::array border;
      std::vector<int> near = frontier;
      std::stable_sort(near.begin(), near.end(), [&](int a, int b) {
        auto d = [&](int p) {
          double dx = provinces_[static_cast<std::size_t>(p)].lon - pl.lon, dy = provinces_[static_cast<std::size_t>(p)].lat - pl.lat;
          return dx * dx + dy * dy;
        };
        return d(a) < d(b);
      });
      for (std::size_t k = 0; k < 3 && k < near.size(); ++k) border.emplace_back(pid(near[k]));
      f["places"] = std::move(border);
    }
    f["startCash"] = dice.between(20, 80) * 100000;
    auto trade = [&](const std::vector<std::string>& ids, double base) {
      bj::array a;
      for (const auto& id : ids) {
        if (!good_index_.count(id)) continue;
        bj::object e;
        e["good"] = id;
        e["perDay"] = num(dec(base * dice.in(0.5, 2.0) / std::max(1.0, good(id).price / 300), 1));
        a.push_back(std::move(e));
      }
      return a;
    };
    f["sells"] = trade(pl.sells, 40);
    f["buys"] = trade(pl.buys, 30);
    foreign_ids_.push_back(pl.id);
    foreign_.push_back(std::move(f));
  }
}

// ---- built files -----------------------------------------------------------------------

bj::array Realm::province_rows() {
  Dice dice(seed_, "gen:province rows");
  // Product weights: up to three famous makers of each good share part of its output.
  std::map<std::pair<int, int>, double> weight;
  for (std::size_t g = 0; g < goods_.size(); ++g) {
    std::vector<int> makers;
    for (int p = 0; p < kProvinces; ++p) {
      const auto& gs = provinces_[static_cast<std::size_t>(p)].goods;
      if (std::find(gs.begin(), gs.end(), static_cast<int>(g)) != gs.end()) makers.push_back(p);
    }
    dice.shuffle(makers);
    for (std::size_t k = 0; k < 3 && k + 2 < makers.size(); ++k) weight[{makers[k], static_cast<int>(g)}] = dec(dice.in(0.02, 0.12), 3);
  }
  const auto& cls = classes();
  bj::array rows;
  for (int i = 0; i < kProvinces; ++i) {
    const Province& p = provinces_[static_cast<std::size_t>(i)];
    const Circuit& c = circuits_[static_cast<std::size_t>(p.circuit)];
    bj::object r;
    r["id"] = p.name.id;
    r["name"] = p.name.en;
    r["circuit"] = c.name.id;
    r["lon"] = p.lon;
    r["lat"] = p.lat;
    r["households"] = num(p.households);
    r["people"] = num(p.people);
    if (!dice.chance(0.1)) r["registered"] = num(std::round(p.people * dice.in(0.85, 0.98) / 100) * 100);

    // Soldiers and their share of the people: the men and households of a garrison are
    // about the soldiers' class of the province, so that pay and rations come out near
    // the class's own grain per head.
    double soldier_share = 0;
    if (p.soldiers) {
      soldier_share = dec(c.frontier ? dice.in(0.2, 0.38) : i == capital_ ? 0.22 : dice.in(0.08, 0.2), 3);
      double men = p.people * soldier_share / 5;
      bj::object s;
      double jinjun = std::round(men * 0.55 / 100) * 100;
      s["jinjun"] = num(jinjun);
      s["xiangjun"] = num(std::round(men * 0.3 / 100) * 100);
      if (c.frontier) {
        s["people"] = num(std::round(jinjun * 4.6 / 100) * 100);
      } else {
        s["rotated"] = num(std::round(men * 0.1 / 100) * 100);
      }
      if (dice.chance(0.5)) s["away"] = num(std::round(men * 0.05 * 4 / 100) * 100);
      r["soldiers"] = std::move(s);
    }
    r["areaKm2"] = num(std::round(dice.in(2500, 18000) / 100) * 100);
    r["staple"] = p.staple;
    if (p.coastal) r["coastKm"] = num(std::round(dice.in(40, 300)));

    bj::array products;
    for (const auto& g : p.grains) {
      bj::object pr;
      pr["good"] = g;
      pr["kind"] = "grain";
      products.push_back(std::move(pr));
    }
    for (int g : p.goods) {
      const Good& good = goods_[static_cast<std::size_t>(g)];
      if (dice.chance(0.1)) {
        // Now and then a row in the array form.
        bj::array pr{bj::value(good.id), bj::value(good.kind), bj::value("")};
        if (auto it = weight.find({i, g}); it != weight.end()) pr.push_back(it->second);
        products.push_back(std::move(pr));
        continue;
      }
      bj::object pr;
      pr["good"] = good.id;
      pr["kind"] = good.kind;
      if (auto it = weight.find({i, g}); it != weight.end()) {
        pr["weight"] = it->second;
        pr["source"] = "the famous makers' returns";
      }
      products.push_back(std::move(pr));
    }
    r["products"] = std::move(products);

    bool has_grain = !dice.chance(0.1);
    if (!has_grain) r["grainYield"] = dec(dice.in(0.6, 1.2), 2);
    if (has_grain) {
      static const std::map<std::string, std::pair<double, double>> yields = {
          {"rice", {1.6, 2.3}}, {"wheat", {0.8, 1.2}}, {"millet", {0.7, 1.0}},
          {"barley", {0.8, 1.1}}, {"sorghum", {0.8, 1.1}}, {"beans", {0.6, 0.9}}};
      bj::object grain, y, rep;
      grain["land"] = dec(dice.in(1.5, 6), 1);
      for (const auto& g : p.grains) {
        auto [lo, hi] = yields.at(g);
        double v = dec(dice.in(lo, hi), 2);
        y[g] = v;
        if (!dice.chance(0.1)) rep[g] = dec(v * dice.in(0.85, 0.98), 2);
      }
      grain["yields"] = std::move(y);
      grain["reported"] = std::move(rep);
      grain["basis"] = "mu per head";
      if (p.staple == "rice" && std::find(p.grains.begin(), p.grains.end(), "wheat") != p.grains.end() &&
          dice.chance(0.6)) {
        double paddy = dec(dice.in(0.5, 0.85), 2);
        bj::object systems;
        systems["dry"] = dec(1 - paddy, 2);
        systems["paddy"] = paddy;
        grain["systems"] = std::move(systems);
        grain["paddyWheat"] = dec(dice.in(0.3, 0.7), 2);
      }
      r["grain"] = std::move(grain);
    }
    if (dice.chance(0.3)) r["tenancy"] = dec(dice.in(0.2, 0.5), 2);
    if (dice.chance(0.4)) {
      bj::object rent;
      rent["rate"] = dec(dice.in(0.4, 0.55), 2);
      if (dice.chance(0.25)) rent["form"] = "fixed";
      if (dice.chance(0.25)) rent["food"] = "landlord";
      r["rent"] = std::move(rent);
    }
    if (p.soldiers || dice.chance(0.15)) {
      // The era's shares, moved about a little, the soldiers' set; summing to one.
      std::vector<double> share;
      double rest = 0;
      for (const auto& k : cls) {
        double s = k.id == "soldiers" ? 0 : k.share * dice.in(0.7, 1.3);
        share.push_back(s);
        rest += s;
      }
      double soldiers = p.soldiers ? soldier_share : dec(dice.in(0.01, 0.05), 3);
      bj::object shares;
      double sum = 0;
      for (std::size_t k = 1; k < cls.size(); ++k) {
        double s = cls[k].id == "soldiers" ? soldiers : dec(share[k] / rest * (1 - soldiers), 4);
        share[k] = s;
        sum += s;
      }
      share[0] = dec(1 - sum, 4);
      for (std::size_t k = 0; k < cls.size(); ++k) shares[cls[k].id] = share[k];
      r["classShares"] = std::move(shares);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

bj::value Realm::county_file() {
  Dice dice(seed_, "gen:counties");
  const auto& cls = classes();
  std::vector<int> count(kProvinces, 0);
  for (int i = 0; i < kProvinces; ++i) count[static_cast<std::size_t>(i)] = dice.chance(0.08) ? 0 : dice.between(1, 7);
  int total = 0;
  for (int n : count) total += n;
  while (total != kCounties) {
    int& n = count[static_cast<std::size_t>(dice.below(kProvinces))];
    if (total < kCounties && n < 8) {
      ++n;
      ++total;
    } else if (total > kCounties && n > 1) {
      --n;
      --total;
    }
  }
  static const std::vector<std::string> waterways = {"jiang", "he", "canal", "huai", "other"};
  bj::array rows;
  for (int i = 0; i < kProvinces; ++i) {
    int n = count[static_cast<std::size_t>(i)];
    if (n == 0 && dice.chance(0.5)) continue;  // no row at all: the seat holds everyone
    // Raw weights per part and class; the seat holds most of the town and the officials.
    std::vector<std::vector<double>> w(static_cast<std::size_t>(n + 1), std::vector<double>(cls.size()));
    for (int k = 0; k <= n; ++k)
      for (std::size_t c = 0; c < cls.size(); ++c) {
        bool town = cls[c].roles[0] != "producer" && cls[c].id != "landlords";
        w[static_cast<std::size_t>(k)][c] = k == 0 ? (town ? dice.in(2, 4) * n : dice.in(0.5, 1.5)) : dice.in(0.5, 1.5);
      }
    std::vector<std::vector<double>> parts = w;
    for (std::size_t c = 0; c < cls.size(); ++c) {
      double sum = 0;
      for (int k = 0; k <= n; ++k) sum += w[static_cast<std::size_t>(k)][c];
      double counties = 0;
      for (int k = 1; k <= n; ++k) {
        parts[static_cast<std::size_t>(k)][c] = dec(w[static_cast<std::size_t>(k)][c] / sum, 4);
        counties += parts[static_cast<std::size_t>(k)][c];
      }
      parts[0][c] = dec(1 - counties, 4);
    }
    auto part_obj = [&](int k) {
      bj::object o;
      for (std::size_t c = 0; c < cls.size(); ++c) o[cls[c].id] = parts[static_cast<std::size_t>(k)][c];
      return o;
    };
    bj::object row;
    row["province"] = pid(i);
    bj::object seat;
    seat["parts"] = part_obj(0);
    row["seat"] = std::move(seat);
    bj::array counties;
    bool hills = circuits_[static_cast<std::size_t>(provinces_[static_cast<std::size_t>(i)].circuit)].col == 0;
    for (int k = 1; k <= n; ++k) {
      Name name = names_.next("县");
      bj::object cty;
      cty["id"] = name.id;
      cty["name"] = name.en;
      double roll = dice.unit();
      if (roll < 0.9) {
        double kind = dice.unit();
        if (kind < (hills ? 0.4 : 0.1)) {
          cty["road"] = "mountain";
        } else if (kind < 0.7) {
          cty["road"] = "cart";
        } else {
          cty["road"] = "water";
          if (dice.chance(0.3)) cty["canal"] = true;
          if (dice.chance(0.1)) cty["levelCanal"] = true;
          if (dice.chance(0.7)) cty["down"] = dice.chance(0.5) ? "seat" : "county";
          if (dice.chance(0.8)) cty["waterway"] = dice.pick(waterways);
        }
        cty["km"] = num(std::round(dice.in(12, 90)));
      } else if (roll < 0.95) {
        cty["road"] = "cart";  // a road without a length: no road at all
        cty["km"] = nullptr;
      }
      cty["parts"] = part_obj(k);
      counties.push_back(std::move(cty));
    }
    row["counties"] = std::move(counties);
    rows.push_back(std::move(row));
  }
  bj::object inner;
  inner["provinces"] = std::move(rows);
  bj::object file;
  file["counties"] = std::move(inner);
  return file;
}

bj::object Realm::wages() {
  Dice dice(seed_, "gen:wages");
  bj::object w;
  for (int i = 0; i < kProvinces; ++i) w[pid(i)] = num(std::round(dice.in(60, 130)));
  return w;
}

bj::array Realm::good_rows() {
  Dice dice(seed_, "gen:good rows");
  bj::array rows;
  for (const auto& g : goods_) {
    bj::object r;
    r["id"] = g.id;
    r["name"] = g.name;
    r["unit"] = g.unit;
    r["basePrice"] = num(g.price);
    r["weightJin"] = num(g.jin);
    static const char* tiers[] = {"grain", "metal", "necessity", "middle", "luxury"};
    r["category"] = tiers[static_cast<int>(g.tier)];
    if (g.tier == Tier::grain) {
      r["judgedLot"] = true;
      r["priceStatus"] = "market";
      r["source"] = "granary purchase prices";
    }
    if (dice.chance(0.1)) r["unitBasisRow"] = nullptr;
    if (dice.chance(0.1)) {
      r["unitBasisRow"] = "tax rolls";
      r["unitBasisPrice"] = num(std::round(g.price * 0.9));
    }
    if (dice.chance(0.15)) r["estimated"] = true;
    r["normOut"] = num(g.norm_out);
    r["producer"] = g.producer;
    if (g.imported) r["madeIn"] = "abroad";
    if (dice.chance(0.2)) r["normSource"] = "yearly returns";
    if (!g.inputs.empty()) {
      bj::array in;
      for (const auto& [id, per] : g.inputs) {
        bj::object e;
        e["good"] = id;
        e["perUnit"] = num(per);
        in.push_back(std::move(e));
      }
      r["inputs"] = std::move(in);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

bj::array Realm::workshop_rows() {
  Dice dice(seed_, "gen:workshops");
  bj::array rows;
  for (const auto& g : goods_) {
    if (g.inputs.empty()) continue;
    bj::object r;
    r["id"] = g.id + "Shop";
    bj::array in;
    for (const auto& [id, per] : g.inputs) {
      bj::object e;
      e["good"] = id;
      e["perUnit"] = num(per);
      in.push_back(std::move(e));
    }
    r["inputs"] = std::move(in);
    r["output"] = g.id;
    r["throughput"] = num(std::round(dice.in(100, 5000)));
    r["workers"] = num(static_cast<double>(dice.between(3, 30)));
    r["source"] = "guild registers";
    rows.push_back(std::move(r));
  }
  return rows;
}

bj::array Realm::route_rows() {
  bj::array rows;
  for (const auto& r : routes_) {
    bj::object o;
    o["a"] = pid(r.a);
    o["b"] = pid(r.b);
    o["mode"] = r.mode;
    o["km"] = num(r.km);
    for (const auto& kv : r.extra) o[kv.key()] = kv.value();
    rows.push_back(std::move(o));
  }
  return rows;
}

// ---- parts -----------------------------------------------------------------------------

bj::object Realm::parts_classes() {
  bj::array a;
  for (const auto& c : classes()) {
    bj::object o;
    o["id"] = c.id;
    if (c.roles.size() == 1)
      o["role"] = c.roles[0];
    else
      o["role"] = strings(c.roles);
    o["name"] = txt(c.zh, c.id);
    o["share"] = c.share;
    o["grainPerHead"] = num(c.grain_per_head);
    if (c.outside_register) o["outsideRegister"] = true;
    o["source"] = "household registers";
    a.push_back(std::move(o));
  }
  bj::object part;
  part["classes"] = std::move(a);
  return part;
}

bj::object Realm::parts_categories() {
  std::vector<std::string> by_tier[5];
  for (const auto& g : goods_) by_tier[static_cast<int>(g.tier)].push_back(g.id);
  bj::array cats;
  {
    bj::object c;
    c["id"] = "grain";
    c["customary"] = strings(by_tier[0]);
    c["tier"] = 1;
    c["perHead"] = 3.6;
    c["perHeadElasticity"] = 0.1;
    bj::object by;
    for (const auto& k : classes()) by[k.id] = k.grain_per_head;
    c["byClass"] = std::move(by);
    c["byClassSource"] = "rations and household surveys";
    cats.push_back(std::move(c));
  }
  {
    bj::object c;
    c["id"] = "necessity";
    c["customary"] = strings(by_tier[2]);
    c["tier"] = 2;
    c["rung"] = 1;
    c["perHeadElasticity"] = 0.3;
    cats.push_back(std::move(c));
  }
  {
    bj::object c;
    c["id"] = "middle";
    c["customary"] = strings(by_tier[3]);
    c["tier"] = 3;
    c["rung"] = 2;
    bj::object above;
    above["from"] = 0.5;
    above["rung"] = 3;
    c["above"] = bj::array{std::move(above), pair(1.5, 4)};
    c["fineRung"] = 2.5;
    c["surplus"] = true;
    c["surplusSource"] = "what households keep back in a good year";
    cats.push_back(std::move(c));
  }
  {
    bj::object c;
    c["id"] = "luxury";
    c["customary"] = strings(by_tier[4]);
    c["tier"] = 4;
    c["rung"] = 4;
    bj::array placed;
    std::vector<std::string> at;
    for (int p : ports_) at.push_back(pid(p));
    at.push_back(pid(capital_));
    for (const auto& g : goods_) {
      if (!g.imported) continue;
      bj::object pl;
      pl["good"] = g.id;
      pl["provinces"] = strings(at);
      pl["source"] = "sold where the ships land and at the capital";
      placed.push_back(std::move(pl));
    }
    bj::object silk;
    silk["good"] = "silk";
    silk["makers"] = true;
    placed.push_back(std::move(silk));
    c["placed"] = std::move(placed);
    c["source"] = "the goods of the well-off";
    cats.push_back(std::move(c));
  }
  bj::object part;
  part["categories"] = std::move(cats);
  return part;
}

bj::object Realm::parts_grains() {
  std::vector<int> south, middle, north;
  for (int c = 0; c < kCircuits; ++c) {
    int row = circuits_[static_cast<std::size_t>(c)].row;
    (row == 0 ? south : row == 1 ? middle : north).push_back(c);
  }
  std::vector<int> mid_rows;  // the third row, where rice is grown beside wheat
  for (int c = 0; c < kCols; ++c) mid_rows.push_back(circuit_at(c, 2));
  bj::array grains;
  {
    bj::object g;
    g["good"] = "rice";
    g["harvest"] = pair(258, 300);
    bj::object cal, windows, def;
    windows["early"] = pair(200, 230);
    windows["late"] = pair(270, 305);
    def["late"] = 1;
    cal["windows"] = std::move(windows);
    cal["default"] = std::move(def);
    bj::array rows;
    auto row = [&](const char* key, bj::array list, double early, double late, const char* staple = nullptr) {
      bj::object r;
      r[key] = std::move(list);
      if (staple) r["staple"] = staple;
      bj::object sh;
      sh["early"] = early;
      sh["late"] = late;
      r["shares"] = std::move(sh);
      rows.push_back(std::move(r));
    };
    row("circuits", strings(circuit_ids(south)), 0.5, 0.5);
    row("circuits", strings(circuit_ids(middle)), 0.3, 0.7);
    row("circuits", strings(circuit_ids(mid_rows)), 0, 1, "rice");
    row("provinces", strings({pid(coast_.front()), pid(coast_.back()), pid(seat_)}), 0.6, 0.4);
    cal["rows"] = std::move(rows);
    g["calendar"] = std::move(cal);
    grains.push_back(std::move(g));
  }
  {
    bj::object g;
    g["good"] = "wheat";
    g["harvest"] = pair(145, 170);
    bj::object cal, windows, def;
    windows["summer"] = pair(145, 170);
    windows["autumn"] = pair(230, 250);
    def["summer"] = 1;
    cal["windows"] = std::move(windows);
    cal["default"] = std::move(def);
    bj::object one, one_sh, staple, staple_sh;
    one["oneCrop"] = true;
    one_sh["summer"] = 0.3;
    one_sh["autumn"] = 0.7;
    one["shares"] = std::move(one_sh);
    staple["staple"] = "millet";
    staple_sh["summer"] = 0.6;
    staple_sh["autumn"] = 0.4;
    staple["shares"] = std::move(staple_sh);
    cal["rows"] = bj::array{std::move(one), std::move(staple)};
    g["calendar"] = std::move(cal);
    grains.push_back(std::move(g));
  }
  grains.push_back(bj::array{bj::value("millet"), pair(240, 270), nullptr});
  for (auto [id, from, to] : std::initializer_list<std::tuple<const char*, double, double>>{
           {"barley", 130, 155}, {"sorghum", 250, 280}, {"beans", 260, 290}}) {
    bj::object g;
    g["good"] = id;
    g["harvest"] = pair(from, to);
    grains.push_back(std::move(g));
  }
  bj::object crops;
  for (auto [id, from, to] : std::initializer_list<std::tuple<const char*, double, double>>{
           {"tea", 80, 130}, {"fineTea", 70, 100}, {"silk", 120, 160}, {"hemp", 200, 240}, {"ramie", 180, 220},
           {"sugar", 300, 340}, {"indigo", 190, 230}, {"cottonCloth", 250, 290}, {"honey", 150, 200}}) {
    crops[id] = pair(from, to);
  }
  bj::object part;
  part["grains"] = std::move(grains);
  crop_calendar_["cropCalendar"] = std::move(crops);
  return part;
}

bj::object Realm::parts_population() {
  double households = 0, people = 0;
  for (const auto& p : provinces_) {
    households += p.households;
    people += p.people;
  }
  std::vector<int> frontier;
  for (int p = 0; p < kProvinces; ++p)
    if (circuits_[static_cast<std::size_t>(provinces_[static_cast<std::size_t>(p)].circuit)].frontier) frontier.push_back(p);

  bj::object part;
  bj::object pop;
  pop["registers"] = bj::array{
      [&] {
        bj::object r;
        r["year"] = 1080;
        r["households"] = num(std::round(households * 0.96 / 1000) * 1000);
        return r;
      }(),
      pair(1090, std::round(households * 1.04 / 1000) * 1000), pair(1100, std::round(households * 1.1 / 1000) * 1000)};

  bj::object placement;
  placement["manRation"] = 2.5;
  placement["xiangjunDependants"] = 1.5;
  placement["family"] = 5;
  bj::object monthly;
  monthly["jinjun"] = 2.5;
  monthly["xiangjun"] = 1.5;
  placement["monthlyRation"] = std::move(monthly);
  bj::object shaanxi, jiuliang;
  jiuliang["atBorder"] = 0.5;
  shaanxi["jiuliang"] = std::move(jiuliang);
  bj::array routes;
  // Three supply roads along the frontier, each with its stations.
  for (std::size_t r = 0; r < 3 && r * 4 < frontier.size(); ++r) {
    bj::object route, stations;
    route["id"] = fmt::format("frontierRoad{}", r + 1);
    for (std::size_t k = r * 4; k < frontier.size() && k < r * 4 + 4; ++k)
      stations[pid(frontier[k])] = dec(0.25 * static_cast<double>(k - r * 4 + 1), 2);
    route["stations"] = std::move(stations);
    routes.push_back(std::move(route));
  }
  bj::object own;
  own["route"] = "frontierRoad1";
  shaanxi["routeOwn"] = std::move(own);
  shaanxi["routes"] = std::move(routes);
  placement["shaanxi"] = std::move(shaanxi);
  pop["placement"] = std::move(placement);

  bj::object harvest;
  // Enough for the realm's grain per head once seed, feed and storage are taken.
  harvest["total"] = num(std::round(people * 4.3 / 100000) * 100000);
  harvest["distribute"] = "land";
  auto group = [](const char* staple, std::optional<double> share, std::vector<std::pair<const char*, double>> mix) {
    bj::object g;
    g["staple"] = staple;
    if (share) g["share"] = *share;
    bj::object goods;
    for (auto [id, v] : mix) goods[id] = v;
    g["goods"] = std::move(goods);
    return g;
  };
  harvest["groups"] = bj::array{group("rice", 0.5, {{"rice", 0.85}, {"wheat", 0.1}, {"beans", 0.05}}),
                                group("wheat", 0.3, {{"wheat", 0.7}, {"millet", 0.15}, {"barley", 0.15}}),
                                group("millet", std::nullopt, {{"millet", 0.6}, {"sorghum", 0.25}, {"wheat", 0.15}})};
  bj::object seed, feed, storage;
  for (auto [id, v] : std::initializer_list<std::pair<const char*, double>>{
           {"rice", 0.06}, {"wheat", 0.1}, {"millet", 0.08}, {"barley", 0.1}, {"sorghum", 0.08}, {"beans", 0.07}})
    seed[id] = v;
  feed["millet"] = 0.05;
  feed["barley"] = 0.1;
  feed["sorghum"] = 0.05;
  storage["share"] = 0.1;
  harvest["seed"] = std::move(seed);
  harvest["feed"] = std::move(feed);
  harvest["storage"] = std::move(storage);
  bj::object tenancy, by_circuit, winter;
  tenancy["rate"] = 0.5;
  for (int c = 0; c < kCircuits; c += 3) by_circuit[circuits_[static_cast<std::size_t>(c)].name.id] = dec(0.25 + 0.01 * c, 2);
  tenancy["circuits"] = std::move(by_circuit);
  tenancy["default"] = 0.35;
  winter["staple"] = "wheat";
  winter["rate"] = 0.3;
  tenancy["winterCrop"] = std::move(winter);
  harvest["tenancy"] = std::move(tenancy);
  bj::object grain, one_crop;
  grain["harvest"] = std::move(harvest);
  std::vector<std::string> one;
  for (int p : frontier) one.push_back(pid(p));
  one_crop["provinces"] = strings(one);
  grain["oneCrop"] = std::move(one_crop);
  pop["grain"] = std::move(grain);
  part["population"] = std::move(pop);
  return part;
}

bj::object Realm::parts_two_tax() {
  double people = 0;
  for (const auto& p : provinces_) people += p.people;
  bj::object t, grain;
  // About a twelfth of the harvest, a third of it at the summer term.
  grain["summer"] = num(std::round(people * 0.12 / 10000) * 10000);
  grain["autumn"] = num(std::round(people * 0.24 / 10000) * 10000);
  t["grain"] = std::move(grain);
  bj::array by;
  for (int row = 0; row < kRows; ++row)
    for (int half = 0; half < 2; ++half) {
      std::vector<int> cs;
      for (int col = half * 3; col < half * 3 + 3; ++col) cs.push_back(circuit_at(col, row));
      bj::object g;
      g["circuits"] = strings(circuit_ids(cs));
      g["summer"] = row >= 2 ? 2 : 1;
      g["autumn"] = row <= 1 ? 3 : 2;
      by.push_back(std::move(g));
    }
  t["byCircuit"] = std::move(by);
  std::vector<int> frontier;
  for (int c = 0; c < kCircuits; ++c)
    if (circuits_[static_cast<std::size_t>(c)].frontier) frontier.push_back(c);
  std::vector<std::string> exempt;
  for (int p : provinces_of(frontier[0])) exempt.push_back(pid(p));
  exempt.resize(std::min<std::size_t>(exempt.size(), 2));
  bj::object levy1, levy2;
  levy1["id"] = "frontierGrain";
  levy1["circuits"] = strings(circuit_ids(frontier));
  levy1["exempt"] = strings(exempt);
  levy1["grain"] = num(std::round(people * 0.01 / 1000) * 1000);
  levy2["id"] = "capitalGrain";
  levy2["circuits"] = strings(circuit_ids({circuit_at(3, 2), circuit_at(2, 2)}));
  levy2["grain"] = num(std::round(people * 0.005 / 1000) * 1000);
  t["levies"] = bj::array{std::move(levy1), std::move(levy2)};
  bj::object part;
  part["twoTax"] = std::move(t);
  return part;
}

bj::object Realm::parts_rent() {
  bj::array rows;
  for (int g = 0; g < kCircuits / 4; ++g) {
    std::vector<int> cs;
    for (int c = g * 4; c < g * 4 + 4; ++c) cs.push_back(c);
    if (g % 2 == 0) {
      bj::object r;
      r["circuits"] = strings(circuit_ids(cs));
      r["qing"] = 600 + 300 * g;
      rows.push_back(std::move(r));
    } else {
      rows.push_back(bj::array{strings(circuit_ids(cs)), bj::value(600 + 300 * g)});
    }
  }
  bj::object office, rent, part;
  office["byCircuit"] = std::move(rows);
  rent["officeLand"] = std::move(office);
  part["rent"] = std::move(rent);
  return part;
}

bj::object Realm::parts_areas() {
  // Copper coin everywhere; iron coin in the west; paper notes in the far south-west.
  bj::array areas;
  bj::object copper, iron, notes;
  copper["id"] = "copper";
  copper["name"] = txt("铜钱", "copper coin");
  iron["id"] = "iron";
  iron["name"] = txt("铁钱", "iron coin");
  bj::array iron_at{bj::value("@" + circuits_[static_cast<std::size_t>(circuit_at(0, 1))].name.id),
                    bj::value("@" + circuits_[static_cast<std::size_t>(circuit_at(1, 1))].name.id),
                    bj::value("@" + circuits_[static_cast<std::size_t>(circuit_at(0, 2))].name.id)};
  for (int p : provinces_of(circuit_at(1, 2))) {
    iron_at.emplace_back(pid(p));
    if (iron_at.size() >= 6) break;
  }
  iron["provinces"] = std::move(iron_at);
  notes["id"] = "notes";
  notes["name"] = bj::array{bj::value("交子"), bj::value("paper notes")};
  notes["provinces"] = bj::array{bj::value("@" + circuits_[static_cast<std::size_t>(circuit_at(0, 0))].name.id)};
  areas.push_back(std::move(copper));
  areas.push_back(std::move(iron));
  areas.push_back(std::move(notes));
  bj::object part;
  part["areas"] = std::move(areas);
  return part;
}

bj::object Realm::parts_court() {
  Dice dice(seed_, "gen:court");
  bj::object court, mint, copper;
  mint["perYear"] = 2000000;
  copper["jinPerString"] = 3.2;
  copper["string"] = 1000;
  copper["price"] = 150;
  mint["copper"] = std::move(copper);
  court["mint"] = std::move(mint);
  bj::array mints;
  std::set<int> at;
  while (at.size() < 8) at.insert(dice.below(kProvinces));
  int k = 0;
  for (int p : at) {
    bj::object m;
    m["at"] = pid(p);
    m["quota"] = dice.between(5, 40) * 5;
    if (k++ % 4 == 3) {
      m["metal"] = "iron";
      m["toCopper"] = 0.1;
    }
    mints.push_back(std::move(m));
  }
  court["mints"] = std::move(mints);
  bj::object casting, materials;
  casting["metal"] = 0.55;
  casting["work"] = 0.25;
  materials["copper"] = 0.45;
  materials["iron"] = 0.2;
  casting["materials"] = std::move(materials);
  court["casting"] = std::move(casting);
  bj::object inner;
  inner["mintShare"] = 0.1;
  inner["jiaoPerYear"] = 200000;
  inner["coin"] = 50000000;
  court["inner"] = std::move(inner);
  bj::object part;
  part["court"] = std::move(court);
  return part;
}

bj::object Realm::parts_sea_trade() {
  bj::array ports;
  const int opened[] = {1080, 1080, 1087, 1090};
  for (std::size_t k = 0; k < ports_.size(); ++k) {
    bj::object p;
    p["id"] = pid(ports_[k]);
    p["opened"] = opened[k % 4];
    std::vector<std::string> out;
    for (const auto& [place, from] : voyages_from_)
      if (std::find(from.begin(), from.end(), ports_[k]) != from.end()) out.push_back(place);
    p["outbound"] = strings(out);
    if (k == 0) p["allOutboundFrom"] = "1086-03-01";
    ports.push_back(std::move(p));
  }
  bj::object sea, monsoon, coastal, duty, bomai, goods, licence, sales;
  sea["ports"] = std::move(ports);
  monsoon["outbound"] = pair(305, 365);
  monsoon["inbound"] = bj::array{pair(120, 180)};
  sea["monsoon"] = std::move(monsoon);
  coastal["southFair"] = bj::array{pair(100, 240)};
  coastal["windWait"] = 5;
  sea["coastal"] = std::move(coastal);
  duty["fine"] = 0.1;
  duty["coarse"] = 0.15;
  std::vector<std::string> fine;
  for (const auto& g : goods_)
    if (g.imported && g.price >= 1000) fine.push_back(g.id);
  duty["fineGoods"] = strings(fine);
  sea["duty"] = std::move(duty);
  bomai["share"] = 0.3;
  bomai["priceFactor"] = 0.8;
  bj::object incense, pearls, pepper;
  incense["share"] = 1;
  incense["price"] = 900;
  incense["uncapped"] = true;
  pepper["share"] = 0.5;
  pepper["priceFactor"] = 0.7;
  goods["incense"] = std::move(incense);
  goods["pepper"] = std::move(pepper);
  goods["pearls"] = bj::array{bj::value(1), bj::value(9000), bj::value(true)};
  bomai["goods"] = std::move(goods);
  sea["boMai"] = std::move(bomai);
  licence["fee"] = 3000;
  licence["validDays"] = 365;
  licence["lateStanding"] = 5;
  licence["source"] = "the sea trade law of the ports";
  sea["licence"] = std::move(licence);
  sales["to"] = pid(capital_);
  sales["holdFactor"] = 0.05;
  sea["stateSales"] = std::move(sales);
  bj::object part;
  part["seaTrade"] = std::move(sea);
  return part;
}

bj::object Realm::parts_harvest() {
  // Rows 0 and 1 in pairs of circuits (band 0), row 2 in pairs (band 1); the northern
  // row is left to regions of its own.
  bj::array bands;
  for (int band = 0; band < 2; ++band) {
    bj::array regions;
    for (int row = band == 0 ? 0 : 2; row <= (band == 0 ? 1 : 2); ++row)
      for (int col = 0; col < kCols; col += 2) {
        std::vector<int> cs = {circuit_at(col, row), circuit_at(col + 1, row)};
        const Circuit& first = circuits_[static_cast<std::size_t>(cs[0])];
        bj::object r;
        r["id"] = fmt::format("{}Region", first.name.id);
        r["name"] = txt(first.name.zh, first.name.en);
        r["circuits"] = strings(circuit_ids(cs));
        regions.push_back(std::move(r));
      }
    bj::object b;
    b["regions"] = std::move(regions);
    bands.push_back(std::move(b));
  }
  bj::object recorded, hr, part;
  recorded["regions"] = strings({circuits_[0].name.id + "Region", circuits_[static_cast<std::size_t>(circuit_at(0, 2))].name.id + "Region",
                                 circuits_[static_cast<std::size_t>(circuit_at(1, 3))].name.id});
  recorded["years"] = pair(1080, 1090);
  hr["bands"] = std::move(bands);
  hr["recorded"] = std::move(recorded);
  part["harvestRegions"] = std::move(hr);
  return part;
}

bj::object Realm::parts_diets() {
  std::vector<int> rice, wheat, millet;
  for (int c = 0; c < kCircuits; ++c) {
    const Circuit& ci = circuits_[static_cast<std::size_t>(c)];
    (ci.row <= 1 ? rice : ci.row == 2 ? wheat : millet).push_back(c);
  }
  // Rice-eating provinces of the wheat row are listed by name.
  std::vector<std::string> rice_provinces, millet_provinces;
  for (int p = 0; p < kProvinces; ++p) {
    const Province& pr = provinces_[static_cast<std::size_t>(p)];
    int row = circuits_[static_cast<std::size_t>(pr.circuit)].row;
    if (row == 2 && pr.staple == "rice") rice_provinces.push_back(pr.name.id);
    if (row == 2 && pr.staple == "millet") millet_provinces.push_back(pr.name.id);
  }
  auto region = [&](const char* id, const char* zh, const char* en, const std::vector<int>& cs,
                    const std::vector<std::string>& ps) {
    bj::object r;
    r["id"] = id;
    r["name"] = txt(zh, en);
    r["circuits"] = strings(circuit_ids(cs));
    if (!ps.empty()) r["provinces"] = strings(ps);
    return r;
  };
  bj::object diets, part;
  diets["regions"] = bj::array{region("riceDiet", "食稻", "rice eaters", rice, rice_provinces),
                               region("wheatDiet", "食麦", "wheat eaters", wheat, {}),
                               region("milletDiet", "食粟", "millet eaters", millet, millet_provinces)};
  diets["other"] = "wheatDiet";
  part["diets"] = std::move(diets);
  return part;
}

bj::object Realm::parts_frontier_stores() {
  bj::array regions;
  for (int c = 0; c < kCircuits; ++c) {
    const Circuit& ci = circuits_[static_cast<std::size_t>(c)];
    if (!ci.frontier) continue;
    bj::object r;
    r["id"] = ci.name.id + "Stores";
    r["name"] = txt(ci.name.zh, ci.name.en);
    r["circuits"] = strings(circuit_ids({c}));
    regions.push_back(std::move(r));
  }
  // The capital's own stores, drawn from its circuit's provinces.
  std::vector<std::string> capital;
  for (int p : provinces_of(provinces_[static_cast<std::size_t>(capital_)].circuit)) capital.push_back(pid(p));
  bj::object r;
  r["id"] = "capitalStores";
  r["name"] = txt("京师", "the capital");
  r["provinces"] = strings(capital);
  regions.push_back(std::move(r));
  bj::object fs_, part;
  fs_["regions"] = std::move(regions);
  part["frontierStores"] = std::move(fs_);
  return part;
}

bj::object Realm::era_file() {
  bj::object era;
  era["title"] = txt("合成之国", "The Synthetic Realm");
  bj::object ng;
  ng["seat"] = pid(seat_);
  era["newGame"] = std::move(ng);
  era["foreign"] = strings(foreign_ids_);
  bj::object ss, f1, f2, mint, mf;
  ss["coins"] = 770;
  ss["source"] = "The state reckons seventy-seven coins to the hundred in its own accounts.";
  f1["at"] = "seaTrade.licence.fee";
  f1["source"] = "licence fees were set in state strings";
  f2["at"] = "court.inner.jiaoPerYear";
  f2["source"] = "the inner treasury's yearly handback, in state strings";
  ss["figures"] = bj::array{std::move(f1), std::move(f2)};
  mint["source"] = "mint quotas were counted in state strings";
  mf["at"] = "court.mint.perYear";
  mf["source"] = "yearly casting quota";
  mint["figures"] = bj::array{std::move(mf)};
  ss["mint"] = std::move(mint);
  era["stateString"] = std::move(ss);
  return era;
}

// ---- writing ---------------------------------------------------------------------------

// Lists of rows one row to a line, as the built files are laid out; the rest on one line.
std::string layout(const bj::value& v) {
  if (v.is_array() && !v.as_array().empty()) {
    std::string out = "[";
    bool first = true;
    for (const auto& row : v.as_array()) {
      out += first ? "\n" : ",\n";
      first = false;
      sim::json::append_text(out, row);
    }
    out += "\n]\n";
    return out;
  }
  return sim::json::to_text(v) + "\n";
}

sim::Result<Summary> Realm::write(const fs::path& dir) {
  Summary sum;
  std::error_code ec;
  for (const char* sub : {"built", "parts", "foreign", "locale"}) {
    fs::create_directories(dir / sub, ec);
    if (ec) return sim::err("{}: {}", (dir / sub).string(), ec.message());
  }
  auto put = [&](const fs::path& rel, const std::string& text) -> sim::Status {
    std::ofstream out(dir / rel, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return sim::err("{}: cannot be written", (dir / rel).string());
    ++sum.files;
    sum.bytes += text.size();
    return {};
  };
  bj::value provinces = province_rows();
  bj::value goods = good_rows();
  bj::value routes = route_rows();
  sum.provinces = provinces.as_array().size();
  sum.goods = goods.as_array().size();
  sum.routes = routes.as_array().size();
  sum.counties = static_cast<std::size_t>(kCounties);
  sum.foreign = foreign_.size();
  SIM_CHECK(put("built/provinces.json", layout(provinces)));
  SIM_CHECK(put("built/goods.json", layout(goods)));
  SIM_CHECK(put("built/routes.json", layout(routes)));
  SIM_CHECK(put("built/workshops.json", layout(workshop_rows())));
  SIM_CHECK(put("built/wages.json", layout(wages())));
  SIM_CHECK(put("built/counties.json", layout(county_file())));
  bj::object calendar, start, money;
  start["startYear"] = 1080;
  calendar["calendar"] = std::move(start);
  money["money"] = bj::object{{"unit", "wen"}, {"perString", 1000}};
  bj::object grains = parts_grains();
  const std::pair<const char*, bj::object> parts[] = {
      {"classes", parts_classes()},       {"calendar", std::move(calendar)},
      {"money", std::move(money)},        {"areas", parts_areas()},
      {"categories", parts_categories()}, {"grains", std::move(grains)},
      {"cropCalendar", crop_calendar_},   {"population", parts_population()},
      {"twoTax", parts_two_tax()},        {"rent", parts_rent()},
      {"court", parts_court()},           {"seaTrade", parts_sea_trade()},
      {"harvest", parts_harvest()},       {"diets", parts_diets()},
      {"frontierStores", parts_frontier_stores()},
  };
  for (const auto& [name, obj] : parts) SIM_CHECK(put(fs::path("parts") / fmt::format("{}.json", name), layout(obj)));
  for (std::size_t i = 0; i < foreign_.size(); ++i)
    SIM_CHECK(put(fs::path("foreign") / (foreign_ids_[i] + ".json"), layout(foreign_[i])));
  bj::object en, zh;
  en["term.treasury"] = "the Finance Commission";
  en["term.abroad"] = "abroad";
  en["term.string"] = "string";
  zh["term.treasury"] = "三司";
  zh["term.abroad"] = "海外";
  zh["term.string"] = "贯";
  SIM_CHECK(put("locale/en.json", layout(en)));
  SIM_CHECK(put("locale/zh.json", layout(zh)));
  SIM_CHECK(put("era.json", layout(era_file())));
  return sum;
}

}  // namespace detail

sim::Result<Summary> write_era(const fs::path& dir, std::uint64_t seed) {
  detail::Realm realm(seed);
  return realm.write(dir);
}

}  // namespace gen_era

