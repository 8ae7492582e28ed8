// The program speaks the system's language when it ships a translation for
// it, and English otherwise.
#pragma once

#include <QLocale>

#include <string>

namespace platform {

// Installs the game's own translation for the locale and Qt's translation of
// its standard buttons and dialogs; true when the game's own was found.
bool InstallTranslations(const QLocale& locale = QLocale());

// The language of the game's translation in use ("de"), empty for English.
std::string TranslationLanguage();

}  // namespace platform
