#pragma once
// The coin ledger: the only way money moves between holder rows, enters or leaves.
// Every payment informs the modules that keep books of their own and, while accounts
// are kept, is totalled by kind and posted to the flow book.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "run/accounts.hpp"

namespace sim::state {
struct State;
}

namespace sim::ledger {

enum class Kind : std::uint8_t {
  Casting, Mint, StatePay, Sale, Purchase, Rent, Tax, SalesTax, TransitTax, Freight, Wages,
  Services, Upkeep, Building, Transport, Interest, Loan, Repay, Event, Contract, Skim, Seizure,
  Capital, Inputs, Deposit, Withdrawal, DepositInterest, Dividend, Voucher, Advance, Penalty,
  Dowry, Wedding, Funeral, Study, Exam, Salary, Division, Estate, Catch, BoMai, StateSale,
  Licence, Paper, Retired, Exchange, Migration, Brokerage, Guild, Seat, Postage, HouseDeal,
  HouseLoan, HouseInterest, Pocket, Living, Land, Rank
};
inline constexpr std::size_t kKinds = 58;
constexpr std::uint32_t enum_count(Kind) { return kKinds; }
// The name used in books and messages, e.g. "salesTax".
const char* name(Kind k);
// Every kind in order (the offices lay out their receipt accounts by it).
const std::array<Kind, kKinds>& all_kinds();

// (payer, payee, kind); a missing side is the outside of the books: the mint or paper
// source for creation, the retired sink for retirement.
using PairKey = std::tuple<std::optional<ids::Holder>, std::optional<ids::Holder>, Kind>;
struct PairTotal {
  std::int64_t total = 0;
  std::uint64_t count = 0;
  bool operator==(const PairTotal&) const = default;
};

// The ledger's running totals, kept beside the state only while a run asks for them.
struct Accounts {
  std::optional<std::map<PairKey, PairTotal>> pairs;
  std::array<std::int64_t, kKinds> by_kind{};
  std::optional<run::accounts::Book> book;
  std::uint32_t current_tag = 0;  // 0: none
};

// Pays `amount` (rounded to whole wen) from one holder to another; a negative amount
// moves the other way. Returns the wen paid, or why it was refused. Balances are not
// checked: callers that must not overdraw check first.
Result<std::int64_t> pay_with(state::State& state, std::optional<Accounts>& accounts,
                              ids::Holder from, ids::Holder to, Kind kind, double amount,
                              bool claims);
// Books a movement already made (a missing side is the outside of the books).
void paid(state::State& state, std::optional<Accounts>& accounts,
          std::optional<ids::Holder> payer, std::optional<ids::Holder> payee,
          std::int64_t wen, Kind kind);
// New money for a holder, as coin or as paper; returns the wen created.
std::int64_t create(state::State& state, std::optional<Accounts>& accounts, ids::Holder holder,
                    bool paper, double amount);
// Takes money out of circulation from a holder; returns the wen retired.
std::int64_t retire_value(state::State& state, std::optional<Accounts>& accounts,
                          ids::Holder holder, std::int64_t wen);
// Retires at most the holder's coin that its notes do not make up.
std::int64_t retire(state::State& state, std::optional<Accounts>& accounts, ids::Holder holder,
                    double amount);

// The coin held by all rows of each money area.
std::vector<std::int64_t> area_money(const state::State& state);
// Per money area: held + retired − opening − minted − paper; all 0 while the books balance.
std::vector<std::int64_t> gaps(const state::State& state);
// The day's check: a stored refusal first, then any gap.
Status check(const state::State& state);
// Splits a whole-wen total over weights by largest remainders.
std::vector<std::int64_t> distribute(std::int64_t total, const std::vector<double>& weights);

// Makes `text` the current account tag; returns the tag to put back.
std::uint32_t enter_tag(std::optional<Accounts>& accounts, std::string_view text);
void leave_tag(std::optional<Accounts>& accounts, std::uint32_t previous);

// Runs `work` with `text` as the current tag (the record's `tag` text and, when a flow
// book is kept, the accounts' tag id); both are put back whatever the work returns.
// `Rec` is the derived record (members `accounts` and `tag`).
template <class Rec, class Work>
auto keyed(Rec& rec, std::string_view text, Work&& work) -> std::invoke_result_t<Work&> {
  std::optional<std::string> old_text = std::exchange(rec.tag, std::string(text));
  std::uint32_t old_tag = enter_tag(rec.accounts, text);
  if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
    work();
    leave_tag(rec.accounts, old_tag);
    rec.tag = std::move(old_text);
  } else {
    auto out = work();
    leave_tag(rec.accounts, old_tag);
    rec.tag = std::move(old_text);
    return out;
  }
}

// Makes "head:gongshi" the current tag when a flow book is kept; returns the tag to put
// back (0, and nothing changed, without a book).
std::uint32_t tag_with(std::optional<Accounts>& accounts);

}  // namespace sim::ledger
