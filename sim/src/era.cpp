#include "era.hpp"

#include <algorithm>
#include <exception>

#include <boost/json.hpp>

#include "era/part.hpp"
#include "era/state_string.hpp"
#include "js.hpp"
#include "json/read.hpp"

namespace sim::era {

Unexpected Era::part_error(std::string_view name, const Error& e) {
  return err("the era's {}: {}", name, e.message);
}

const boost::json::value* Era::find(std::string_view name) const { return era.if_contains(name); }

Result<Era> Era::from_bundle(std::string_view bytes) {
  try {
    json::TextIn in(bytes);
    EraFiles files;
    Status st = json::read(in, files);
    if (st) st = in.finish();
    if (!st) return context("the era bundle", st.error());
    return assemble_with(std::move(files));
  } catch (const std::exception& e) {
    // The JSON values refuse texts and lists beyond their size limits by throwing.
    return err("the era bundle: {}", e.what());
  }
}

Result<Era> Era::assemble_with(EraFiles files) {
  boost::json::object& era = files.era;

  // Every top-level key comes from exactly one file.
  std::map<std::string, std::string> origins;
  for (const auto& kv : era) origins.emplace(std::string(kv.key()), "era.json");
  std::vector<std::pair<const std::string*, boost::json::object*>> parts;
  parts.reserve(files.parts.size());
  for (auto& [name, obj] : files.parts) parts.emplace_back(&name, &obj);
  std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
    return js::cmp_utf16(*a.first, *b.first) < 0;
  });
  for (auto& [name, obj] : parts) {
    for (auto& kv : *obj) {
      std::string key(kv.key());
      auto [it, fresh] = origins.emplace(key, *name + ".json");
      if (!fresh) return err("era key {} is in both {} and {}.json", key, it->second, *name);
      era.emplace(kv.key(), std::move(kv.value()));
    }
  }

  if (era.contains("stateString")) SIM_CHECK(apply_state_string(era));

  std::vector<std::string> listed;
  if (const boost::json::value* names = era.if_contains("foreign")) {
    const auto* arr = names->if_array();
    if (!arr) return err_text("era.json foreign: a list of foreign/ file names");
    for (const auto& e : *arr) {
      if (!e.is_string()) return err_text("era.json foreign: a list of foreign/ file names");
      listed.emplace_back(e.get_string());
    }
  }
  for (const auto& [name, _] : files.foreign)
    if (std::find(listed.begin(), listed.end(), name) == listed.end())
      return err("foreign/{}.json is not listed in era.json foreign", name);
  std::vector<boost::json::value> foreign;
  foreign.reserve(listed.size());
  for (const auto& name : listed) {
    auto it = files.foreign.find(name);
    if (it == files.foreign.end()) return err("era.json foreign: no file foreign/{}.json", name);
    foreign.push_back(it->second);
  }
  era["foreign"] = boost::json::array(foreign.begin(), foreign.end());

  Locale locale;
  if (auto it = files.locale.find("zh"); it != files.locale.end()) locale.zh = std::move(it->second);
  if (auto it = files.locale.find("en"); it != files.locale.end()) locale.en = std::move(it->second);

  Era out;
  out.era = std::move(era);
  out.foreign = std::move(foreign);
  out.provinces = std::move(files.built.provinces);
  out.routes = std::move(files.built.routes);
  out.goods = std::move(files.built.goods);
  out.workshops = std::move(files.built.workshops);
  out.wages = std::move(files.built.wages);
  out.counties = std::move(files.built.counties);
  out.names = std::move(files.names);
  out.events = std::move(files.events);
  out.locale = std::move(locale);
  out.people = std::move(files.people);
  return out;
}

std::optional<std::string_view> Era::default_seat() const {
  const auto* game = era.if_contains("newGame");
  const auto* obj = game ? game->if_object() : nullptr;
  const auto* seat = obj ? obj->if_contains("seat") : nullptr;
  if (!seat || !seat->is_string()) return std::nullopt;
  const auto& s = seat->get_string();
  return std::string_view(s.data(), s.size());
}

std::string Era::term(std::string_view key, std::string_view fallback) const {
  std::string full = fmt::format("term.{}", key);
  if (auto it = locale.zh.find(full); it != locale.zh.end()) return it->second;
  if (auto it = locale.en.find(full); it != locale.en.end()) return it->second;
  return std::string(fallback);
}

template Result<Money> Era::part<Money>(std::string_view) const;
template Result<boost::json::value> Era::part<boost::json::value>(std::string_view) const;
template Result<std::optional<boost::json::value>> Era::part_opt<boost::json::value>(std::string_view) const;

}  // namespace sim::era
