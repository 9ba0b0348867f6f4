#include "save/slots.hpp"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <utility>

#include "save/code.hpp"

namespace sim::save {

namespace {

constexpr std::size_t kMaxFields = 16;
constexpr std::size_t kContextsPerField = 26 * 26;
constexpr unsigned kNoResidual = 25;

// A table is held whole in memory when read, so it may hold no more values than a
// gibibyte of them, as much as a whole save may inflate to. Real tables are far
// smaller (tens of millions of values).
constexpr std::uint64_t kMaxTableValues = std::uint64_t{1} << 28;

// A forged size must be refused before the table is allocated, so the coded bytes are
// checked to be able to describe what the sizes claim. Every adaptive decision narrows
// the coder's range to at most 4092/4096 of itself (the pairs' estimates stay within
// 4..4091 of 4096, and the range stays at least 2^24 so rounding adds under 2^-22),
// which costs at least 0.00140 bits. The decoder starts with 8 bits of slack and gains
// 8 per byte after the fifth, so B coded bytes hold at most 5678 (B - 4) decisions. A
// table needs one decision per series and six per value; 6144 per byte is a bound no
// genuine stream reaches.
constexpr std::uint64_t kMaxDecisionsPerByte = 6144;

// Whether the product of the factors is at most the limit, without overflow.
bool product_within(std::initializer_list<std::uint64_t> factors, std::uint64_t limit) {
  for (std::uint64_t x : factors)
    if (x == 0) return true;
  std::uint64_t acc = 1;
  for (std::uint64_t x : factors) {
    if (acc > limit / x) return false;
    acc *= x;
  }
  return true;
}

std::vector<std::size_t> order_of(std::span<const std::int32_t> days) {
  std::vector<std::size_t> ord;
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i] >= 0) ord.push_back(i);
  std::stable_sort(ord.begin(), ord.end(),
                   [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
  return ord;
}

// The zigzag form of value - prediction.
std::uint64_t residual(std::uint32_t value, std::int64_t prediction) {
  std::int64_t d = static_cast<std::int64_t>(value) - prediction;
  return (static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63);
}

unsigned bits(std::uint64_t r) { return static_cast<unsigned>(std::bit_width(r)); }
unsigned size_of(std::uint64_t r) { return std::min(bits(r), 24u); }

std::int64_t prediction(std::span<const std::uint32_t> s, std::size_t k, bool extend) {
  if (k == 0) return 0;
  if (k == 1 || !extend) return s[k - 1];
  return 2 * static_cast<std::int64_t>(s[k - 1]) - static_cast<std::int64_t>(s[k - 2]);
}

// Repeating the last value (false) or extending the last step (true), whichever
// costs fewer residual bits; a tie extends.
bool choose_extend(std::span<const std::uint32_t> s) {
  std::uint64_t repeat = 0, extend = 0;
  for (std::size_t k = 1; k < s.size(); ++k) {
    repeat += bits(residual(s[k], s[k - 1]));
    extend += bits(residual(s[k], prediction(s, k, true)));
  }
  return extend <= repeat;
}

}  // namespace

Result<std::uint64_t> get(std::span<const std::uint8_t> bytes, std::size_t& cursor) {
  std::uint64_t v = 0;
  for (std::size_t i = 0;; ++i) {
    if (cursor >= bytes.size() || i >= bytes.size() - cursor)
      return err_text("the saved slots are cut short");
    std::uint8_t b = bytes[cursor + i];
    if (i == 9 && (b & 0x80)) return err_text("a saved value overflows");
    v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) {
      cursor += i + 1;
      return v;
    }
  }
}

std::vector<std::size_t> DaySlots::order() const { return order_of(slot_days); }

Result<DaySlots::Coded> DaySlots::code() const {
  if (fields.size() > kMaxFields) return err_text("the slots hold too many fields");
  static const std::vector<std::uint32_t> kNone;
  // A field missing a slot's list is read as holding an empty one.
  auto list = [&](std::size_t f, std::size_t slot) -> const std::vector<std::uint32_t>& {
    return slot < fields[f].size() ? fields[f][slot] : kNone;
  };

  const std::vector<std::size_t> ord = order();
  const std::size_t n = ord.size();
  std::size_t values = 0;
  if (n > 0 && !fields.empty()) {
    values = list(0, ord[0]).size();
    if (values != 0 && (width == 0 || values % width != 0))
      return err("the slots' {} values are not markets × {}", values, width);
    for (std::size_t f = 0; f < fields.size(); ++f)
      for (std::size_t slot : ord)
        if (list(f, slot).size() != values)
          return err("slot {} holds {} values, not {}", slot, list(f, slot).size(), values);
    if (!product_within({values, n, fields.size()}, kMaxTableValues))
      return err_text("the slots hold more values than a save can hold");
  }
  const std::size_t markets = width == 0 ? 0 : values / width;

  code::Encoder e;
  if (!fields.empty() && width > 0 && markets > 0 && n > 0) {
    code::Sizes sizes(kContextsPerField * fields.size());
    std::vector<code::Pair> predictors(fields.size());
    std::vector<std::uint32_t> s(n);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const std::size_t base = kContextsPerField * f;
      for (std::size_t c = 0; c < width; ++c) {
        for (std::size_t m = 0; m < markets; ++m) {
          const std::size_t at = c + m * width;
          for (std::size_t k = 0; k < n; ++k) s[k] = fields[f][ord[k]][at];
          const bool extend = choose_extend(s);
          e.bit(predictors[f], extend);
          unsigned a = kNoResidual, b = kNoResidual;
          for (std::size_t k = 0; k < n; ++k) {
            std::uint64_t r = residual(s[k], prediction(s, k, extend));
            sizes.put(e, base + 26 * a + b, r);
            b = a;
            a = size_of(r);
          }
        }
      }
    }
  }
  return Coded{static_cast<std::uint32_t>(values), std::move(e).finish()};
}

