#pragma once
// What the tests of the desktop core process share: the built program, the sample era's
// bundle, and request texts.
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "era/bundle.hpp"
#include "json/write.hpp"
#include "../../../sim/tests/source_dir.hpp"

namespace desktop::testing {

// The desktop core built beside the tests.
inline std::string core_path() { return VANTAMERE_DESKTOP_CORE; }

// The sample era's one-object bundle, made once.
inline const std::string& sample_bundle() {
  static const std::string bundle = [] {
    auto b = sim::era::bundle_dir(sim::testing::source_dir() + "/eras/sample");
    return b ? *b : std::string();
  }();
  return bundle;
}

// {"method": m, "args": args} as compact text.
inline std::string request(std::string_view method, boost::json::array args = {}) {
  boost::json::object o;
  o["method"] = method;
  o["args"] = std::move(args);
  return sim::json::to_text(o);
}

// A "new" request for the sample era.
inline std::string new_game(std::uint32_t seed = 7, boost::json::value options = nullptr) {
  return request("new", {boost::json::string(sample_bundle()), seed, std::move(options)});
}

}  // namespace desktop::testing
