#include "settings/plain.hpp"

#include "core/result.hpp"

namespace sim::settings {

namespace policies {

std::string_view name(Driver d) {
  switch (d) {
    case Driver::Dates: return "dates";
    case Driver::History: return "history";
  }
  sim::fatal("settings: a policy driver out of range");
}

std::string_view name(ShiyiReference r) {
  switch (r) {
    case ShiyiReference::Base: return "base";
    case ShiyiReference::Mean: return "mean";
  }
  sim::fatal("settings: a trade bureau reference out of range");
}

std::string_view name(ServiceAfter1095 s) {
  switch (s) {
    case ServiceAfter1095::Declared: return "declared";
    case ServiceAfter1095::Alternative: return "alternative";
  }
  sim::fatal("settings: a service rule out of range");
}

}  // namespace policies

std::string_view name(PlanEvery e) {
  switch (e) {
    case PlanEvery::Month: return "month";
    case PlanEvery::Quarter: return "quarter";
    case PlanEvery::None: return "none";
  }
  sim::fatal("settings: a plan rhythm out of range");
}

std::string_view name(NeutralState s) {
  switch (s) {
    case NeutralState::Off: return "off";
    case NeutralState::General: return "general";
    case NeutralState::Raised: return "raised";
  }
  sim::fatal("settings: a neutral state switch out of range");
}

}  // namespace sim::settings
