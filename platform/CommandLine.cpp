/*
 * Finds an argument's raw bytes by decoding argv entries, last first, until one matches the
 * decoded text.
 */
#include "platform/CommandLine.h"

namespace platform {

std::string ArgumentBytes(int argc, char** argv, const QString& argument, const QString& valueOf) {
  for (int i = argc - 1; i >= 1; --i) {
    if (QString::fromLocal8Bit(argv[i]) != argument) continue;
    // With i at least 1, the lowest index read here is argv[0].
    if (!valueOf.isEmpty() && QString::fromLocal8Bit(argv[i - 1]) == valueOf) continue;
    return argv[i];
  }
  return argument.toStdString();
}

}  // namespace platform
