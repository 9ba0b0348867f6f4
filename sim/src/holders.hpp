#pragma once
// The coin-holder table: every wen of the game sits in one of its rows. Rows are never
// removed, so old holder numbers keep pointing at the same place; a released row may be
// taken again for a new holder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::holders {

enum class HolderKind : std::uint8_t {
  Market, Class, Treasury, Inner, Vault, Shop, Changping, Shiyi, Exchange, AreaOffice, Office,
  PawnOffice, Agent, Venture, Trader, House, Purse, Pawnshop, KinPurse, Aboard, Unported, Fayun,
  Regional, AgentPurse
};
constexpr std::uint32_t enum_count(HolderKind) { return 24; }
const char* name(HolderKind k);

// The layout of the fixed rows, made by the world builder.
struct HolderLayout {
  std::uint32_t markets = 0;        // markets with population classes (the first markets)
  std::uint32_t other_markets = 0;  // further markets (market rows only)
  std::uint32_t classes = 0;        // population classes per market
  std::uint32_t class_base = 0;     // first class row
  std::uint32_t area_base = 0;      // first per-area row
  std::uint32_t extra_areas = 0;    // money areas beyond the home area
  std::uint32_t total = 0;          // number of fixed rows
  std::uint32_t treasury = 0, inner = 0, vault = 0, shop = 0, changping = 0, shiyi = 0,
                exchange = 0;

  // The layout for these counts (`areas` counts the home area).
  static HolderLayout make(std::uint32_t markets, std::uint32_t other_markets,
                           std::uint32_t classes, std::uint32_t areas);
  // The kinds of the fixed rows, `total` of them, in row order.
  std::vector<HolderKind> kinds() const;
};

struct Holders {
  std::vector<std::int64_t> coin;
  std::vector<ids::Area> area;
  std::vector<HolderKind> kind;
  std::vector<std::uint32_t> owner;
  std::vector<std::uint32_t> record;
  std::vector<std::uint32_t> free;  // released rows not yet reused; a stack
  // The first refusal the daily ledger check must report. Saved with the table: a save
  // made at the hour the day carry is empty must not lose it.
  std::optional<std::string> first_refusal;
  // Not saved: per row, 1 while released; rebuilt from `free` whenever its length
  // differs from the number of rows.
  std::vector<std::uint8_t> released;

  SIM_FIELDS(coin, area, kind, owner, record, free, first_refusal)
  bool operator==(const Holders& o) const {
    return coin == o.coin && area == o.area && kind == o.kind && owner == o.owner &&
           record == o.record && free == o.free && first_refusal == o.first_refusal;
  }

  std::uint32_t size() const { return static_cast<std::uint32_t>(coin.size()); }
  // A loaded table whose lists disagree, or whose free list or owners name rows it does
  // not have, is refused.
  std::optional<std::string> check() const;
  // A table of exactly the fixed rows; `market_areas` holds the money area of each market.
  static Holders fixed(const HolderLayout& layout, const std::vector<ids::Area>& market_areas);
  // Appends a row with 0 coin; its owner is itself when none is given.
  ids::Holder push(HolderKind kind, ids::Area area, std::optional<std::uint32_t> owner,
                   std::uint32_t record);
  // As push, but takes the most recently released row when it holds no coin.
  ids::Holder alloc(HolderKind kind, ids::Area area, std::optional<std::uint32_t> owner,
                    std::uint32_t record);
  // Ends a holder; refused for a row holding coin or already released.
  Status release(ids::Holder h);
  // Whether the holder has been released.
  bool ended(ids::Holder h);
  // Keeps the text as the first refusal unless one is stored already.
  void refuse(std::string text);
  // Brings `released` up to date with `free`.
  void sync_released();
};

}  // namespace sim::holders
