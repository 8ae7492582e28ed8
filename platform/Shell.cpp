/*
 * Sends an address to the installed opener if there is one, otherwise to the desktop.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace platform {

namespace {
std::function<void(const std::string&)> shellOpener;
}

void ShellOpen(const std::string& address) {
  if (shellOpener) {
    shellOpener(address);
    return;
  }
  // Strict parsing makes a malformed address an invalid URL instead of correcting it.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

namespace script {
void SetShellOpener(std::function<void(const std::string&)> opener) { shellOpener = std::move(opener); }
}  // namespace script

}  // namespace platform
