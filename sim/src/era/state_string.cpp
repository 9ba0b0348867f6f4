#include "era/state_string.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <unordered_map>

#include <boost/json.hpp>

#include "core/numtext.hpp"

namespace sim::era {
namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Decimal digits to a number; none when out of range.
std::optional<std::uint64_t> parse_u64(std::string_view s) {
  std::uint64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// A value as the match step compares it.
std::string match_text(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::null: return "null";
    case boost::json::kind::bool_: return v.get_bool() ? "true" : "false";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: return int_or_float(v.to_number<double>());
    case boost::json::kind::string: return std::string(v.get_string());
    default: return "";
  }
}

// A path being resolved and the value it reaches (null for the era object itself).
struct Reached {
  Path path;
  const boost::json::value* value;
};

Path with(const Path& p, Seg s) {
  Path out = p;
  out.push_back(std::move(s));
  return out;
}

// What the match steps of many figures look up, so that an array is read once for each
// member they compare rather than once for each figure. It must hear of every figure
// scaled, since a later match compares the scaled value.
class MatchIndex {
 public:
  using Texts = std::unordered_map<std::string, std::set<std::size_t>>;

  // The entries of `arr` whose member `key` reads as `text`, in order; null for none.
  const std::set<std::size_t>* entries(const boost::json::array& arr, const std::string& key,
                                       const std::string& text) {
    Texts& texts = texts_of(arr, key);
    auto it = texts.find(text);
    return it == texts.end() ? nullptr : &it->second;
  }

  // The entries of `arr` by the text of their member `key`, once a match has compared it.
  Texts* compared(const boost::json::array& arr, const std::string& key) {
    auto a = arrays_.find(&arr);
    if (a == arrays_.end()) return nullptr;
    auto t = a->second.texts.find(key);
    return t == a->second.texts.end() ? nullptr : &t->second;
  }

  // The compared member of `entry` now reads as `after`.
  static void retext(Texts& texts, std::size_t entry, const std::string& before, std::string after) {
    auto it = texts.find(before);
    if (it == texts.end() || it->second.erase(entry) == 0) fatal("a compared member was not under its text");
    texts[std::move(after)].insert(entry);
  }

 private:
  struct OfArray {
    std::unordered_map<std::string, std::vector<std::size_t>> holding;  // member name: entries with it
    std::unordered_map<std::string, Texts> texts;
  };

  Texts& texts_of(const boost::json::array& arr, const std::string& key) {
    auto [a, fresh] = arrays_.try_emplace(&arr);
    if (fresh)
      for (std::size_t i = 0; i < arr.size(); ++i)
        if (const auto* o = arr[i].if_object())
          for (const auto& kv : *o) a->second.holding[std::string(kv.key())].push_back(i);
    auto [t, fresh_key] = a->second.texts.try_emplace(key);
    if (fresh_key)
      if (auto h = a->second.holding.find(key); h != a->second.holding.end())
        for (std::size_t i : h->second) t->second[match_text(*arr[i].get_object().if_contains(key))].insert(i);
    return t->second;
  }

  // The era's arrays stay where they are while figures are scaled: only numbers change.
  std::unordered_map<const boost::json::array*, OfArray> arrays_;
};

void step_into(const boost::json::object& era, const Reached& at, const Step& step,
               std::vector<Reached>& next, MatchIndex& index) {
  const boost::json::object* obj = at.value ? at.value->if_object() : &era;
  const boost::json::array* arr = at.value ? at.value->if_array() : nullptr;
  auto member = [&](const boost::json::key_value_pair& kv) {
    next.push_back({with(at.path, Seg{Seg::Kind::Key, std::string(kv.key()), 0}), &kv.value()});
  };
  auto element = [&](std::size_t i) {
    next.push_back({with(at.path, Seg{Seg::Kind::Index, {}, i}), &(*arr)[i]});
  };
  switch (step.kind) {
    case Step::Kind::Key:
      if (obj) {
        auto it = obj->find(step.key);
        if (it != obj->end()) member(*it);
      } else if (arr) {
        std::string_view k = step.key;
        if (!k.empty() && k.front() == '+') k.remove_prefix(1);
        if (all_digits(k))
          if (auto i = parse_u64(k); i && *i < arr->size()) element(static_cast<std::size_t>(*i));
      }
      break;
    case Step::Kind::All:
      if (obj)
        for (const auto& kv : *obj) member(kv);
      else if (arr)
        for (std::size_t i = 0; i < arr->size(); ++i) element(i);
      break;
    case Step::Kind::Index:
      if (arr && step.index < arr->size()) element(static_cast<std::size_t>(step.index));
      break;
    case Step::Kind::Match:
      if (arr)
        if (const auto* found = index.entries(*arr, step.key, step.value))
          for (std::size_t i : *found) element(i);
      break;
  }
}

boost::json::value* value_at(boost::json::object& era, std::span<const Seg> path) {
  boost::json::value* v = nullptr;
  for (const Seg& s : path) {
    if (s.kind == Seg::Kind::Key) {
      boost::json::object& o = v ? v->as_object() : era;
      v = o.if_contains(s.key);
    } else {
      v = &v->as_array()[s.index];
    }
    if (!v) fatal("a located path no longer reaches its value");
  }
  return v;
}

double number_or_zero(const boost::json::value* v) {
  return v && v->is_number() ? v->to_number<double>() : 0.0;
}

const boost::json::value* member(const boost::json::value* v, std::string_view key) {
  const auto* o = v ? v->if_object() : nullptr;
  return o ? o->if_contains(key) : nullptr;
}

bool non_empty_text(const boost::json::value* v) { return v && v->is_string() && !v->get_string().empty(); }

boost::json::array figures_of(const boost::json::value* v) {
  const auto* f = member(v, "figures");
  if (f && f->is_array()) return f->get_array();
  return {};
}

}  // namespace

