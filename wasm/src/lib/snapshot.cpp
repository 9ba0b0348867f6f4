// The snapshot of the open game for the host: its JSON object as a text answer, and the
// numeric arrays it refills, handed out in place.
#include <bit>
#include <cstdint>
#include <vector>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "boundary/nums.hpp"
#include "slots.hpp"
#include "vantamere.h"

// The arrays are handed out as they lie in memory, and every host reads their elements as
// little-endian 64-bit floats.
static_assert(std::endian::native == std::endian::little,
              "the numeric arrays are handed out in place as little-endian floats");
static_assert(sizeof(double) == 8);

namespace vantamere::lib {

namespace {

// The array a host index names; the third list (optional plans) is not one of them, and
// every index past the last names the last.
const std::vector<double>* nums_at(std::uint32_t index) {
  if (!PLAY) return nullptr;
  const sim::boundary::Nums& n = PLAY->nums;
  switch (index) {
    case 0: return &n.market_days;
    case 1: return &n.prices;
    case 2: return &n.stocks;
    case 3: return &n.demand;
    case 4: return &n.inflow;
    case 5: return &n.usual_demand;
    default: return &n.edge_flows;
  }
}

}  // namespace

}  // namespace vantamere::lib

using namespace vantamere::lib;

extern "C" {

int32_t core_snapshot(void) {
  return guarded([] {
    auto game = open_game();
    if (!game) return fail(game.error().message);
    return text_out((*game)->snapshot());
  });
}

size_t core_nums_len(uint32_t index) {
  return guarded([&]() -> size_t {
    const std::vector<double>* v = nums_at(index);
    return v ? v->size() : 0;
  });
}

const double* core_nums_ptr(uint32_t index) {
  return guarded([&]() -> const double* {
    const std::vector<double>* v = nums_at(index);
    return v ? v->data() : nullptr;
  });
}

}  // extern "C"
