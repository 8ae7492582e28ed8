#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

std::string ProgramFolder;

// Every name here is bytes, as the system gives them: a folder whose name is
// not UTF-8 has no QString that leads back to it.
namespace {

bool IsFolder(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HasPictures(const std::string& folder) { return IsFolder(folder + "Bitmaps"); }

// Latin-1 maps every byte to one character and back, so Qt's lexical
// clean-up leaves the bytes of the names as they are.
std::string CleanPath(const std::string& path) {
  return QDir::cleanPath(QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()))).toLatin1().toStdString();
}

std::string ConfigFolder() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QFile::encodeName(config + QStringLiteral("/rovu/")).toStdString();
}

// The base directory rule: the variable when it names an absolute folder,
// else the default below the home folder.
std::string UserFolder(const char* variable, const QString& fallback, bool make) {
  QString base = qEnvironmentVariable(variable);
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + fallback;
  const QString folder = base + QStringLiteral("/rovu/");
  if (make) QDir().mkpath(folder);
  return QFile::encodeName(folder).toStdString();
}

}  // namespace

std::string DataFolder() {
  if (ProgramFolder.empty() || HasPictures(ProgramFolder)) return ProgramFolder;
  // Lexically, so a program folder that is a link still finds its own share/.
  const std::string installed = CleanPath(ProgramFolder + "../share/rovu") + "/";
  if (HasPictures(installed)) return installed;
  return ProgramFolder;
}

std::string PictureFolder() { return DataFolder() + "Bitmaps/"; }

std::string SettingsFileName() {
  const std::string folder = ProgramFolder.empty() ? std::string(".") : ProgramFolder;
  // An installed copy never writes into the programs' folder, even for a user who may.
  const bool selfContained = DataFolder() == ProgramFolder;
  if (selfContained && IsFolder(folder) && ::access(folder.c_str(), W_OK) == 0) return ProgramFolder + "Rovu.ini";
  return ConfigFolder() + "Rovu.ini";
}

// Qt names no state location of its own yet: the base directory rule, as for the others.
std::string StateFolder(bool make) { return UserFolder("XDG_STATE_HOME", QStringLiteral("/.local/state"), make); }

std::string PlayerDataFolder(bool make) { return UserFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"), make); }

void PrepareToWrite(const std::string& fileName) {
  const std::string config = ConfigFolder();
  if (fileName.compare(0, config.size(), config) == 0) QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(config)));
}
