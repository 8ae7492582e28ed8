// What the shell passed: arguments as bytes.
#pragma once

#include <QString>

#include <string>

namespace platform {

// The bytes the shell passed for a command-line argument that Qt decoded as
// `argument`: a file name need not be valid UTF-8, and the decoded text cannot
// give its bytes back. The last such argument that is not the value of
// `valueOf` (an option taking a value) wins; none found: the text as UTF-8.
std::string ArgumentBytes(int argc, char** argv, const QString& argument, const QString& valueOf = {});

}  // namespace platform
