// The written forms of orders: the saved form round-trips every kind, has the exact
// bytes of its packed origin and system, and refuses malformed input; the JSON value
// keeps names, key order and nulls.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/saved.hpp"
#include "orders_rec.hpp"
#include "sample_kinds.hpp"
#include "save/codec.hpp"

namespace t_orders_saved {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::orders::By;
using sim::orders::Kind;
using sim::orders::Order;
using sim::orders::System;
namespace k = sim::orders::kind;
using Bytes = std::vector<std::uint8_t>;

using sim::testing::sample_kind;

TEST(OrderSaved, EveryKindRoundTripsInsideAnOrder) {
  std::vector<Order> all;
  for (std::size_t tag = 0; tag < sim::orders::kKinds; ++tag) {
    // Several seeds walk the nested choices (assignments, offer terms, parties) through
    // their alternatives.
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
      for (bool bare : {false, true}) {
        Order o;
        o.kind = sample_kind(tag, bare, seed);
        switch (seed % 4) {
          case 0: break;
          case 1: o.by = static_cast<By>(seed % 4); break;
          case 2: o.origin_value = -static_cast<std::int64_t>(seed) * 1'000'003; break;
          case 3:
            o.by = By::Plan;
            o.origin_value = std::numeric_limits<std::int64_t>::min() + static_cast<std::int64_t>(seed);
            break;
        }
        if (seed % 3) o.system = static_cast<System>(seed % 6);
        if (!bare) o.note = "ladenTrade";
        o.bad_goods = seed % 2;
        o.official_goods = seed % 5 == 0;
        all.push_back(std::move(o));
      }
    }
  }
  for (const Order& o : all) {
    const Bytes bytes = sim::save::encode(o);
    auto back = sim::save::decode<Order>(bytes);
    ASSERT_TRUE(back) << back.error().message << " in "
                      << sim::json::to_text(sim::orders::saved::kind_value(*o.kind));
    EXPECT_EQ(*back, o);
    EXPECT_EQ(sim::save::encode(*back), bytes);
  }
  // A list of orders reads back whole, each ending where the next begins.
  auto list = sim::save::decode<std::vector<Order>>(sim::save::encode(all));
  ASSERT_TRUE(list) << list.error().message;
  EXPECT_EQ(*list, all);
}

Bytes f64(double x) {
  Bytes b;
  const auto u = std::bit_cast<std::uint64_t>(x);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  return b;
}
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(OrderSaved, ExactBytes) {
  namespace council = sim::people::council;
  namespace post = sim::people::post;
  const Kind lay_down{k::LayDownAim{}};
  const Kind borrow{k::Borrow{2.5, std::nullopt}};
  struct Case {
    const char* what;
    Order order;
    Bytes bytes;
  };
  auto order = [](Kind kind, std::optional<By> by, std::optional<std::int64_t> value,
                  std::optional<System> system) {
    Order o;
    o.kind = std::move(kind);
    o.by = by;
    o.origin_value = value;
    o.system = system;
    return o;
  };
  const Case cases[] = {
      {"a bare order", order(lay_down, {}, {}, {}), {0, 0, 0, 109, 0, 0}},
      {"by alone", order(lay_down, By::Auto, {}, {}), {1, 1, 0, 0, 109, 0, 0}},
      {"a value and no by", order(lay_down, {}, -3, {}), {1, 4, 0, 5, 0, 0, 109, 0, 0}},
      {"a value and by", order(lay_down, By::Plan, 64, {}), {1, 4, 1, 3, 0x80, 0x01, 0, 0, 109, 0, 0}},
      {"a system", order(lay_down, {}, {}, System::Household), {0, 1, 4, 0, 109, 0, 0}},
      {"a borrow without a market", order(borrow, {}, {}, {}), cat({{0, 0, 0, 9}, f64(2.5), {0, 0, 0}})},
      {"a money area and a voucher are raw bytes",
       order(Kind{k::Exchange{sim::ids::Area{200}, sim::ids::Area{1}, 0.5}}, {}, {}, {}),
       cat({{0, 0, 0, 38, 200, 1}, f64(0.5), {0, 0}})},
      {"guards are a varint", order(Kind{k::MovePrepared{300, Mkt{2}, false, true, 300, true, false}}, {}, {}, {}),
       {0, 0, 0, 102, 0xAC, 0x02, 2, 0, 1, 0xAC, 0x02, 1, 0, 0, 0}},
      {"a day is zigzag", order(Kind{k::PayXingqingTermRent{1, -2}}, {}, {}, {}), {0, 0, 0, 78, 1, 3, 0, 0}},
      {"a merchant by slot and generation",
       order(Kind{k::Propose{5, sim::shops::owner::Merchant{{7, 300}}, 2}}, {}, {}, {}),
       {0, 0, 0, 30, 5, 1, 7, 0xAC, 0x02, 2, 0, 0}},
      {"a system switch", order(Kind{k::SetSwitch{sim::orders::switches::System{System::Finance}, std::nullopt, true}}, {}, {}, {}),
       {0, 0, 0, 18, 0, 2, 0, 1, 0, 0}},
      {"a drawn councillor's household",
       order(Kind{k::LadyCalls{post::On{post::on::Household{council::councillor::Drawn{4, -1}}}}}, {}, {}, {}),
       {0, 0, 0, 105, 1, 3, 1, 4, 1, 0, 0}},
      // The handling mode counts at once as 0 and sequential as 1.
      {"a sequential handling mode",
       order(Kind{k::SetHandling{std::nullopt, std::nullopt, sim::handling::Mode::Sequential}}, {}, {}, {}),
       {0, 0, 0, 110, 0, 0, 1, 0, 0}},
      {"an agent mentor", order(Kind{k::Rear{6, sim::orders::rear_to::Beside{sim::orders::mentor::Agent{2, 9}}}}, {}, {}, {}),
       {0, 0, 0, 104, 6, 2, 1, 2, 9, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sim::save::encode(c.order), c.bytes);
    auto back = sim::save::decode<Order>(c.bytes);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, c.order);
  }
  Order flags = order(lay_down, {}, {}, {});
  flags.note = "r1";
  flags.bad_goods = true;
  flags.official_goods = true;
  EXPECT_EQ(sim::save::encode(flags), (Bytes{0, 0, 1, 2, 'r', '1', 109, 1, 1}));
}

