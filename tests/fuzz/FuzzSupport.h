// What the file-reader fuzzers share: an abort on a broken promise, which
// libFuzzer reports as a crash with the input that broke it.
#pragma once

#include <cstddef>  // the fuzzers' entry takes uint8_t and size_t
#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
