/*
 * Moves the program into a temporary folder by scripting its executable name, and links the
 * pictures and tips there from the build's directory. LayOutPictures and WriteIni only fill that
 * folder, so they belong before Start, when the program has yet to read it. TearDown destroys the
 * windows while the scripted name still holds, then drops it.
 */
#include "ProgramFixture.h"

#include "platform/Application.h"
#include "settings/Settings.h"
#include "ui/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void ProgramFixture::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  platform::script::SetExeName(Folder() + "rovu");
  Settings = SettingsRecord{};  // zero, as before the file is read
}

void ProgramFixture::TearDown() {
  End();
  platform::script::SetExeName(std::nullopt);
}

// Call it once per test, as mkdir fails on a folder that exists. A failed ASSERT leaves only this
// helper, not the calling test.
void ProgramFixture::LayOutPictures(const std::string& missing) {
  const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/Bitmaps"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Bitmaps")));
  for (const QString& name : pictures.entryList(QDir::Files)) {
    // With the default empty name nothing is skipped.
    if (name.toStdString() == missing) continue;
    ASSERT_TRUE(QFile::link(pictures.filePath(name), dir_.filePath(QStringLiteral("Bitmaps/") + name)));
  }
  // The tips file lies beside the program, where the build puts it.
  ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/RovuTips.tip"),
                          dir_.filePath(QStringLiteral("RovuTips.tip"))));
}

std::string ProgramFixture::Folder() const { return dir_.path().toStdString() + "/"; }

void ProgramFixture::WriteIni(const std::string& text) const {
  QFile file(QString::fromStdString(IniName()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

std::string ProgramFixture::ReadIni() const {
  QFile file(QString::fromStdString(IniName()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

bool ProgramFixture::IniExists() const { return QFile::exists(QString::fromStdString(IniName())); }

bool ProgramFixture::Start() { return CreateWindows(); }

void ProgramFixture::End() { DestroyWindows(); }
