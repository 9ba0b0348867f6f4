#pragma once
// The checkout's root, where the sample era and the tests' reference files lie: the
// environment's VANTAMERE_SOURCE_DIR (CTest sets it), or else the nearest folder above the
// running program that holds eras/sample (programs are built under build/<preset>). Found at
// run time rather than compiled in, so that a second clone compiles to the same objects and
// reuses the compiler cache.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace sim::testing {

inline std::string source_dir() {
  if (const char* root = std::getenv("VANTAMERE_SOURCE_DIR"); root && *root) return root;
  std::error_code ec;
  auto at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (; !ec && at.has_relative_path(); at = at.parent_path())
    if (std::filesystem::exists(at / "eras" / "sample", ec)) return at.string();
  return ".";
}

}  // namespace sim::testing
