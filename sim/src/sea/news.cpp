#include "sea/news.hpp"

namespace sim::sea::news {

void landed(state::State&, ids::Mkt, std::uint32_t) {}

}  // namespace sim::sea::news
