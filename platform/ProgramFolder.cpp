#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

std::string ProgramFolder;

namespace {

bool HasPictures(const QString& folder) { return QFileInfo(folder + QStringLiteral("Bitmaps")).isDir(); }

}  // namespace

std::string DataFolder() {
  const QString beside = QString::fromStdString(ProgramFolder);
  if (beside.isEmpty() || HasPictures(beside)) return ProgramFolder;
  // Lexically, so a program folder that is a link still finds its own share/.
  const QString installed = QDir::cleanPath(beside + QStringLiteral("../share/rovu")) + QLatin1Char('/');
  if (HasPictures(installed)) return installed.toStdString();
  return ProgramFolder;
}

std::string PictureFolder() { return DataFolder() + "Bitmaps/"; }

std::string SettingsFileName() {
  const QFileInfo folder(QString::fromStdString(ProgramFolder.empty() ? std::string(".") : ProgramFolder));
  // An installed copy never writes into the programs' folder, even for a user who may.
  const bool selfContained = DataFolder() == ProgramFolder;
  if (selfContained && folder.isDir() && folder.isWritable()) return ProgramFolder + "Rovu.ini";
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (config + QStringLiteral("/rovu/Rovu.ini")).toStdString();
}

bool PrepareToWrite(const std::string& fileName) {
  const QString name = QString::fromStdString(fileName);
  if (!QFileInfo(name).absoluteDir().mkpath(QStringLiteral("."))) return false;
  // The settings are replaced through a file written beside them: try exactly that.
  QSaveFile probe(name);
  const bool writable = probe.open(QIODevice::WriteOnly);
  probe.cancelWriting();
  return writable;
}
