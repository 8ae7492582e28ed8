// The tests' program: a headless application, then every test.
#include "platform/Controls.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // keeps a platform chosen by the caller
  QApplication application(argc, argv);
  // The game kept on closing and the players' statistics go to folders of the run's own, never the user's.
  const QTemporaryDir state;
  setenv("XDG_STATE_HOME", state.path().toLocal8Bit().constData(), 1);
  const QTemporaryDir data;
  setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
  platform::InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
