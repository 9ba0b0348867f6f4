#include "house/kin_names.hpp"

#include "era.hpp"
#include "json/read.hpp"
#include "world.hpp"

namespace sim::house::kin {

namespace {

struct NamingPart {
  static constexpr std::string_view kJsonName = "Naming";
  Names names;
  template <class F>
  void fields(F& f) {
    f.def("surnames", names.surnames);
    f.def("given", names.given);
    f.def("female", names.female);
    f.def("outsider", names.outsider);
    f.def("house", names.house);
  }
};

}  // namespace

Result<Names> Names::of(const world::World& world) {
  const auto at = world.era.find("naming");
  if (at == world.era.end() || at->value().is_null()) return Names{};
  json::ValueIn in(at->value());
  NamingPart part;
  if (auto st = json::read(in, part); !st) return era::Era::part_error("naming", st.error());
  return std::move(part.names);
}

std::string with_surname(std::string_view pattern, std::string_view surname) {
  static constexpr std::string_view kToken = "{surname}";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = pattern.find(kToken); at != std::string_view::npos;
       at = pattern.find(kToken, from)) {
    out.append(pattern.substr(from, at - from));
    out.append(surname);
    from = at + kToken.size();
  }
  out.append(pattern.substr(from));
  return out;
}

}  // namespace sim::house::kin
