/*
 * Two process-wide settings decide the picture density: displayless wins over a chosen scale,
 * which wins over the screen's ratio.
 */
#include "platform/Display.h"

#include <QGuiApplication>

namespace platform {

namespace {
bool displayless = false;
int chosenScale = 0;
}  // namespace

void SetDisplayless(bool on) { displayless = on; }
bool Displayless() { return displayless; }

int PictureScale() {
  if (displayless) return 1;
  if (chosenScale != 0) return chosenScale;
  // Without an application object there is no ratio to ask, so 1.
  return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

void SetPictureScale(int scale) { chosenScale = scale; }

std::string SharpFileName(const std::string& fileName) {
  const auto slash = fileName.find_last_of("/\\");
  const auto dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder: "a.b/Board" gives "a.b/Board@2x".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName + "@2x";
  return fileName.substr(0, dot) + "@2x" + fileName.substr(dot);
}

}  // namespace platform
