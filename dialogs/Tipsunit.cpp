/*
 * Loads a list of tips once, at construction, and shows them one by one. FormCreate tries several
 * folders and splits the text it finds into TipsList; each activation of the window or press of
 * the button then runs NextTipClick, which shows the tip at Settings.CurrentTipPos and moves that
 * position on. Because the position lives in Settings and not in the form, it outlasts the window.
 * The start-up choice goes back to Settings only on destruction.
 */
#include "dialogs/Tipsunit.h"

#include "platform/Text.h"
#include "settings/Settings.h"
#include "platform/FileRead.h"
#include "platform/ProgramFolder.h"

#include <QPainter>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <optional>

using platform::Tr;

TTipsForm* TipsForm = nullptr;

using namespace platform;

namespace {

// Far more tips than anybody reads; the rest of a longer file is left out.
constexpr size_t MaxTipsFileSize = 1 << 20;

// A folder, FIFO or device of that name cannot be opened as the tips file.
std::optional<FileContents> ReadTipsFile(const std::string& name) {
  FileContents contents = ReadFileBounded(name, MaxTipsFileSize);
  if (contents.Status != ReadStatus::Ok) return std::nullopt;
  if (contents.Truncated) {
    // Up to the last whole line: a tip cut in half is not shown.
    const size_t lastEnd = contents.Bytes.find_last_of("\r\n");
    // "one\ntwo\nthr" is cut to "one\ntwo\n", and a text with no line end at all to nothing.
    // Truncated stays set, so FormCreate can still warn.
    contents.Bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  return contents;
}

// The choice is made for the whole text: one invalid byte makes all of it Latin-1, in which every
// byte is a character, so this cannot fail. A lone byte E9 becomes the two-byte form of é.
std::string ToUtf8(const std::string& raw) {
  const QByteArray bytes = QByteArray::fromStdString(raw);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return raw;
  return QString::fromLatin1(bytes).toStdString();
}

// A light bulb on a see-through ground (its bottom-left pixel's colour).
QImage BulbPicture() {
  QImage picture(20, 28, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  QPainter painter(&picture);
  // Smoothing would blend edge pixels with the magenta ground, and those mixed colours would not
  // count as see-through.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(255, 230, 60));
  painter.drawEllipse(2, 1, 15, 15);
  // Covers the lower outline of the ellipse, so the glass opens into the neck.
  painter.fillRect(7, 15, 6, 3, QColor(255, 230, 60));
  painter.setBrush(QColor(160, 160, 160));
  painter.drawRect(6, 18, 7, 6);
  painter.drawLine(6, 20, 13, 20);
  painter.drawLine(6, 22, 13, 22);
  painter.fillRect(8, 25, 4, 2, Qt::black);
  painter.setPen(Qt::white);
  painter.drawLine(6, 5, 8, 3);  // the glint
  return picture;
}

}  // namespace

std::vector<std::string> SplitTips(const std::string& contents) {
  std::vector<std::string> tips;
  const std::string text = ToUtf8(contents);
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      tips.push_back(text.substr(start));
      break;
    }
    tips.push_back(text.substr(start, end - start));
    // CR LF counts as one line end, or each such line would be followed by an empty tip. Blank
    // lines do count: "a\r\n\r\nb" gives "a", an empty tip and "b".
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return tips;
}

TTipsForm::TTipsForm() {
  SetCaption(Tr("Tips", "Today's Tip"));
  SetClientSize(315, 179);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(MakeFont("Comic Sans MS", 8));

  Label1 = new TLabel(this);
  QFont heading = MakeFont("Times New Roman", 14, true);
  heading.setUnderline(true);
  Label1->setFont(heading);
  Label1->SetCaption(Tr("Tips", "Did you know..."));
  Label1->SetLeft(40);
  Label1->SetTop(0);
  Image1 = new TImage(this);
  Image1->SetBounds(10, 60, 20, 28);
  Image1->Transparent = true;
  Image1->SetPicture(BulbPicture());
  Bevel1 = new TBevel(this, TBevel::Shape::Frame, TBevel::Style::Lowered);
  Bevel1->SetBounds(40, 24, 273, 105);
  LabelTip = new TWrapLabel(this, Tr("Tips", "NO TIPS LOADED!"));
  LabelTip->SetBounds(42, 26, 269, 101);
  LabelTip->setFont(MakeFont("Comic Sans MS", 10));
  // A child label does not paint its background by default, so the tooltip colour set below would
  // not show.
  LabelTip->setAutoFillBackground(true);
  QPalette palette = LabelTip->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
  LabelTip->setPalette(palette);

  ShowTips = new TCheckBox(this, Tr("Tips", "&Show tips at startup"));
  ShowTips->SetBounds(40, 132, 121, 17);
  ResetTips = new TPushButton(this, Tr("Tips", "&Reset Tips"));
  ResetTips->SetBounds(40, 152, 73, 25);
  ResetTips->OnClick = [this] { ResetTipsClick(); };
  NextTip = new TPushButton(this, Tr("Tips", "&Next Tip"));
  NextTip->SetBounds(160, 152, 73, 25);
  NextTip->OnClick = [this] { NextTipClick(); };
  CloseTips = new TButton(this, Tr("Tips", "&Close"), TModalResult::Cancel);
  CloseTips->SetBounds(240, 152, 73, 25);
  CloseTips->SetDefault(true);
  // Comes last because it uses NextTip and ShowTips.
  FormCreate();
}

TTipsForm::~TTipsForm() { FormDestroy(); }

void TTipsForm::FormCreate() {
  std::optional<FileContents> contents = ReadTipsFile(TipsFileName);
  if (!contents) contents = ReadTipsFile(ProgramFolder + TipsFileName);
  // Skipped when both folders are the same, as that place has just been tried.
  if (!contents && DataFolder() != ProgramFolder) contents = ReadTipsFile(DataFolder() + TipsFileName);
  if (contents) {
    TipsList = SplitTips(contents->Bytes);
    if (contents->Truncated) {
      MessageBox(Fill(Tr("Tips", "The file %1 is larger than 1 MB. Only its first %2 tips are shown."),
                      {TipsFileName, std::to_string(TipsList.size())}),
                 "Rovu", MsgIcon::Warning);
    }
  } else {
    MessageBox(Fill(Tr("Tips", "Cannot open file %1"), {TipsFileName}), "Rovu", MsgIcon::Warning);
  }
  // Also reached with a file that opened but is empty; the label then keeps its initial caption.
  if (TipsList.empty()) NextTip->setEnabled(false);
  ShowTips->SetChecked(Settings.TipsAtStartup != 0);
}

void TTipsForm::FormActivate() {
  if (NextTip->isEnabled()) NextTipClick();
  CloseTips->setFocus();
}

void TTipsForm::NextTipClick() {
  if (TipsList.empty()) return;
  // Capped so that the cast cannot turn negative and the position cannot overflow when it is moved
  // on.
  const int32_t count = static_cast<int32_t>(std::min<size_t>(TipsList.size(), INT32_MAX));
  if (Settings.CurrentTipPos < 0 || Settings.CurrentTipPos >= count) Settings.CurrentTipPos = 0;
  // The shipped tips are translated line by line; a tip of another file shows as written.
  LabelTip->SetCaption(Tr("Tips", TipsList[static_cast<size_t>(Settings.CurrentTipPos)].c_str()));
  // May now equal the count; the check above wraps it next time. With 3 tips, a stored 3 shows the
  // first tip and leaves 1, and so does a position left by a longer file.
  ++Settings.CurrentTipPos;
}

void TTipsForm::ResetTipsClick() {
  Settings.CurrentTipPos = 0;
  // Shows the first tip at once, which leaves the position at 1.
  if (!TipsList.empty()) NextTipClick();
}

void TTipsForm::FormDestroy() {
  TipsList.clear();
  // The check box still exists here, since the base class deletes the child widgets only after
  // this destructor body has run.
  Settings.TipsAtStartup = ShowTips->Checked() ? 1 : 0;
}
