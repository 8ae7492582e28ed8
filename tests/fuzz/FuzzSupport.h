// What the file-reader fuzzers share: a scratch file to hand the bytes to the
// readers by name, as the game does, and an abort on a broken promise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// A file of this process's own, rewritten for each input; in memory where
// the system offers a folder for it, as millions of rewrites follow.
inline const std::string& ScratchFile(const char* extension) {
  static const std::string name = [extension] {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return path + "/rovu-fuzz-" + std::to_string(getpid()) + extension;
  }();
  return name;
}

inline void WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  Require(file != nullptr);
  Require(size == 0 || std::fwrite(data, 1, size, file) == size);
  Require(std::fclose(file) == 0);
}

}  // namespace fuzz
