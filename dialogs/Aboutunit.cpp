/*
 * Builds the About box and opens its links. The picture is painted in code when the form is
 * constructed, so no image file is needed. The two link labels share one click handler, which
 * tells them apart by the label passed in, and the Ok button closes the box through its modal
 * result.
 */
#include "dialogs/Aboutunit.h"

#include "platform/Shell.h"
#include "platform/Text.h"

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
  // Clockwise from the top left in colour order, each centre 16 pixels from its two nearest edges,
  // which leaves 6 pixels round a counter of radius 10.
  const QPoint places[4] = {{16, 16}, {144, 16}, {144, 50}, {16, 50}};
  for (int colour = 0; colour < 4; ++colour) {
    // The gradient's centre lies 3 pixels up and to the left of the counter's, so the light seems
    // to fall from that corner.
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
  // Automatic sizing goes off before the bounds are set, so that the link keeps the given width
  // whatever its caption.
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
  SetClientSize(174, 156);
  setFont(MakeFont("Comic Sans MS", 8));

  Bevel1 = new TBevel(this, TBevel::Shape::Frame, TBevel::Style::Lowered);
  // One pixel larger than the picture on each side, so the frame shows round it.
  Bevel1->SetBounds(7, 7, 162, 68);
  AboutImage = new TImage(this);
  AboutImage->SetBounds(8, 8, 160, 66);
  AboutImage->SetPicture(AboutPicture());
  Label1 = new TLabel(this);
  Label1->SetAutoSize(false);
  Label1->SetBounds(8, 74, 162, 15);
  Label1->setAlignment(Qt::AlignCenter);
  QFont italic = Label1->font();
  italic.setItalic(true);
  Label1->setFont(italic);
  Label1->SetCaption(Tr("About", "Hope you enjoy the game!"));
  Label2 = MakeLabel(this, Tr("About", "Visit :"), 8, 92);
  // This caption is a text of its own, while a click opens AuthorWebPage; a new address has to be
  // entered in both places.
  WebSite = MakeLink(this, "example.org/rovu", 40, 92, 124);
  Label3 = MakeLabel(this, Tr("About", "EMail :"), 8, 108);
  EMail = MakeLink(this, AuthorEMail, 48, 108, 111);
  OkButton = new TButton(this, Tr("Dialog", "&Ok"), TModalResult::Ok);
  OkButton->SetBounds(48, 126, 75, 25);
  OkButton->SetDefault(true);

  WebSite->OnClick = [this] { IneernetClick(WebSite); };
  EMail->OnClick = [this] { IneernetClick(EMail); };
}

void TAboutForm::IneernetClick(const TLabel* sender) {
  // A sender other than WebSite is taken for the mail link, so a third link would need a case of
  // its own.
  ShellOpen(sender == WebSite ? AuthorWebPage : "mailto:" + AuthorEMail);
}
