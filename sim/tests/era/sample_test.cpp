// The sample era, read from its folder through the bundler, with every part the era
// module defines; and the bundler itself on a small folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/bundle.hpp"
#include "era/calendar.hpp"
#include "era/categories.hpp"
#include "era/court.hpp"
#include "era/grains.hpp"
#include "era/population.hpp"
#include "era/rent.hpp"
#include "era/sea_trade.hpp"
#include "era/twotax.hpp"
#include "json/read.hpp"
#include "json/write.hpp"
#include "../sample_world.hpp"

namespace t_era_sample {

using sim::era::Era;
namespace fs = std::filesystem;

const Era& sample() { return sim::testing::sample_era(); }

template <class T>
T must(sim::Result<T> r) {
  if (!r) {
    ADD_FAILURE() << r.error().message;
    return T{};
  }
  return std::move(*r);
}

TEST(SampleEra, EveryPartReads) {
  const Era& era = sample();
  EXPECT_EQ(must(era.part<sim::era::Money>("money")).unit, "wen");
  EXPECT_FALSE(must(era.part<std::vector<sim::world::build::EraGrain>>("grains")).empty());
  EXPECT_FALSE(must(era.part<std::vector<sim::world::CategoryCfg>>("categories")).empty());
  EXPECT_FALSE(must(era.part<sim::mint::CourtCfg>("court")).mints.empty());
  EXPECT_TRUE(must(era.part_opt<sim::world::twotax_due::TwoTaxCfg>("twoTax")));
  EXPECT_TRUE(must(era.part_opt<sim::world::build::CropCalendar>("cropCalendar")));
  EXPECT_TRUE(must(era.part_opt<std::vector<sim::world::build::AreaCfg>>("areas")));
  EXPECT_TRUE(must(era.part_opt<sim::world::build::SeaTradeCfg>("seaTrade")));
  EXPECT_TRUE(must(era.part_opt<sim::world::build::PopulationCfg>("population")));
  EXPECT_TRUE(must(era.part_opt<sim::world::build::RentCfg>("rent")));
  EXPECT_EQ(era.default_seat(), "Hangzhou");
  EXPECT_EQ(era.term("abroad", "?"), "海外");
  EXPECT_EQ(era.foreign.size(), 2u);
  EXPECT_TRUE(era.counties);
}

TEST(SampleEra, StateStringFiguresAreScaled) {
  const Era& era = sample();
  auto court = must(era.part<sim::mint::CourtCfg>("court"));
  ASSERT_TRUE(court.mint && court.inner);
  EXPECT_EQ(court.mint->perYear, 200000 * 770 / 1000.0);
  EXPECT_EQ(court.inner->jiaoPerYear, 20000 * 770 / 1000.0);
  auto sea = must(era.part_opt<sim::world::build::SeaTradeCfg>("seaTrade"));
  ASSERT_TRUE(sea);
  EXPECT_EQ(sea->licence.fee, 3000 * 770 / 1000.0);
}

// What the world builder will require of the sample, checked here so that the data
// stays sound while the builder does not exist yet.
TEST(SampleEra, NamesResolveAndTheShapeIsAsSketched) {
  const Era& era = sample();
  std::set<std::string> goods, provinces, circuits, classes;
  for (const auto& g : era.goods) goods.insert(g.id);
  for (const auto& p : era.provinces) {
    provinces.insert(p.id);
    circuits.insert(p.circuit);
  }
  for (const auto& c : era.era.at("classes").as_array()) classes.insert(std::string(c.at("id").as_string()));
  EXPECT_GE(goods.size(), 10u);
  EXPECT_EQ(provinces.size(), era.provinces.size());
  EXPECT_EQ(circuits.size(), 4u);

  for (const auto& g : era.goods) {
    EXPECT_TRUE(classes.count(g.producer)) << g.id;
    for (const auto& in : g.inputs) EXPECT_TRUE(goods.count(in.good)) << g.id;
  }
  for (const auto& w : era.workshops) {
    EXPECT_TRUE(goods.count(w.output)) << w.id;
    for (const auto& in : w.inputs) EXPECT_TRUE(goods.count(in.good)) << w.id;
  }
  for (const auto& p : era.provinces) {
    EXPECT_TRUE(goods.count(p.staple)) << p.id;
    EXPECT_FALSE(p.products.empty()) << p.id;
    for (const auto& pr : p.products) EXPECT_TRUE(goods.count(pr.good)) << p.id;
    EXPECT_TRUE(era.wages.count(p.id)) << p.id;
    if (p.class_shares) {
      double sum = 0;
      for (const auto& [cls, share] : *p.class_shares) {
        EXPECT_TRUE(classes.count(cls));
        sum += share;
      }
      EXPECT_NEAR(sum, 1.0, 1e-9) << p.id;
    }
  }

  std::set<std::string> modes;
  bool mountain = false, downstream = false, locks = false;
  for (const auto& r : era.routes) {
    EXPECT_TRUE(provinces.count(r.a) && provinces.count(r.b)) << r.a << "-" << r.b;
    modes.insert(r.mode);
    mountain |= r.mode == "road" && r.terrain == "mountain";
    downstream |= r.mode == "river" && r.down && (*r.down == r.a || *r.down == r.b);
    locks |= r.mode == "canal" && r.locks.value_or(0) > 0;
    if (r.down) {
      EXPECT_TRUE(*r.down == r.a || *r.down == r.b);
    }
  }
  EXPECT_EQ(modes, (std::set<std::string>{"road", "river", "canal", "sea"}));
  EXPECT_TRUE(mountain && downstream && locks);

  auto grains = must(era.part<std::vector<sim::world::build::EraGrain>>("grains"));
  for (const auto& g : grains) EXPECT_TRUE(goods.count(g.good)) << g.good;
  auto categories = must(era.part<std::vector<sim::world::CategoryCfg>>("categories"));
  ASSERT_FALSE(categories.empty());
  EXPECT_EQ(categories[0].id, "grain");
  for (const auto& c : categories) {
    for (const auto& g : c.customary) EXPECT_TRUE(goods.count(g)) << c.id << " " << g;
    if (c.placed)
      for (const auto& pl : *c.placed) {
        EXPECT_NE(std::find(c.customary.begin(), c.customary.end(), pl.good), c.customary.end());
        for (const auto& p : pl.provinces) EXPECT_TRUE(provinces.count(p));
      }
  }
  auto areas = *must(era.part_opt<std::vector<sim::world::build::AreaCfg>>("areas"));
  EXPECT_EQ(areas.size(), 2u);
  for (const auto& a : areas)
    for (const auto& p : a.provinces)
      EXPECT_TRUE(p.starts_with("@") ? circuits.count(p.substr(1)) > 0 : provinces.count(p) > 0) << p;
  auto court = must(era.part<sim::mint::CourtCfg>("court"));
  for (const auto& v : court.mints) {
    const auto m = must(sim::json::from_value<sim::mint::MintRow>(v));
    EXPECT_TRUE(provinces.count(m.at));
    EXPECT_TRUE(court.casting.materials->count(m.metal.value_or("copper")));
  }
  auto sea = *must(era.part_opt<sim::world::build::SeaTradeCfg>("seaTrade"));
  for (const auto& port : sea.ports) EXPECT_TRUE(provinces.count(port.id));
  EXPECT_TRUE(provinces.count(sea.stateSales.to));
  for (const auto& f : era.foreign) {
    if (const auto* voyages = f.as_object().if_contains("voyages")) {
      for (const auto& v : voyages->as_array()) EXPECT_TRUE(provinces.count(std::string(v.at("port").as_string())));
    }
    for (const char* side : {"sells", "buys"}) {
      if (const auto* list = f.as_object().if_contains(side)) {
        for (const auto& e : list->as_array()) EXPECT_TRUE(goods.count(std::string(e.at("good").as_string())));
      }
    }
  }
}

TEST(SampleEra, CountyPartsSumToOnePerClass) {
  const Era& era = sample();
  ASSERT_TRUE(era.counties);
  const boost::json::value counties = boost::json::parse(era.counties->text);
  for (const auto& row : counties.at("counties").at("provinces").as_array()) {
    std::map<std::string, double> sums;
    for (const auto& [cls, v] : row.at("seat").at("parts").as_object()) sums[std::string(cls)] += v.to_number<double>();
    for (const auto& county : row.at("counties").as_array())
      for (const auto& [cls, v] : county.at("parts").as_object()) sums[std::string(cls)] += v.to_number<double>();
    EXPECT_EQ(sums.size(), era.era.at("classes").as_array().size());
    for (const auto& [cls, sum] : sums) EXPECT_NEAR(sum, 1.0, 1e-9) << row.at("province") << " " << cls;
  }
}

// ---- the bundler ----------------------------------------------------------------------

class Folder {
 public:
  Folder()
      : root_(fs::temp_directory_path() /
              fmt::format("era_bundle_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~Folder() { fs::remove_all(root_); }
  void write(const std::string& rel, std::string_view text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

TEST(EraBundler, SplicesEveryFolderInNameOrder) {
  Folder dir;
  dir.write("era.json", R"({"foreign": ["b", "a"], "n": 1.50})");
  dir.write("parts/money.json", R"({"money": {"unit": "wen"}})");
  dir.write("parts/notes.txt", "not json");
  dir.write("foreign/a.json", R"({"id": "a"})");
  dir.write("foreign/b.json", R"({"id": "b"})");
  dir.write("names.json", R"({"surnames": ["Li"]})");
  dir.write("built/provinces.json", "[]");
  dir.write("built/routes.json", "[]");
  dir.write("built/goods.json", "[]");
  dir.write("built/workshops.json", "[]");
  dir.write("built/wages.json", "{}");
  dir.write("events/2.json", R"({"id": "second"})");
  dir.write("events/1.json", R"({"id": "first"})");
  dir.write("locale/zh.json", R"({"term.a": "甲"})");
  dir.write("people/pool.json", "[1, 2]");
  auto text = sim::era::bundle_dir(dir.root());
  ASSERT_TRUE(text) << text.error().message;
  auto era = Era::from_bundle(*text);
  ASSERT_TRUE(era) << era.error().message;
  EXPECT_EQ(sim::json::to_text(boost::json::value(era->era)),
            R"({"foreign":[{"id":"b"},{"id":"a"}],"n":1.5,"money":{"unit":"wen"}})");
  EXPECT_NE(text->find("1.50"), std::string::npos);  // spliced as written
  ASSERT_EQ(era->events.size(), 2u);
  EXPECT_EQ(sim::json::to_text(era->events[0]), R"({"id":"first"})");
  EXPECT_EQ(sim::json::to_text(era->names), R"({"surnames":["Li"]})");
  EXPECT_EQ(era->locale.zh.at("term.a"), "甲");
  EXPECT_EQ(sim::json::to_text(era->people.at("pool")), "[1,2]");
}

TEST(EraBundler, FaultsNameTheFile) {
  Folder dir;
  EXPECT_EQ(sim::era::bundle_dir(dir.root()).error().message, (dir.root() / "era.json").string() + ": no such file");
  dir.write("era.json", "{}");
  dir.write("parts/bad.json", "{\n  \"a\": [1,]\n}");
  EXPECT_EQ(sim::era::bundle_dir(dir.root()).error().message,
            (dir.root() / "parts" / "bad.json").string() + ": trailing comma at line 2 column 10");
  fs::remove(dir.root() / "parts" / "bad.json");
  // Without a built folder the bundle lacks "built", which the era reader reports.
  auto text = sim::era::bundle_dir(dir.root());
  ASSERT_TRUE(text) << text.error().message;
  EXPECT_EQ(Era::from_bundle(*text).error().message.substr(0, 40), "the era bundle: missing field `built` at");
}

}  // namespace t_era_sample