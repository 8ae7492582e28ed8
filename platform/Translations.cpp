#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

// Built into the program, so a copy run from anywhere speaks the same.
constexpr const char* OwnFolder = ":/i18n";

// Removes what an earlier call installed: a second call switches language.
void Replace(QTranslator*& slot, QTranslator* translator) {
  if (slot) {
    QCoreApplication::removeTranslator(slot);
    delete slot;
  }
  slot = translator;
  if (slot) QCoreApplication::installTranslator(slot);
}

QTranslator* Load(const QLocale& locale, const char* name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // A file with nothing translated yet counts as none: Qt's buttons would
  // otherwise speak a language the game does not.
  if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), folder) && !translator->isEmpty()) {
    return translator;
  }
  delete translator;
  return nullptr;
}

// The standard buttons of the message boxes, for the languages Qt itself
// does not speak; where it does, its own translation is found first.
[[maybe_unused]] constexpr const char* StandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),   QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

QTranslator* own = nullptr;
QTranslator* qt = nullptr;

}  // namespace

bool InstallTranslations(const QLocale& locale) {
  Replace(own, Load(locale, "rovu", QString::fromLatin1(OwnFolder)));
  // English is the source: Qt's English needs nothing loaded either.
  Replace(qt, own ? Load(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) : nullptr);
  return own != nullptr;
}

std::string TranslationLanguage() { return own ? own->language().left(2).toStdString() : std::string(); }

}  // namespace platform
