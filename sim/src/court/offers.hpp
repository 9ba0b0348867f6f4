#pragma once
// The court's purchases as others read them: its open offers, the grants of an offer to a
// house, and the plan of its requests. The court posts no purchases yet: no plan, no
// offers and no grants.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::court {

struct Offer {
  double quantity = 0;
  double price = 0;
  std::uint32_t id = 0;
  std::int32_t due = 0;
  std::int32_t day = 0;  // posted
  ids::Good good;
  ids::Mkt market;
  std::uint8_t kind = 0;    // chooses the plan's lead figure
  std::uint8_t escort = 0;
  bool unheld = false;      // no connection holds it
  std::int64_t advance = 0;  // wen per unit paid ahead to the house that takes it
  std::int32_t closes = 0;   // the last day it may be taken
};

// An offer a house has taken, with the taker's tag and name.
struct TakenOffer {
  std::string tag;
  std::string name;
  Offer offer;
};

// Where an escort sets out from and what it pledges, whole wen.
struct EscortPlan {
  ids::Mkt from;
  double pledge = 0;
};

// An offer granted to a house until a day.
struct Grant {
  std::uint32_t offer = 0;
  std::int32_t until = 0;
  ids::HouseIx house;
};

// The figures of the court's purchase requests.
struct PurchasePlan {
  double request_days = 0;
  std::array<double, 2> lead{};  // by the offer's kind flag
  double base = 0;               // of a request's parcel
  double top = 0;
  double price_factor = 0;
  ids::Good good;
};

std::optional<PurchasePlan> purchase_plan(const world::World& world);
// In the court's list order; an offer leaves the list when it is taken.
std::vector<Offer> open_offers(const state::State& state);
std::vector<Grant> grants(const state::State& state);
// Appends an offer to the court's list.
void post_offer(state::State& state, const Offer& offer);
// The offers taken, in the order taken.
std::vector<TakenOffer> taken_offers(const state::State& state);
// The court's escort settings; the court sends no escorts yet: none.
std::optional<EscortPlan> escort_plan(const world::World& world);

}  // namespace sim::court
