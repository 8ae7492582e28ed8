// Where the build put a tool: beside this test program (there is no
// application object to ask in the engine's tests).
#pragma once

#include <QFileInfo>
#include <QString>

inline QString BuiltTool(const char* name) {
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + '/' + QString::fromLatin1(name);
}
