// era-bundle <era folder> [<bundle file>]
// Assembles the era's files into the one-object bundle, checks that it reads as an
// era, and writes it to the file or to standard output.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "era.hpp"
#include "era/bundle.hpp"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: era-bundle <era folder> [<bundle file>]\n");
    return 2;
  }
  auto bundle = sim::era::bundle_dir(argv[1]);
  if (!bundle) {
    std::fprintf(stderr, "era-bundle: %s\n", bundle.error().message.c_str());
    return 1;
  }
  if (auto era = sim::era::Era::from_bundle(*bundle); !era) {
    std::fprintf(stderr, "era-bundle: %s\n", era.error().message.c_str());
    return 1;
  }
  if (argc == 3) {
    std::ofstream out(argv[2], std::ios::binary);
    out << *bundle;
    if (!out) {
      std::fprintf(stderr, "era-bundle: %s cannot be written\n", argv[2]);
      return 1;
    }
  } else {
    std::cout << *bundle;
  }
  return 0;
}