TEST(OrderSaved, MalformedOrdersAreRefusedWithTheReadersMessage) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"origin byte 2", {2, 0, 0, 109, 0, 0}, "invalid origin tag 2, expected below 2"},
      {"origin form 5", {1, 5, 0, 0, 109, 0, 0}, "invalid origin tag 5, expected below 5"},
      {"by 4 with a value", {1, 4, 1, 4, 0, 0, 0, 109, 0, 0}, "invalid enum tag 4, expected below 4"},
      {"by presence byte 2", {1, 4, 2, 0, 0, 0, 109, 0, 0}, "invalid boolean 2"},
      {"system 6", {0, 1, 6, 0, 109, 0, 0}, "invalid enum tag 6, expected below 6"},
      {"system presence 2", {0, 2, 0, 0, 109, 0, 0}, "invalid boolean 2"},
      {"kind 111", {0, 0, 0, 111, 0, 0}, "invalid variant tag 111, expected below 111"},
      {"a bad goods byte of 2", {0, 0, 0, 109, 2, 0}, "invalid boolean 2"},
      {"an official goods byte of 2", {0, 0, 0, 109, 0, 2}, "invalid boolean 2"},
      {"a bool field byte of 2", {0, 0, 0, 89, 2, 0, 0}, "invalid boolean 2"},
      {"a unit above 3", {0, 0, 0, 107, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "invalid enum tag 4, expected below 4"},
      {"a hire post above 1", {0, 0, 0, 55, 0, 1, 2, 0}, "invalid variant tag 2, expected below 2"},
      {"a u16 of four bytes", {0, 0, 0, 102, 1, 0x80, 0x80, 0x80, 0x00}, "bad variable-length integer"},
      {"a u16 beyond 16 bits", {0, 0, 0, 6, 0, 1, 1, 0xFF, 0xFF, 0x07}, "bad variable-length integer"},
      {"a u32 beyond 32 bits", {0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0, 0}, "bad variable-length integer"},
      {"an origin value of eleven bytes",
       {1, 4, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0, 0, 109, 0, 0},
       "bad variable-length integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = sim::save::decode<Order>(c.bytes);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, c.message);
  }
}

TEST(OrderSaved, EveryCutOfAnOrderIsRefused) {
  Order o;
  o.by = By::Agent;
  o.origin_value = 1'000;
  o.system = System::State;
  o.note = "rule-3";
  o.kind = sample_kind(48, false, 4);  // a letter with an offer: deep nesting
  const Bytes bytes = sim::save::encode(o);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    auto r = sim::save::decode<Order>(std::span(bytes).first(n));
    ASSERT_FALSE(r) << n;
    // A cut inside a text is caught by its length, before the bytes run out.
    const std::string& m = r.error().message;
    EXPECT_TRUE(m == "unexpected end of input" || m.ends_with("bytes left")) << n << ": " << m;
  }
}

