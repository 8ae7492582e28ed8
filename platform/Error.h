#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An error of the platform layer (a file that cannot be opened or written);
// its text is what the player is shown.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
