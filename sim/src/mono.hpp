#pragma once
// The monopoly year records: per monopoly the year in progress and the closed years.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::mono {

// The year a day belongs to: the day divided by 360, truncated toward zero.
constexpr std::int32_t year_of(std::int32_t day) { return day / 360; }

struct TeaYear {
  std::int32_t year = 0;
  std::array<double, 11> figures{};
  SIM_FIELDS(year, figures)
  bool operator==(const TeaYear&) const = default;
};

// One market's figures of a salt year.
struct SaltMarket {
  ids::Mkt market{};
  std::optional<double> average_issue;
  std::int64_t lawful_noted = 0;
  std::int64_t laid = 0;
  std::vector<std::int64_t> coin_by_class;
  SIM_FIELDS(market, average_issue, lawful_noted, laid, coin_by_class)
  bool operator==(const SaltMarket&) const = default;
};

struct SaltYear {
  std::int32_t year = 0;
  std::array<double, 9> totals{};
  std::array<std::vector<double>, 3> by_district{};
  std::array<double, 2> closing{};
  std::vector<SaltMarket> by_market;
  SIM_FIELDS(year, totals, by_district, closing, by_market)
  bool operator==(const SaltYear&) const = default;

  // A fresh year: every figure 0, `districts` zeros per district list, no market entries.
  static SaltYear make(std::int32_t year, std::size_t districts);
};

struct Mono {
  TeaYear tea{};                    // the tea year in progress
  std::vector<TeaYear> tea_years;   // closed tea years, oldest first
  SaltYear salt{};                  // the salt year in progress
  std::vector<SaltYear> salt_years; // closed salt years, oldest first
  SIM_FIELDS(tea, tea_years, salt, salt_years)
  bool operator==(const Mono&) const = default;
};

}  // namespace sim::mono
