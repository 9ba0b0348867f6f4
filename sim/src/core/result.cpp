#include "core/result.hpp"

#include <cstdio>

namespace sim {

void fatal(const char* text) {
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace sim
