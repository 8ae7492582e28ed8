// Every text a window shows comes through translation: under a
// pseudo-translation that brackets each translated text, no letter of any
// window, menu, tip or name for a screen reader is left outside brackets.
#include "ProgramFixture.h"

#include "play/Interface.h"
#include "settings/Settings.h"
#include "ui/MainUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTranslator>

#include <set>
#include <string>
#include <vector>

namespace {

// A translator installed for the application marks the texts that Qt looks up, and a scan of the
// live widgets and recorded messages then collects texts with letters outside the marks. A string
// that skipped translation gives itself away wherever the scan reads it. The findings go into a
// set that is compared with an empty one, so a failure prints the offending texts with their
// places. The letter scan has its own test without a window; the program test scans once after
// start and again with a game under way.
const QString Open = QStringLiteral("\u27e6");
const QString Close = QStringLiteral("\u27e7");

// Brackets every text of every context, Qt's own included.
class BracketingTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return Open + QString::fromUtf8(source) + Close;
  }
  // A QTranslator with no file loaded reports itself empty, and Qt then sends no language change
  // event when it is installed.
  bool isEmpty() const override { return false; }
};

// The letters of a text that stand outside every bracket, names that are
// never translated taken out.
QString Unbracketed(QString text) {
  // The names go wherever they stand, inside brackets too, and case matters: "Rovu - ⟦x⟧" becomes
  // " - ⟦x⟧", which has no letter outside.
  for (const char* name : {"rovu@example.org", "example.org/rovu", "Rovu"}) text.remove(QString::fromLatin1(name));
  QString outside;
  // A depth rather than a flag, since one translated text may be put into another: in "⟦⟦Red⟧
  // yard⟧" the depth is still 1 at "yard", so it counts as translated.
  int depth = 0;
  for (const QChar c : text) {
    if (c == Open[0]) {
      ++depth;
    } else if (c == Close[0]) {
      --depth;
    } else if (depth == 0 && c.isLetter()) {
      // Digits, spaces and punctuation need no translation and are passed over.
      outside += c;
    }
  }
  return outside;
}

class TranslatedTexts : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Installed before a test calls Start(), so texts looked up while the windows are built are
    // already bracketed.
    QCoreApplication::installTranslator(&brackets_);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    // Qt holds only a pointer to the translator, which dies with this fixture.
    QCoreApplication::removeTranslator(&brackets_);
  }

  // "window › widget: text" for each text shown outside translation.
  std::set<std::string> Bypasses() const {
    std::set<std::string> found;
    const auto check = [&found](const QWidget* w, const QString& what, const QString& text) {
      // An empty text passes, so callers need not test for one.
      if (Unbracketed(text).isEmpty()) return;
      found.insert((w->window()->windowTitle() + QStringLiteral(" > ") + w->metaObject()->className() +
                    QStringLiteral(" ") + what + QStringLiteral(": ") + text)
                       .toStdString());
    };
    // Hidden widgets are included, not just those on screen.
    for (const QWidget* w : QApplication::allWidgets()) {
      check(w, QStringLiteral("title"), w->isWindow() ? w->windowTitle() : QString());
      check(w, QStringLiteral("hint"), w->toolTip());
      check(w, QStringLiteral("name"), w->accessibleName());
      check(w, QStringLiteral("description"), w->accessibleDescription());
      if (const auto* label = qobject_cast<const QLabel*>(w)) check(w, QStringLiteral("text"), label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(w)) check(w, QStringLiteral("text"), button->text());
      if (const auto* group = qobject_cast<const QGroupBox*>(w)) check(w, QStringLiteral("title"), group->title());
      if (const auto* edit = qobject_cast<const QLineEdit*>(w)) check(w, QStringLiteral("text"), edit->text());
      if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) check(w, QStringLiteral("tab"), tabs->tabText(i));
      }
      if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) check(w, QStringLiteral("item"), combo->itemText(i));
      }
      if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) check(w, QStringLiteral("item"), list->item(i)->text());
      }
      if (const auto* menu = qobject_cast<const QMenu*>(w)) check(w, QStringLiteral("title"), menu->title());
      for (const QAction* action : w->actions()) {
        check(w, QStringLiteral("action"), action->text());
        // An action without a tip of its own returns its text here, so one untranslated text can
        // be reported under both labels.
        check(w, QStringLiteral("action hint"), action->toolTip());
      }
    }
    for (const platform::ShownMessage& message : Scripted.Messages()) {
      for (const std::string& text : {message.Caption, message.Text}) {
        if (!Unbracketed(QString::fromStdString(text)).isEmpty()) found.insert("message: " + text);
      }
    }
    return found;
  }

 private:
  BracketingTranslator brackets_;
};

TEST(TranslatedTextsCheck, FindsLettersOutsideBrackets) {
  EXPECT_EQ(Unbracketed(Open + QStringLiteral("A %1 cannot") + Close), QString());
  EXPECT_EQ(Unbracketed(Open + Open + QStringLiteral("Red") + Close + QStringLiteral(" yard") + Close), QString());
  EXPECT_EQ(Unbracketed(QStringLiteral("Rovu - ") + Open + QStringLiteral("x") + Close), QString());
  // Shows that the check can fail: the depth is back to 0 before " 12: Red", and only its letters
  // are returned.
  EXPECT_EQ(Unbracketed(Open + QStringLiteral("square") + Close + QStringLiteral(" 12: Red")), QStringLiteral("Red"));
}

TEST_F(TranslatedTexts, EveryWindowAtStartAndInAGameShowsOnlyTranslatedText) {
  LayOutPictures();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Bypasses(), std::set<std::string>{});
  // Messages before a game, then a game under way: the player to move, the
  // hand, the tips' first tip, a suggestion and the reset question.
  RovuForm->SuggestClick();
  RovuForm->SaveClick();
  Interface::SetupGame(RovuForm->Game, false, false, false);
  RovuForm->ShowNewGame();
  RovuForm->TodaysTipsClick();
  RovuForm->SuggestClick();
  RovuForm->ResetGameClick();
  // With too few messages recorded, the scan below could pass without having read the texts meant
  // for it.
  ASSERT_GE(Scripted.Messages().size(), 4u);
  EXPECT_EQ(Bypasses(), std::set<std::string>{});
}

}  // namespace
