#pragma once
// Games that open at a later starting date. Their worlds are run forward from the era's
// first day with no player's house and kept, as a kept-world file the host stores and
// hands back, so that the whole history runs once per key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "derived.hpp"
#include "ids.hpp"
#include "sim.hpp"
#include "situations_rec.hpp"
#include "state.hpp"

namespace sim::era {
class Era;
}
namespace sim::settings {
struct Settings;
}
namespace sim::missions::data {
struct Plan;
}

namespace sim::missions::later {

// What keys a kept world: the world data's version text, the seed, the starting day and
// the history mode. Worlds of equal keys are interchangeable.
struct Key {
  std::string version;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  situations::Mode mode = situations::Mode::Historical;
  bool operator==(const Key&) const = default;
};

// "historical", "bending" or "freePlay".
std::string_view mode_name(situations::Mode mode);

// The name a host may store the world's file under: "{version}_{day}_{seed}_{mode}.world".
std::string file_name(const Key& key);

// The kept-world file: the 16-byte first line, the key as one line of compact JSON, then
// the save bytes.
std::vector<std::uint8_t> file(const Key& key, std::span<const std::uint8_t> save);

// A kept-world file taken apart; the save is a view into the bytes read.
struct Read {
  Key key;
  std::span<const std::uint8_t> save;
};
Result<Read> read(std::span<const std::uint8_t> bytes);

// The digest behind the version text: 64-bit FNV-1a from a start value of our own.
struct Digest {
  std::uint64_t h = 0x76616e74616d6572ull;  // "vantamer"
  void byte(std::uint8_t b);
  void bytes(std::string_view s);
  void length(std::uint64_t n);
  void number(double x);
  void value(const boost::json::value& v);
  void object(const boost::json::object& o);
};

// The version text of the world data: the digest of every era part and the settings,
// as 16 lowercase hexadecimal digits.
std::string version(const era::Era& era, const settings::Settings& settings);

// The store of kept worlds: one save per key, the latest stored last.
struct Worlds {
  std::vector<std::pair<Key, std::vector<std::uint8_t>>> list;

  // Stores the save under the key, dropping any held under an equal key.
  void keep(const Key& key, std::vector<std::uint8_t> save);
  // Reads a file handed back by the host and stores it; refused, changing nothing, when it
  // is no kept-world file, was made from other data (`version`), or holds no save.
  Result<Key> put_file(std::span<const std::uint8_t> bytes, std::string_view version);
  // The save kept under the key, if any.
  const std::vector<std::uint8_t>* find(const Key& key) const;
};

// A world being run forward from the era's first day to its key's day. Its parallel day
// parts use the worker-thread count of its derived caches, as an open game's do.
struct Making {
  Sim sim;
  Key key;  // its day is the target day

  // Runs at most `n` days, each ticked until the double-hour reads 2, stopping at the
  // target. Answers whether the target day is reached.
  Result<bool> run(std::uint32_t n);
  // Consumes the making at its target day: stores the kept world and answers its file.
  Result<std::vector<std::uint8_t>> keep(Worlds& worlds) &&;
};

// The mission's opening day.
std::int32_t day(const world::World& world, const data::Plan& mission);

// The state of a game at the key's later date with the player's house at the seat, from
// the store; a world the store lacks is made now and kept there.
Result<std::pair<state::State, derived::Derived>> open(const world::World& world, const Key& key,
                                                        Worlds& worlds, ids::Mkt seat,
                                                        const data::Plan* mission);

// The seats open to a new house at the key's date; none while no world is kept for it.
Result<std::optional<boost::json::value>> seats_on(const world::World& world, const Key& key,
                                                   const Worlds& worlds);

// {"day", "seats"}: the markets a new house may take as its seat in that state.
boost::json::value seats(const world::World& world, const state::State& state);

}  // namespace sim::missions::later
