/*
 * Shows the manual in a text browser, mixing built-in pages with content made on demand. Both ways
 * of showing the window go through TurnTo, which hands the browser a copy of the rules and then
 * the page's address. The browser asks loadResource for each page and picture; that makes the
 * rules page from the copy, draws the board, reads the game's bitmaps, and passes what remains to
 * Qt.
 */
#include "dialogs/Handbook.h"

#include "platform/Controls.h"
#include "platform/ProgramFolder.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "settings/RulesInForce.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

using platform::Tr;

THandbookForm* HandbookForm = nullptr;

namespace {

// Escapes &, < and > so that translated text shows as written and can't turn into markup.
QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The board as the window shows it: the board picture, see-through where its
// key colour is, over the centre picture at the window's own offset.
QImage BoardPicture() {
  const QImage board = platform::LoadImageFile(PictureFolder() + "Board.bmp");
  const QImage home = platform::LoadImageFile(PictureFolder() + "Home.bmp");
  QImage picture(board.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage((board.width() - home.width()) / 2, (board.height() - home.height()) / 2, home);
  // Drawn after the centre picture, which then shows only through the board's see-through part.
  painter.drawImage(0, 0, platform::TransparentCopy(board));
  return picture;
}

}  // namespace

std::string HandbookLanguage() {
  const std::string language = platform::TranslationLanguage();
  // A translation without its own handbook index falls back to English, just as no translation
  // does.
  if (!language.empty() && QFile::exists(QString::fromStdString(":/handbook/" + language + "/index.html"))) {
    return language;
  }
  return "en";
}

QString RulesPageHtml(const SettingsRecord& rules) {
  QString html = QStringLiteral("<html><body><h1>") + Html(Tr("Handbook", "Rules in force")) +
                 QStringLiteral("</h1><p>") +
                 Html(Tr("Handbook",
                         "These are the rules of the game as they are set now, in Game Options (Ctrl+O). Loading a "
                         "rules file or a saved game can change them; this page then tells the new ones.")) +
                 QStringLiteral("</p><dl>");
  for (const RuleSentence& rule : RulesInForce(rules)) {
    html += QStringLiteral("<dt><b>") + Html(rule.Topic) + QStringLiteral("</b></dt><dd>") + Html(rule.Sentence) +
            QStringLiteral("</dd>");
  }
  html += QStringLiteral("</dl><p><a href=\"index.html\">") + Html(Tr("Handbook", "Contents")) +
          QStringLiteral("</a></p></body></html>");
  return html;
}

THandbookBrowser::THandbookBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(false);  // nothing is fetched from outside
}

QVariant THandbookBrowser::loadResource(int type, const QUrl& name) {
  const QString file = name.fileName();
  // Matched by file name alone, so a link from a page in whichever language folder reaches the
  // generated page.
  if (type == QTextDocument::HtmlResource && file == QString::fromLatin1(RulesPage)) return RulesPageHtml(Rules);
  // The pictures are the game's own, drawn at build time from its geometry.
  if (type == QTextDocument::ImageResource && file == QStringLiteral("board.png")) return BoardPicture();
  if (type == QTextDocument::ImageResource && file.endsWith(QStringLiteral(".bmp"))) {
    const QImage picture = platform::LoadImageFile(PictureFolder() + file.toStdString());
    // A bitmap that can't be loaded falls through to the ordinary lookup below.
    if (!picture.isNull()) return picture;
  }
  if (name.scheme() != QStringLiteral("qrc") && !name.isRelative()) return {};  // no outside address
  return QTextBrowser::loadResource(type, name);
}

THandbookForm::THandbookForm() {
  SetCaption(Tr("Handbook", "Rovu Handbook"));
  setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
  Browser = new THandbookBrowser(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  resize(560, 600);
}

void THandbookForm::TurnTo(const std::string& page, const SettingsRecord& rules) {
  // Must be set before the page is loaded, because loading calls loadResource, which reads these
  // rules.
  Browser->Rules = rules;
  const QUrl url(QString::fromStdString("qrc:/handbook/" + HandbookLanguage() + "/" + page));
  // The rules page is made afresh each time: the rules may have changed.
  if (Browser->source() == url) {
    Browser->reload();
  } else {
    Browser->setSource(url);
  }
}

void THandbookForm::ShowPage(const std::string& page, const SettingsRecord& rules) {
  TurnTo(page, rules);
  // The same window also serves ShowPageModal, so the modal state is cleared before it is shown
  // beside the game.
  setModal(false);
  show();
  raise();
  activateWindow();
}

void THandbookForm::ShowPageModal(const std::string& page, const SettingsRecord& rules) {
  TurnTo(page, rules);
  ShowModal();
}

std::string THandbookForm::Shown() const { return Browser->source().toString().toStdString(); }
