#include "dialogs/Aboutunit.h"

#include "platform/Shell.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRadialGradient>

using platform::Tr;

TAboutForm* AboutForm = nullptr;

using namespace platform;

namespace {

// The four colours' counters round the name of the game.
QImage AboutPicture() {
  QImage picture(160, 66, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, 66);
  ground.setColorAt(0, QColor(250, 240, 200));
  ground.setColorAt(1, QColor(220, 190, 120));
  painter.fillRect(picture.rect(), ground);
  const QColor colours[4] = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(235, 200, 20), QColor(30, 70, 210)};
  const QPoint places[4] = {{16, 16}, {144, 16}, {144, 50}, {16, 50}};
  for (int colour = 0; colour < 4; ++colour) {
    QRadialGradient shine(places[colour] - QPoint(3, 3), 12);
    shine.setColorAt(0, colours[colour].lighter(170));
    shine.setColorAt(1, colours[colour]);
    painter.setBrush(shine);
    painter.setPen(QPen(colours[colour].darker(160), 1));
    painter.drawEllipse(places[colour], 10, 10);
  }
  painter.setPen(QColor(90, 40, 10));
  painter.setFont(MakeFont("Times New Roman", 26, true));
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Rovu"));
  return picture;
}

TLabel* MakeLabel(QWidget* parent, const std::string& caption, int left, int top) {
  auto* label = new TLabel(parent, caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

TLabel* MakeLink(QWidget* parent, const std::string& caption, int left, int top, int width) {
  TLabel* link = MakeLabel(parent, caption, left, top);
  link->SetAutoSize(false);
  link->SetBounds(left, top, width, 15);
  QFont font = link->font();
  font.setUnderline(true);
  link->setFont(font);
  QPalette palette = link->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  link->setPalette(palette);
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

}  // namespace

TAboutForm::TAboutForm() {
  SetCaption(Tr("About", "About Rovu"));
  // Wide enough for the version, the licence and the credits on a line each.
  SetClientSize(250, 205);
  setFont(MakeFont("Comic Sans MS", 8));

  Bevel1 = new TBevel(this, TBevel::Shape::Frame, TBevel::Style::Lowered);
  Bevel1->SetBounds(44, 7, 162, 68);
  AboutImage = new TImage(this);
  AboutImage->SetBounds(45, 8, 160, 66);
  AboutImage->SetPicture(AboutPicture());
  const auto centred = [this](int top) {
    auto* label = new TLabel(this);
    label->SetAutoSize(false);
    label->SetBounds(4, top, 242, 15);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  Label1 = centred(74);
  QFont italic = Label1->font();
  italic.setItalic(true);
  Label1->setFont(italic);
  Label1->SetCaption(Tr("About", "Hope you enjoy the game!"));
  Version = centred(92);
  Version->SetCaption(Fill(Tr("About", "Version %1"), {QCoreApplication::applicationVersion().toStdString()}));
  Licence = centred(108);
  Licence->SetCaption(Tr("About", "Free software under the GNU GPL, version 3 or later"));
  Credits = centred(124);
  Credits->SetCaption(Tr("About", "Made by the Rovu team"));
  Label2 = MakeLabel(this, Tr("About", "Visit :"), 45, 142);
  WebSite = MakeLink(this, "example.org/rovu", 77, 142, 124);
  Label3 = MakeLabel(this, Tr("About", "EMail :"), 45, 158);
  EMail = MakeLink(this, AuthorEMail, 85, 158, 111);
  OkButton = new TButton(this, Tr("Dialog", "&Ok"), TModalResult::Ok);
  OkButton->SetBounds(88, 176, 75, 25);
  OkButton->SetDefault(true);

  WebSite->OnClick = [this] { IneernetClick(WebSite); };
  EMail->OnClick = [this] { IneernetClick(EMail); };
}

void TAboutForm::IneernetClick(const TLabel* sender) {
  ShellOpen(sender == WebSite ? AuthorWebPage : "mailto:" + AuthorEMail);
}
