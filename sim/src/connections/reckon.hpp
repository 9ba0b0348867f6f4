#pragma once
// The arithmetic of footing, apart from where its figures come from.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "household/home_rec.hpp"
#include "ids.hpp"

namespace sim::settings {
struct ConnectionSettings;
}

namespace sim::connections::reckon {

// The union of two chances: a + b − a × b.
double join(double a, double b);
// Rounded to three decimals, half up; not finite stays as it is.
double r3(double x);

// One household in the running for a connection, with its union of the three parties.
struct Candidate {
  household::Home who;
  double footing = 0;
};
// The first candidate at or above the floor, displaced only by one strictly above it and
// above everyone before it. Houses are listed before merchant households.
std::optional<household::Home> pick_holder(double floor, std::span<const Candidate> candidates);

// The officials' share at large of a house with (or without) rank or protection.
double at_large(const settings::ConnectionSettings& s, bool ranked, double standing);

// Chance an act is caught: searched (reduced by the officials' and clerks' leaning) or told.
double caught(double p, double factor, bool scale, double officials, double clerks, double office,
              double rivals);

// The day after which a payment to a town's officials still counts.
std::int64_t payment_cutoff(std::int32_t today, double years, double year_days);
// The place named by the second field of a ':'-separated key.
std::optional<std::string_view> key_place(std::string_view key);
// Province markets only, ascending, without repeats.
void keep_towns(std::vector<ids::Mkt>& towns, std::uint64_t province_count);

// Truncated toward zero, saturating; NaN gives 0.
std::int32_t trunc_i32(double x);
// Rounded half away from zero, saturating; NaN gives 0.
std::int64_t round_i64(double x);
std::int32_t sat_i32(std::int64_t x);
std::int64_t sat_add(std::int64_t a, std::int64_t b);

}  // namespace sim::connections::reckon
