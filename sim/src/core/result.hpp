#pragma once
// The one error type of the core and the result of every operation that can fail.
//
// A small expected-like type of our own: the standard one is not usable with every
// compiler we build with (the fuzz build uses clang, whose libstdc++ <expected> is off).
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <fmt/format.h>

namespace sim {

struct Error {
  std::string message;
  bool operator==(const Error&) const = default;
};

struct Unexpected {
  Error error;
};

// A failure with an English message; placeholders are fmt's.
template <class... A>
[[nodiscard]] Unexpected err(fmt::format_string<A...> f, A&&... a) {
  return Unexpected{Error{fmt::format(f, std::forward<A>(a)...)}};
}
[[nodiscard]] inline Unexpected err_text(std::string m) { return Unexpected{Error{std::move(m)}}; }

// A broken internal invariant: no input can reach it, so the process stops.
[[noreturn]] void fatal(const char* text);

template <class T>
class [[nodiscard]] Result {
 public:
  using value_type = T;
  Result(const T& v) : v_(std::in_place_index<0>, v) {}
  Result(T&& v) : v_(std::in_place_index<0>, std::move(v)) {}
  template <class U>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Unexpected> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& u) : v_(std::in_place_index<0>, std::forward<U>(u)) {}
  Result(Unexpected u) : v_(std::in_place_index<1>, std::move(u.error)) {}

  bool has_value() const { return v_.index() == 0; }
  explicit operator bool() const { return has_value(); }
  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  Error& error() { return std::get<1>(v_); }
  const Error& error() const { return std::get<1>(v_); }
  // The failure as an Unexpected, to pass it up unchanged.
  Unexpected fail() const& { return Unexpected{error()}; }
  Unexpected fail() && { return Unexpected{std::move(std::get<1>(v_))}; }

 private:
  std::variant<T, Error> v_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  using value_type = void;
  Result() = default;
  Result(Unexpected u) : failed_(true), error_(std::move(u.error)) {}
  bool has_value() const { return !failed_; }
  explicit operator bool() const { return !failed_; }
  Error& error() { return error_; }
  const Error& error() const { return error_; }
  Unexpected fail() const& { return Unexpected{error_}; }
  Unexpected fail() && { return Unexpected{std::move(error_)}; }

 private:
  bool failed_ = false;
  Error error_;
};

using Status = Result<void>;

// A failure with context put before the message: "{context}: {message}".
inline Unexpected context(std::string_view ctx, const Error& e) {
  return Unexpected{Error{fmt::format("{}: {}", ctx, e.message)}};
}

}  // namespace sim

// Propagation helpers: SIM_TRY(auto x, expr) binds the value or returns the failure;
// SIM_CHECK(expr) returns the failure of a Result<void>.
#define SIM_CONCAT_(a, b) a##b
#define SIM_CONCAT(a, b) SIM_CONCAT_(a, b)
#define SIM_TRY_IMPL(tmp, decl, expr) \
  auto tmp = (expr);                  \
  if (!tmp) return std::move(tmp).fail(); \
  decl = std::move(*tmp)
#define SIM_TRY(decl, expr) SIM_TRY_IMPL(SIM_CONCAT(sim_try_, __LINE__), decl, expr)
#define SIM_CHECK(expr)                                         \
  do {                                                          \
    auto sim_check_r = (expr);                                  \
    if (!sim_check_r) return std::move(sim_check_r).fail();     \
  } while (0)