Result<DaySlots> DaySlots::uncode(std::span<const std::int32_t> slot_days, std::uint32_t width,
                                  std::uint32_t values, std::uint32_t field_count,
                                  std::span<const std::uint8_t> coded) {
  if (values != 0 && (width == 0 || values % width != 0))
    return err_text("the saved slots have no layout");
  if (field_count > kMaxFields) return err_text("the saved slots hold too many fields");
  const std::vector<std::size_t> ord = order_of(slot_days);
  const std::size_t n = ord.size();
  SIM_TRY(code::Decoder d, code::Decoder::make(coded));
  const std::uint32_t markets = width == 0 ? 0 : values / width;
  const bool any = width > 0 && markets > 0;

  // Sizes are checked before anything is allocated: every series costs a decision and
  // every value six, so the bytes at hand bound what they can describe.
  if (any && !product_within({field_count, values, 1 + 6 * std::uint64_t{n}},
                             kMaxDecisionsPerByte * coded.size()))
    return err_text("the saved slots hold more values than their bytes can describe");
  if (any && !product_within({field_count, values, n}, kMaxTableValues))
    return err_text("the saved slots hold more values than a save can hold");

  DaySlots t;
  t.slot_days.assign(slot_days.begin(), slot_days.end());
  t.width = width;
  t.fields.resize(field_count);
  for (auto& field : t.fields) {
    field.resize(slot_days.size());
    for (std::size_t slot : ord) field[slot].assign(values, 0);
  }
  if (any && field_count > 0) {
    code::Sizes sizes(kContextsPerField * field_count);
    std::vector<code::Pair> predictors(field_count);
    std::vector<std::uint32_t> s(n);
    for (std::size_t f = 0; f < field_count; ++f) {
      const std::size_t base = kContextsPerField * f;
      auto& field = t.fields[f];
      for (std::size_t c = 0; c < width; ++c) {
        for (std::size_t m = 0; m < markets; ++m) {
          const std::size_t at = c + m * width;
          SIM_TRY(const bool extend, d.bit(predictors[f]));
          unsigned a = kNoResidual, b = kNoResidual;
          for (std::size_t k = 0; k < n; ++k) {
            SIM_TRY(std::uint64_t r, sizes.get(d, base + 26 * a + b));
            std::uint64_t delta = (r >> 1) ^ (0 - (r & 1));
            std::uint64_t v = static_cast<std::uint64_t>(prediction(s, k, extend)) + delta;
            if (v >> 32) return err_text("a saved value out of range");
            s[k] = static_cast<std::uint32_t>(v);
            field[ord[k]][at] = s[k];
            b = a;
            a = size_of(r);
          }
        }
      }
    }
  }
  if (d.pos() != coded.size()) return err_text("the saved slots hold more than their days");
  return t;
}

void DaySlots::save(Writer& w) const {
  put(w, slot_days);
  put(w, width);
  auto c = code();
  if (!c) {
    w.fail(c.error().message);
    c = Coded{0, {}};
  }
  put(w, c->values);
  put(w, static_cast<std::uint32_t>(fields.size()));
  put(w, c->coded);
}

void DaySlots::load(Reader& r) {
  std::vector<std::int32_t> days;
  std::uint32_t w = 0, values = 0, count = 0;
  r(days, w, values, count);
  std::size_t len = r.len();
  auto coded = r.raw(len);
  if (r.failed()) return;
  // The table is charged to the reader's memory budget before it is built: each field
  // holds a list per slot, and each used slot's list holds the values.
  if (count <= kMaxFields) {
    const std::uint64_t used = static_cast<std::uint64_t>(
        std::count_if(days.begin(), days.end(), [](std::int32_t d) { return d >= 0; }));
    if (!r.charge(count, sizeof(std::vector<std::vector<std::uint32_t>>)) ||
        !r.charge(std::uint64_t{count} * days.size(), sizeof(std::vector<std::uint32_t>)) ||
        !r.charge(std::uint64_t{count} * used,
                  values == 0 ? 0 : std::size_t{values} * sizeof(std::uint32_t) + kBlockCost))
      return;
  }
  auto t = uncode(days, w, values, count, coded);
  if (!t) return r.fail(t.error().message);
  *this = std::move(*t);
}

}  // namespace sim::save