std::vector<Step> parse_path(std::string_view text) {
  std::vector<Step> steps;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    char c = text[i];
    if (c == '.' || c == ']') {
      ++i;
      continue;
    }
    if (c == '[') {
      std::size_t close = text.find(']', i + 1);
      if (close == std::string_view::npos || close == i + 1) {
        ++i;
        continue;
      }
      std::string_view inner = text.substr(i + 1, close - i - 1);
      Step s;
      if (inner == "*") {
        s.kind = Step::Kind::All;
      } else if (all_digits(inner)) {
        s.kind = Step::Kind::Index;
        s.index = parse_u64(inner).value_or(std::numeric_limits<std::uint64_t>::max());
      } else if (auto eq = inner.find('='); eq != std::string_view::npos) {
        s.kind = Step::Kind::Match;
        s.key = std::string(inner.substr(0, eq));
        s.value = std::string(inner.substr(eq + 1));
      } else {
        s.key = std::string(inner);
      }
      steps.push_back(std::move(s));
      i = close + 1;
      continue;
    }
    std::size_t end = text.find_first_of(".[]", i);
    if (end == std::string_view::npos) end = n;
    std::string_view name = text.substr(i, end - i);
    Step s;
    if (name == "*")
      s.kind = Step::Kind::All;
    else
      s.key = std::string(name);
    steps.push_back(std::move(s));
    i = end;
  }
  return steps;
}

namespace {

std::vector<Path> locate_with(const boost::json::object& era, std::string_view text, MatchIndex& index) {
  std::vector<Reached> current{{Path{}, nullptr}};
  for (const Step& step : parse_path(text)) {
    std::vector<Reached> next;
    for (const Reached& at : current) step_into(era, at, step, next, index);
    current = std::move(next);
    if (current.empty()) break;
  }
  std::vector<Path> out;
  out.reserve(current.size());
  for (Reached& r : current) out.push_back(std::move(r.path));
  return out;
}

// The texts a match compares of the member that `path` ends on, when it is a member
// of an array's entry that some match step has compared.
MatchIndex::Texts* compared_member(boost::json::object& era, const Path& path, MatchIndex& index) {
  const std::size_t n = path.size();
  if (n < 3 || path[n - 1].kind != Seg::Kind::Key || path[n - 2].kind != Seg::Kind::Index) return nullptr;
  const auto* arr = value_at(era, std::span(path).first(n - 2))->if_array();
  return arr ? index.compared(*arr, path[n - 1].key) : nullptr;
}

}  // namespace

std::vector<Path> locate(const boost::json::object& era, std::string_view text) {
  MatchIndex index;
  return locate_with(era, text, index);
}

Status apply_state_string(boost::json::object& era) {
  const boost::json::value* ss_in_era = era.if_contains("stateString");
  if (!ss_in_era) return {};
  const double per_string = number_or_zero(member(era.if_contains("money"), "perString"));
  // Read from a copy, so that a figure naming a member of "stateString" cannot
  // change what the conversion reads.
  const boost::json::value ss = *ss_in_era;
  const double coins = number_or_zero(member(&ss, "coins"));
  if (!(per_string > 0 && coins > 0 && coins <= per_string))
    return err_text("stateString.coins: a count of coins to the string, at most money.perString");
  if (!non_empty_text(member(&ss, "source"))) return err_text("stateString: no source");
  const boost::json::value* mint = member(&ss, "mint");
  if (mint && !non_empty_text(member(mint, "source"))) return err_text("stateString.mint: no source");

  boost::json::array figures = figures_of(&ss);
  for (auto& f : figures_of(mint)) figures.push_back(f);

  std::set<Path> seen;
  MatchIndex index;
  for (const auto& figure : figures) {
    const auto* at = member(&figure, "at");
    std::string at_text = at && at->is_string() ? std::string(at->get_string()) : std::string();
    if (at_text.empty() || !non_empty_text(member(&figure, "source")))
      return err("stateString: a figure without its path or its unit's source ({})", at_text);
    std::vector<Path> paths = locate_with(era, at_text, index);
    if (paths.empty()) return err("stateString: {} names nothing in the era", at_text);
    for (Path& path : paths) {
      boost::json::value* v = path.empty() ? nullptr : value_at(era, path);
      if (!v || !v->is_number()) return err("stateString: {} names a value that is not a number", at_text);
      MatchIndex::Texts* texts = compared_member(era, path, index);
      const std::size_t entry = texts ? path[path.size() - 2].index : 0;
      if (!seen.insert(std::move(path)).second)
        return err("stateString: {} names a figure another path names too", at_text);
      const double scaled = v->to_number<double>() * coins / per_string;
      if (!std::isfinite(scaled)) return err("stateString: {}: not a finite number", at_text);
      const std::string before = texts ? match_text(*v) : std::string();
      *v = scaled;
      if (texts) MatchIndex::retext(*texts, entry, before, match_text(*v));
    }
  }
  return {};
}

}  // namespace sim::era
