// The desktop's "open" of a web address or a mail link, through one seam so
// tests can see what would have been opened.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Hands the address to the desktop (browser, mail program); the outcome is
// not reported.
void ShellOpen(const std::string& address);

namespace script {
// Takes the place of the desktop while set; empty: the desktop again.
void SetShellOpener(std::function<void(const std::string&)> opener);
}  // namespace script

}  // namespace platform
