// Stands in for the kept-world functions of the embeddable interface while the library has
// none: each takes over its buffers as they all do and answers that keeping worlds is not
// available yet. The build drops this file once the library brings its own.
#include "slots.hpp"
#include "vantamere.h"

namespace {
constexpr const char* kNotYet = "kept worlds: not available yet";
}

extern "C" {

int32_t core_world_key(uint8_t* bundle, size_t bundle_len, uint8_t* options, size_t options_len) {
  vantamere::lib::Input b(bundle, bundle_len), o(options, options_len);
  return vantamere::lib::fail(kNotYet);
}

int32_t core_world_begin(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                         size_t options_len) {
  vantamere::lib::Input b(bundle, bundle_len), o(options, options_len);
  return vantamere::lib::fail(kNotYet);
}

int32_t core_world_seats(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                         size_t options_len) {
  vantamere::lib::Input b(bundle, bundle_len), o(options, options_len);
  return vantamere::lib::fail(kNotYet);
}

int32_t core_keep(uint8_t* bundle, size_t bundle_len, uint8_t* file, size_t file_len) {
  vantamere::lib::Input b(bundle, bundle_len), f(file, file_len);
  return vantamere::lib::fail(kNotYet);
}

int32_t core_world_run(uint32_t) { return vantamere::lib::fail(kNotYet); }

void core_world_stop(void) {}

}  // extern "C"
