// The handbook: every rule of the options dialog is in its index in every
// language, its links and pictures all lead somewhere, and its page of the
// rules in force tells the rules it is shown with.
#include "ProgramInFolder.h"

#include "dialogs/Gameoptions.h"
#include "dialogs/Handbook.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <set>
#include <string>
#include <vector>

namespace {

QString ReadPage(const QString& language, const QString& page) {
  QFile file(QStringLiteral(":/handbook/") + language + QLatin1Char('/') + page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText().simplified();
}

// The rules as the options dialog names them: its check boxes, radio
// buttons and groups, without their shortcut marks.
std::vector<QString> OptionsDialogRules(const TOptionsForm& form) {
  std::vector<QString> rules;
  // "&Red" and, where a script has no such letter, "लाल (&R)" alike.
  static const QRegularExpression mark(QStringLiteral("\\s*\\(&.\\)|&"));
  const auto add = [&rules](QString caption) { rules.push_back(caption.remove(mark)); };
  for (const auto* box : form.findChildren<QCheckBox*>()) add(box->text());
  for (const auto* radio : form.findChildren<QRadioButton*>()) add(radio->text());
  for (const auto* group : form.findChildren<QGroupBox*>()) add(group->title());
  return rules;
}

const char* const Languages[] = {"en", "de", "fr", "es", "hi"};

class Handbook : public ProgramInFolder {
 protected:
  void TearDown() override {
    platform::InstallTranslations(QLocale(QLocale::English));
    ProgramInFolder::TearDown();
  }

  // The text of the handbook's page once `open` has shown it.
  std::string PageText() const { return HandbookForm->Browser->toPlainText().simplified().toStdString(); }
};

TEST_F(Handbook, EveryRuleOfTheOptionsDialogIsInTheIndexInEveryLanguage) {
  for (const char* language : Languages) {
    SCOPED_TRACE(language);
    platform::InstallTranslations(QLocale(QString::fromLatin1(language)));
    ASSERT_EQ(HandbookLanguage(), language);
    const TOptionsForm form(RovuForm->Game, {[] { return 500u; }, [](uint32_t) {}});
    const QString index = PlainText(ReadPage(QString::fromLatin1(language), QStringLiteral("index.html")));
    ASSERT_FALSE(index.isEmpty());
    const std::vector<QString> rules = OptionsDialogRules(form);
    EXPECT_GE(rules.size(), 20u);
    for (const QString& rule : rules) EXPECT_TRUE(index.contains(rule)) << rule.toStdString();
  }
}

// Every link goes to a page of the same language (or the rules page) and to
// an anchor that page has; every picture is one of the game's.
TEST_F(Handbook, EveryLinkAndPictureOfEveryPageLeadsSomewhere) {
  const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
  const QRegularExpression picture(QStringLiteral("src=\"([^\"]*)\""));
  const QStringList english = QDir(QStringLiteral(":/handbook/en")).entryList(QDir::Files);
  ASSERT_GE(english.size(), 4);
  for (const char* language : Languages) {
    const QString lang = QString::fromLatin1(language);
    EXPECT_EQ(QDir(QStringLiteral(":/handbook/") + lang).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(),
              english.join(QLatin1Char(' ')).toStdString());
    for (const QString& page : english) {
      SCOPED_TRACE((lang + QLatin1Char('/') + page).toStdString());
      const QString html = ReadPage(lang, page);
      for (const auto& m : link.globalMatch(html)) {
        const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
        if (target == QString::fromLatin1(RulesPage)) continue;
        const QString targetHtml = ReadPage(lang, target);
        EXPECT_FALSE(targetHtml.isEmpty()) << target.toStdString();
        if (!m.captured(2).isEmpty()) {
          EXPECT_TRUE(targetHtml.contains(QStringLiteral("name=\"") + m.captured(2) + QLatin1Char('"')))
              << m.captured(0).toStdString();
        }
      }
      for (const auto& m : picture.globalMatch(html)) {
        const QVariant image = HandbookForm->Browser->loadResource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        EXPECT_FALSE(image.value<QImage>().isNull()) << m.captured(1).toStdString();
      }
    }
  }
}

TEST_F(Handbook, TheHelpMenuOpensTheContentsAndTheRulesPageFollowsTheSettings) {
  RovuForm->HandbookClick();
  EXPECT_TRUE(HandbookForm->isVisible());
  EXPECT_EQ(HandbookForm->Shown(), "qrc:/handbook/en/index.html");
  EXPECT_NE(PageText().find("Index of the Game Options"), std::string::npos);
  HandbookForm->ShowPage(RulesPage, Settings);
  const std::string kill = "Your last counter may enter its home column only after your colour has captured a counter.";
  EXPECT_NE(PageText().find(kill), std::string::npos);
  Settings.KillForHome = 0;
  HandbookForm->ShowPage(RulesPage, Settings);
  EXPECT_EQ(PageText().find(kill), std::string::npos);
  EXPECT_NE(PageText().find("Your counters may enter their home column without any capture."), std::string::npos);
  HandbookForm->hide();
}

// The options dialog's button tells the rules as ticked, before Ok; Cancel
// still changes nothing.
TEST_F(Handbook, TheOptionsButtonShowsTheRulesAsTickedAndCancelKeepsThem) {
  std::string shown;
  Scripted.Driver = [&](platform::TDialog& dialog) {
    if (&dialog == HandbookForm) {
      shown = PageText();
      return platform::TModalResult::Cancel;
    }
    OptionsForm->CheckJump->SetChecked(true);
    OptionsForm->RulesInForce->click();
    return platform::TModalResult::Cancel;
  };
  const SettingsRecord before = Settings;
  OptionsForm->ShowModal();
  EXPECT_NE(shown.find("A single counter may jump over a double of another colour."), std::string::npos) << shown;
  EXPECT_EQ(Settings, before);
}

}  // namespace
