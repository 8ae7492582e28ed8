/*
 * Composes the translated sentences shown after a file could not be read or written, or after a
 * rules file was loaded. Each message passes the file name through ShownName first, because the
 * bytes of a name need not be valid UTF-8. Read failures are told apart by status and then by
 * errno, while write failures take their cause from the write result. The functions only return
 * text; showing it is left to the caller.
 */
#include "files/FileMessages.h"

#include "files/Fileio.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>

namespace Fileio {

namespace {

// strerror has words even for 0, so no error is given as an empty cause.
std::string Cause(int error) { return error == 0 ? std::string() : std::strerror(error); }

QString Shown(const std::string& fileName) { return QString::fromStdString(ShownName(fileName)); }

}  // namespace

std::string ShownName(const std::string& fileName) {
  std::u32string decoded;
  std::mbstate_t state{};
  const char* at = fileName.data();
  std::size_t left = fileName.size();
  while (left > 0) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, at, left, &state);
    // Covers an invalid sequence, one cut off by the end of the name, and a null character. Just
    // one byte is consumed, then decoding resumes at the next: in a UTF-8 locale a final byte E9
    // is an unfinished sequence and becomes é.
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
      // Without the cast to unsigned char, a byte above 7F would be sign-extended where char is
      // signed.
      decoded += static_cast<char32_t>(static_cast<unsigned char>(*at));
      // A failed call can leave the state undefined or halfway through a character, which would
      // spoil the next one.
      state = {};
      ++at;
      --left;
      continue;
    }
    decoded += static_cast<char32_t>(wide);
    at += used;
    left -= used;
  }
  return QString::fromUcs4(decoded.data(), static_cast<qsizetype>(decoded.size())).toStdString();
}

std::string ReadFailure(const std::string& fileName, const platform::FileContents& contents) {
  const QString name = Shown(fileName);
  if (contents.Status == platform::ReadStatus::Missing) return QCoreApplication::translate("Fileio", "The file %1 does not exist.").arg(name).toStdString();
  if (contents.Error == EISDIR) return QCoreApplication::translate("Fileio", "%1 is a folder, not a file.").arg(name).toStdString();
  if (contents.Error == EACCES || contents.Error == EPERM) {
    return QCoreApplication::translate("Fileio", "You have no permission to read %1.").arg(name).toStdString();
  }
  return platform::Tr("Fileio", ReadDenied.c_str()) + "\n" +
         QCoreApplication::translate("Fileio", "Unable to read %1: %2.").arg(name, QString::fromStdString(Cause(contents.Error))).toStdString();
}

std::string UnableToWrite(const std::string& fileName, const platform::WriteResult& result) {
  // Both values go into one arg call, so a "%2" inside the file name is not taken for the place of
  // the cause.
  return QCoreApplication::translate("Fileio", "Unable to write to %1: %2.").arg(Shown(fileName), QString::fromStdString(result.Cause())).toStdString();
}

std::string WriteFailure(const std::string& fileName, const platform::WriteResult& result) {
  return platform::Tr("Fileio", WriteDenied.c_str()) + "\n" + UnableToWrite(fileName, result);
}

// The table decides what counts as a change: a rule without a row here would go unreported. Names
// are only marked for translation in it and translated once found changed. If TotalPegs and
// IgnoreStars differ, the second line reads "Changed: counters, stars ignored."
std::string RulesLoaded(const std::string& fileName, const GameRules& before, const GameRules& after) {
  const struct {
    bool Changed;
    const char* Name;
  } rules[] = {
      {before.GameType != after.GameType, QT_TRANSLATE_NOOP("Fileio", "aim of game")},
      {before.ExtraThrows != after.ExtraThrows, QT_TRANSLATE_NOOP("Fileio", "bonus throws")},
      {before.Discard3Sixes != after.Discard3Sixes, QT_TRANSLATE_NOOP("Fileio", "penalty for 3 sixes")},
      {before.ProbOfSix != after.ProbOfSix, QT_TRANSLATE_NOOP("Fileio", "probability of six")},
      {before.TotalPegs != after.TotalPegs, QT_TRANSLATE_NOOP("Fileio", "counters")},
      {before.PegsOnStart != after.PegsOnStart, QT_TRANSLATE_NOOP("Fileio", "counters ready")},
      {before.JumpDouble != after.JumpDouble, QT_TRANSLATE_NOOP("Fileio", "jumping over doubles")},
      {before.IgnoreStars != after.IgnoreStars, QT_TRANSLATE_NOOP("Fileio", "stars ignored")},
      {before.KillForHome != after.KillForHome, QT_TRANSLATE_NOOP("Fileio", "kill needed to go home")},
  };
  QStringList changed;
  for (const auto& rule : rules) {
    if (rule.Changed) changed << QCoreApplication::translate("Fileio", rule.Name);
  }
  const QString loaded = QCoreApplication::translate("Fileio", "Rules loaded from %1; Ok puts them in force.").arg(Shown(fileName));
  if (changed.isEmpty()) return (loaded + "\n" + QCoreApplication::translate("Fileio", "They are the rules already shown.")).toStdString();
  return (loaded + "\n" + QCoreApplication::translate("Fileio", "Changed: %1.").arg(changed.join(QStringLiteral(", ")))).toStdString();
}

}  // namespace Fileio
