#include "history/news.hpp"

namespace sim::history::news {

std::vector<War> war_news(const world::World&, const state::State&, ids::HouseIx) { return {}; }

std::optional<std::size_t> entry(const world::World&, std::string_view) { return std::nullopt; }

}  // namespace sim::history::news
