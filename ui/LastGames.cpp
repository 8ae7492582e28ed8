// Picking up where the player left off: the game the window was closed
// during, kept in the state folder for Continue Last Game, and the saved
// games last saved or loaded, kept in the settings for Recent.
#include "ui/MainUnit.h"

#include "files/Fileio.h"
#include "files/HistoryFile.h"
#include "platform/FileWrite.h"
#include "platform/ProgramFolder.h"
#include "ui/GameFiles.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t MaxRecentFiles = 6;
constexpr const char* RecentSection = "Recent";

// The context goes at each call, where lupdate reads it.
std::string Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text).toStdString(); }

std::string LastGameFile(bool makeFolder = false) { return StateFolder(makeFolder) + "LastGame.rov"; }

std::string RecentKey(size_t i) { return "File" + std::to_string(i + 1); }

}  // namespace

void TRovuForm::KeepGameForLater() {
  if (!Game.GameInProgress) {
    std::remove(LastGameFile().c_str());  // nothing to continue: an older game must not come back
    ShowGameCommands();
    return;
  }
  TakeRulesFromSettings();
  Fileio::Bytes bytes = Fileio::EncodeGameFile(Game);
  Fileio::AppendHistory(bytes, GameRecord, Game);
  const std::string file = LastGameFile(true);
  const platform::WriteResult written =
      platform::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Not kept, nothing older may come back in its place; the settings' own
  // message tells of a broken disk, and closing asks nothing more.
  if (!written.Ok()) std::remove(file.c_str());
}

bool TRovuForm::CanContinue() const { return QFile::exists(QFile::decodeName(QByteArray::fromStdString(LastGameFile()))); }

void TRovuForm::ContinueClick() {
  if (!CanContinue() || !MaySetGameAside()) return;
  if (!LoadGameFile(*this, LastGameFile(), false)) return;
  GameFileName.clear();  // Save asks for a name: the kept copy is the program's, not the player's
  SetCaption(Tr("TRovuForm", "Rovu - [Continued Game]"));
}

void TRovuForm::ReadRecentFiles() {
  RecentFiles.clear();
  for (size_t i = 0; i < MaxRecentFiles && IniFile; ++i) {
    const std::string name = IniFile->ReadString(RecentSection, RecentKey(i), "");
    if (!name.empty()) RecentFiles.push_back(name);
  }
  ShowRecentFiles();
}

void TRovuForm::StoreRecentFiles() {
  if (!IniFile) return;
  for (size_t i = 0; i < MaxRecentFiles; ++i) {
    IniFile->WriteString(RecentSection, RecentKey(i), i < RecentFiles.size() ? RecentFiles[i] : std::string());
  }
}

void TRovuForm::RememberRecentFile(const std::string& fileName) {
  std::erase(RecentFiles, fileName);
  RecentFiles.insert(RecentFiles.begin(), fileName);
  if (RecentFiles.size() > MaxRecentFiles) RecentFiles.resize(MaxRecentFiles);
  ShowRecentFiles();
}

void TRovuForm::ShowRecentFiles() {
  RecentMenu->clear();
  for (const std::string& name : RecentFiles) {
    // The name as bytes: shown as text, never as a shortcut's ampersand.
    QString caption = QFile::decodeName(QByteArray::fromStdString(name));
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    RecentMenu->addAction(caption, this, [this, name] {
      if (MaySetGameAside()) LoadFile(name, false);
    });
  }
  RecentMenu->setEnabled(!RecentFiles.empty());
}
