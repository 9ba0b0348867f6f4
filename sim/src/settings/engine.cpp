#include "settings/engine.hpp"

#include "core/result.hpp"

namespace sim::settings::engine {

std::string_view name(Surplus s) {
  switch (s) {
    case Surplus::Spend: return "spend";
    case Surplus::Class: return "class";
    case Surplus::Keep: return "keep";
  }
  sim::fatal("settings: a surplus rule out of range");
}

std::array<KindOrder, 3> kind_orders() {
  return {{
      {0.9, {"wine"}, 2.0, {}},
      {1.0, {}, 1.0, {}},
      {1.0, {}, 1.0, {{"meat", 7.5}, {"wine", 7.5}}},
  }};
}

Core::Core() = default;

}  // namespace sim::settings::engine
