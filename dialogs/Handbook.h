// The handbook: the game's manual in the player's language, with a page of
// the rules in force made from the settings it is shown with. Its pages are
// built into the program; its pictures are the game's own.
#pragma once

#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <QTextBrowser>

#include <string>

// The page of the rules in force; every other page is a file of the handbook.
inline const char* const RulesPage = "rules.html";

class THandbookBrowser : public QTextBrowser {
 public:
  explicit THandbookBrowser(QWidget* parent);
  SettingsRecord Rules;  // what the rules page tells

  QVariant loadResource(int type, const QUrl& name) override;
};

class THandbookForm : public platform::TDialog {
 public:
  THandbookForm();

  // Turns to `page` with the rules of `rules`, and shows the window beside
  // the game (non-modal).
  void ShowPage(const std::string& page, const SettingsRecord& rules);
  // The same, over a modal dialog: the handbook closes before it goes on.
  void ShowPageModal(const std::string& page, const SettingsRecord& rules);
  // The page shown, e.g. "qrc:/handbook/de/index.html".
  std::string Shown() const;

  THandbookBrowser* Browser;

 private:
  void TurnTo(const std::string& page, const SettingsRecord& rules);
};

extern THandbookForm* HandbookForm;

// The language folder of the handbook for the translation in use: "en" when
// the program speaks English.
std::string HandbookLanguage();

// The rules page as HTML, in the language in use.
QString RulesPageHtml(const SettingsRecord& rules);
