#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "v8math.hpp"
#include "source_dir.hpp"

namespace t_v8math {

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
std::string hex(double x) { return fmt::format("{:016x}", bits(x)); }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint64_t kQuietNaN = 0x7FF8000000000000u;

// One branch's arguments with the engine's results (written by tools/mathref.js).
struct Group {
  std::string name;
  std::vector<std::vector<double>> records;  // the arguments, then the result
};

std::vector<Group> read_table(const std::string& file, std::size_t arity) {
  std::ifstream in(sim::testing::source_dir() + "/sim/tests/data/" + file, std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<Group> groups;
  std::size_t at = 0;
  auto take = [&](std::size_t n) {
    if (at + n > data.size()) throw std::runtime_error(file + ": truncated");
    at += n;
    return data.data() + at - n;
  };
  auto u64 = [&](std::size_t n) {
    const unsigned char* p = take(n);
    std::uint64_t v = 0;
    for (std::size_t i = n; i-- > 0;) v = v << 8 | p[i];
    return v;
  };
  while (at < data.size()) {
    Group g;
    const std::size_t len = *take(1);
    g.name.assign(reinterpret_cast<const char*>(take(len)), len);
    const std::uint64_t count = u64(4);
    for (std::uint64_t r = 0; r < count; r++) {
      std::vector<double> rec;
      for (std::size_t k = 0; k <= arity; k++) rec.push_back(std::bit_cast<double>(u64(8)));
      g.records.push_back(std::move(rec));
    }
    groups.push_back(std::move(g));
  }
  return groups;
}

// Every record of every group must give the engine's bits (any NaN for a NaN).
template <class F>
void check_table(const std::string& file, std::size_t arity, std::vector<std::string> expected_groups, F fn) {
  const auto groups = read_table(file, arity);
  std::vector<std::string> names;
  for (const auto& g : groups) {
    names.push_back(g.name);
    EXPECT_FALSE(g.records.empty()) << g.name;
    int bad = 0;
    for (const auto& r : g.records) {
      const double want = r[arity];
      const double got = arity == 1 ? fn(r[0], 0.0) : fn(r[0], r[1]);
      const bool same = std::isnan(want) ? std::isnan(got) : bits(got) == bits(want);
      if (!same && ++bad <= 5) {
        ADD_FAILURE() << file << " " << g.name << ": args " << hex(r[0]) << (arity == 2 ? " " + hex(r[1]) : "")
                      << " want " << hex(want) << " got " << hex(got);
      }
    }
    EXPECT_EQ(bad, 0) << g.name << ": " << bad << " of " << g.records.size() << " differ";
  }
  EXPECT_EQ(names, expected_groups) << file;
}

TEST(V8Math, CosineMatchesTheEngine) {
  check_table("v8math_cos.bin", 1,
              {"special", "tiny", "small", "mid", "upper", "n1", "pio2_word", "medium", "medium_near", "medium_hard",
               "large", "large_hard"},
              [](double x, double) { return sim::v8math::cos(x); });
}

TEST(V8Math, SineMatchesTheEngine) {
  check_table("v8math_sin.bin", 1,
              {"special", "tiny", "small", "mid", "upper", "n1", "pio2_word", "medium", "medium_near", "medium_hard",
               "large", "large_hard"},
              [](double x, double) { return sim::v8math::sin(x); });
}

TEST(V8Math, LogarithmMatchesTheEngine) {
  check_table("v8math_log.bin", 1,
              {"special", "subnormal", "near1_k0", "near1_k", "mid_k0", "mid_k", "plain_k0", "plain_k", "huge", "wide",
               "negative"},
              [](double x, double) { return sim::v8math::log(x); });
}

TEST(V8Math, ExponentialMatchesTheEngine) {
  check_table("v8math_exp.bin", 1,
              {"special", "tiny", "k0", "k1", "general", "overflow_edge", "subnormal_result", "beyond"},
              [](double x, double) { return sim::v8math::exp(x); });
}

TEST(V8Math, PowerMatchesTheEngine) {
  check_table("v8math_pow.bin", 2,
              {"special", "notable", "sqrt", "small_int_y", "neg_x_int_y", "neg_x_frac_y", "huge_y_far", "huge_y_near1", "near1",
               "general", "edge_overflow", "edge_underflow", "subnormal_x", "base2_base10"},
              [](double x, double y) { return sim::v8math::pow(x, y); });
}

TEST(V8Math, EdgeValues) {
  EXPECT_EQ(bits(sim::v8math::cos(0.0)), bits(1.0));
  EXPECT_EQ(bits(sim::v8math::cos(-0x1p-30)), bits(1.0));
  EXPECT_EQ(bits(sim::v8math::cos(kInf)), kQuietNaN);
  EXPECT_EQ(bits(sim::v8math::cos(-kInf)), kQuietNaN);
  EXPECT_TRUE(std::isnan(sim::v8math::cos(kNaN)));
  EXPECT_EQ(bits(sim::v8math::sin(-0.0)), bits(-0.0));

  EXPECT_EQ(bits(sim::v8math::log(1.0)), bits(0.0));
  EXPECT_EQ(sim::v8math::log(0.0), -kInf);
  EXPECT_EQ(sim::v8math::log(-0.0), -kInf);
  EXPECT_EQ(bits(sim::v8math::log(-1.0)), kQuietNaN);
  EXPECT_EQ(bits(sim::v8math::log(-kInf)), kQuietNaN);
  EXPECT_EQ(sim::v8math::log(kInf), kInf);
  EXPECT_NEAR(sim::v8math::log(5e-324), -744.44, 0.01);

  EXPECT_EQ(sim::v8math::exp(0.0), 1.0);
  EXPECT_EQ(sim::v8math::exp(-kInf), 0.0);
  EXPECT_EQ(sim::v8math::exp(kInf), kInf);
  EXPECT_EQ(sim::v8math::exp(710.0), kInf);
  EXPECT_EQ(sim::v8math::exp(-746.0), 0.0);

  // The script language's power: anything to the zeroth is 1, and (+-1) ** +-inf is NaN.
  EXPECT_EQ(sim::v8math::pow(kNaN, 0.0), 1.0);
  EXPECT_EQ(sim::v8math::pow(kNaN, -0.0), 1.0);
  EXPECT_TRUE(std::isnan(sim::v8math::pow(1.0, kInf)));
  EXPECT_TRUE(std::isnan(sim::v8math::pow(-1.0, -kInf)));
  EXPECT_TRUE(std::isnan(sim::v8math::pow(-8.0, 1.0 / 3.0)));
  EXPECT_EQ(bits(sim::v8math::pow(-0.0, 3.0)), bits(-0.0));
  EXPECT_EQ(sim::v8math::pow(-0.0, -3.0), -kInf);
  EXPECT_EQ(sim::v8math::pow(-2.0, 3.0), -8.0);
  EXPECT_EQ(sim::v8math::pow(4.0, 0.5), 2.0);
}

}  // namespace t_v8math