std::string json(const Kind& kind) { return sim::json::to_text(sim::orders::saved::kind_value(kind)); }

TEST(OrderSaved, JsonValues) {
  using sim::orders::TradeTarget;
  namespace as = sim::orders::assignment;
  namespace post = sim::people::post;
  namespace council = sim::people::council;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Kind kind;
    const char* text;
  };
  const Case cases[] = {
      {{k::Buy{TradeTarget::Convoy, 3u, Mkt{12}, Good{4}, 10.0, 2.5}},
       R"({"Buy":{"target":"Convoy","convoy":3,"market":12,"good":4,"qty":10.0,"max_price":2.5}})"},
      {{k::SetStanding{3, std::nullopt}}, R"({"SetStanding":{"convoy":3,"route":null}})"},
      {{k::SetSwitch{sim::orders::switches::System{System::Finance}, std::nullopt, true}},
       R"({"SetSwitch":{"switch":{"System":"Finance"},"id":null,"auto":true}})"},
      {{k::SetSwitch{sim::orders::switches::Convoy{}, 4u, false}},
       R"({"SetSwitch":{"switch":"Convoy","id":4,"auto":false}})"},
      {{k::LayDownAim{}}, R"("LayDownAim")"},
      {{k::SignXingqingLease{}}, R"("SignXingqingLease")"},
      {{k::Haggle{1, Mkt{2}, Good{3}, sim::orders::HaggleSide::Sell, {1.5, nan, -std::numeric_limits<double>::infinity()}, false}},
       R"({"Haggle":{"convoy":1,"market":2,"good":3,"side":"Sell","asks":[1.5,null,null],"accept":false}})"},
      {{k::Borrow{100.0, std::nullopt}}, R"({"Borrow":{"amount":100.0,"market":null}})"},
      {{k::Assign{2, as::Beside{sim::orders::mentor::Agent{1, 8}, Mkt{5}, true}}},
       R"({"Assign":{"kin":2,"to":{"Beside":{"mentor":{"Agent":[1,8]},"at":5,"joined":true}}}})"},
      {{k::Assign{2, as::None{}}}, R"({"Assign":{"kin":2,"to":"None"}})"},
      {{k::Hire{Mkt{1}, sim::orders::hire_post::Branch{Mkt{3}}, sim::orders::hire_pay::Share{0.25}, std::nullopt, 6.0, "Li"}},
       R"({"Hire":{"market":1,"post":{"Branch":3},"pay":{"Share":0.25},"wage":null,"months":6.0,"candidate":"Li"}})"},
      {{k::Propose{1, sim::shops::owner::Merchant{{4, 2}}, 9}},
       R"({"Propose":{"kin":1,"house":{"Merchant":{"slot":4,"generation":2}},"spouse":9}})"},
      {{k::SendLetter{sim::shops::owner::Played{sim::ids::HouseIx{0}}, std::nullopt, std::nullopt,
                      sim::orders::OfferSpec{std::nullopt, sim::orders::offer_terms::Placement{50.0}}}},
       R"({"SendLetter":{"to":{"Played":0},"text":null,"reply_to":null,"offer":{"term":null,"terms":{"Placement":{"amount":50.0}}}}})"},
      {{k::Attend{3, post::On{post::on::Officials{}}, {post::on::Household{council::councillor::Drawn{2, -4}}}, true}},
       R"({"Attend":{"kin":3,"on":"Officials","then":[{"Household":{"Drawn":{"slot":2,"term":-4}}}],"call":true}})"},
      {{k::TaxBroker{Mkt{1}, sim::twotax::broker::Terms::Keep}}, R"({"TaxBroker":{"market":1,"terms":"keep"}})"},
      {{k::SetHandling{std::nullopt, Mkt{2}, sim::handling::Mode::AtOnce}},
       R"({"SetHandling":{"convoy":null,"market":2,"mode":"atOnce"}})"},
      {{k::MovePrepared{1, Mkt{2}, false, true, 3, false, true}},
       R"({"MovePrepared":{"convoy":1,"to":2,"hidden":false,"own_boats":true,"guards":3,"company":false,"sail_in_storm":true}})"},
      {{k::NewConvoy{Mkt{1}, 2, sim::orders::Units{1, 0, 0, 2}}},
       R"({"NewConvoy":{"market":1,"leader":2,"units":{"boat":1.0,"cart":0.0,"ship":0.0,"pack":2.0}}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(json(c.kind), c.text);
}

}  // namespace t_orders_saved
