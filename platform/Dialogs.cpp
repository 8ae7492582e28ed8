/*
 * Shows message boxes, file dialogs and modal forms, and lets installed functions answer them in
 * the player's place. MessageBox, RunFileDialog and TDialog::ShowModal each look for their
 * function first and open a Qt window only when there is none. These functions and the log of
 * messages are shared by the whole program, without a lock, and stay until replaced, cleared or
 * Reset. A form's outcome travels in result_, which ShowModal presets to Cancel, CloseWith and
 * reject overwrite, and ShowModal returns.
 */
#include "platform/Dialogs.h"

#include "platform/Text.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWindow>

namespace platform {

namespace {

script::MessageResponder messageResponder;
script::ModalDriver modalDriver;
script::FileDialogResponder fileDialogResponder;
std::vector<ShownMessage> shownMessages;

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Stop:
      return QMessageBox::Critical;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

// A new set of buttons needs a case here and in the close-box switch of ShowRealMessageBox;
// without them it shows a lone Ok and closes as Ok.
QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::SaveDiscardCancel:
      return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case MsgButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

TModalResult ShowRealMessageBox(const ShownMessage& message) {
  QMessageBox box(ToQtIcon(message.Icon), QString::fromStdString(message.Caption),
                  QString::fromStdString(message.Text), ToQtButtons(message.Buttons), QApplication::activeWindow());
  // Otherwise Qt guesses from the contents whether the text is markup, and a '<' in it could
  // vanish.
  box.setTextFormat(Qt::PlainText);
  // Enter saves, while Esc and the close box cancel, so neither can throw work away.
  if (message.Buttons == MsgButtons::SaveDiscardCancel) {
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return TModalResult::Yes;
    case QMessageBox::No:
      return TModalResult::No;
    case QMessageBox::Ok:
      return TModalResult::Ok;
    case QMessageBox::Save:
      return TModalResult::Save;
    case QMessageBox::Discard:
      return TModalResult::Discard;
    case QMessageBox::Cancel:
      return TModalResult::Cancel;
    default:
      // The close box: No for a question, Cancel for the save question, Ok for a notice.
      switch (message.Buttons) {
        case MsgButtons::YesNo:
          return TModalResult::No;
        case MsgButtons::SaveDiscardCancel:
          return TModalResult::Cancel;
        case MsgButtons::Ok:
          break;
      }
      return TModalResult::Ok;
  }
}

// "Games (*.rov)|*.rov|Rules (*.rul)|*.rul" becomes one Qt filter per pair.
QStringList ToQtFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Steps over pairs, so a last part without a partner is dropped and an empty filter gives an
  // empty list. "Maps|*.a;*.b" becomes "Maps (*.a *.b)", as Qt separates patterns by spaces.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the parentheses of the name.
    if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (") + patterns + QLatin1Char(')');
    filters << name;
  }
  return filters;
}

// The extension a filter stands for: "rul" for "*.rul". A filter of several
// patterns or of no single extension gives the request's default.
std::string SuffixFor(const FileDialogRequest& request, int filterIndex) {
  const QStringList parts = QString::fromStdString(request.Filter).split(QLatin1Char('|'));
  // Filters count from 1 and their patterns sit at the odd places: filter 1 at part 1, filter 2 at
  // part 3. Index 0 would give -1, which the test below refuses.
  const qsizetype patternAt = 2 * static_cast<qsizetype>(filterIndex) - 1;
  if (filterIndex >= 1 && patternAt < parts.size()) {
    const QString pattern = parts[patternAt].trimmed();
    // Matches "*.rul" but not "*.*" or "*.a;*.b", which fall through to the default extension.
    static const QRegularExpression single(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch match = single.match(pattern);
    if (match.hasMatch()) return match.captured(1).toStdString();
  }
  std::string suffix = request.DefaultExt;
  // ".rov" and "rov" mean the same; an empty result makes AppendSuffix add nothing.
  if (!suffix.empty() && suffix.front() == '.') suffix.erase(0, 1);
  return suffix;
}

std::optional<FileDialogAnswer> RunRealFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow());
  const QStringList filters = ToQtFilters(request.Filter);
  dialog.setNameFilters(filters);
  // An index outside the list leaves the dialog on the filter Qt picks itself.
  if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.FilterIndex - 1]);
  }
  if (!request.Folder.empty()) dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(request.Folder)));
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name typed without extension gets that of the filter chosen at the time.
  dialog.setDefaultSuffix(QString::fromStdString(SuffixFor(request, request.FilterIndex)));
  // A filter not found in the list gives -1 + 1 = 0, for which SuffixFor returns the default
  // extension.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(QString::fromStdString(SuffixFor(request, static_cast<int>(filters.indexOf(filter)) + 1)));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileDialogAnswer answer;
  answer.FileName = dialog.selectedFiles().first().toStdString();
  answer.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  // Should Qt report a filter text that is not in the list, the request's own index stands in.
  if (answer.FilterIndex < 1) answer.FilterIndex = request.FilterIndex;
  return answer;
}

void AppendSuffix(FileDialogAnswer& answer, const std::string& suffix) {
  if (suffix.empty() || answer.FileName.empty()) return;
  // "house" with "rul" becomes "house.rul"; "house.v2" already has a suffix and stays, as does a
  // name the dialog has completed.
  if (QFileInfo(QString::fromStdString(answer.FileName)).suffix().isEmpty()) answer.FileName += "." + suffix;
}

}  // namespace

TModalResult MessageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) {
  const ShownMessage message{text, caption, icon, buttons};
  // Logged before it is answered, so a responder reading the log finds this message last. The
  // responder gets the local copy, which stays valid even if it shows another message or clears
  // the log.
  shownMessages.push_back(message);
  if (messageResponder) return messageResponder(message);
  return ShowRealMessageBox(message);
}

void ShowError(const std::string& text) { MessageBox(text, Tr("Message", "Error"), MsgIcon::Stop); }

// A dialog's frame carries only the close box: no minimise or maximise
// buttons to crowd a short caption.
TDialog::TDialog(QWidget* parent) : QDialog(parent) {
  // CustomizeWindowHint switches off Qt's default decorations, leaving just the ones listed.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
}

TModalResult TDialog::ShowModal() {
  // Preset so that any ending that does not go through CloseWith counts as Cancel.
  result_ = TModalResult::Cancel;
  FormActivate();
  // The driver meets the form after FormActivate but not shown. If it works the form's own
  // buttons, CloseWith sets result_ and the driver returns None to keep that; any other value
  // overrides it.
  if (modalDriver) {
    const TModalResult driven = modalDriver(*this);
    if (driven != TModalResult::None) result_ = driven;
    return result_;
  }
  // Where the player last saw it. Left to itself, Qt places a dialog shown
  // again by its frame once the window manager has reported the frame, and
  // it drops by the height of its caption.
  if (shownAt_) {
    // WA_Moved keeps Qt from choosing a place itself. QWindow's position leaves out the frame, as
    // does the geometry kept in done, so the two agree. The window handle is null until the native
    // window exists.
    setAttribute(Qt::WA_Moved, true);
    if (QWindow* window = windowHandle()) window->setPosition(*shownAt_);
  }
  exec();
  return result_;
}

void TDialog::done(int result) {
  // Read before QDialog::done hides the window. A form that was never visible, as under a driver,
  // records no place.
  if (isVisible()) shownAt_ = geometry().topLeft();
  QDialog::done(result);
}

void TDialog::CloseWith(TModalResult result) {
  // Set before done, which ends exec. Save and Discard count as Rejected for Qt, but ShowModal
  // ignores exec's code and returns result_, so they are not lost. Going through reject instead
  // would overwrite the result with Cancel.
  result_ = result;
  const bool accepted = result == TModalResult::Ok || result == TModalResult::Yes;
  done(accepted ? QDialog::Accepted : QDialog::Rejected);  // through done: the place is kept on Ok too
}

// Esc and the close box end here.
void TDialog::reject() {
  result_ = TModalResult::Cancel;
  QDialog::reject();
}

// Fixing the size also keeps the player from resizing the form.
void TDialog::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TDialog::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

std::string TDialog::Caption() const { return windowTitle().toStdString(); }

std::optional<FileDialogAnswer> RunFileDialog(const FileDialogRequest& request) {
  std::optional<FileDialogAnswer> answer =
      fileDialogResponder ? fileDialogResponder(request) : RunRealFileDialog(request);
  // Both sources of an answer pass here, and the filter chosen in the answer decides, not the one
  // requested: "house" with a second filter of "*.rul" becomes "house.rul". A cancelled dialog
  // stays empty.
  if (answer) AppendSuffix(*answer, SuffixFor(request, answer->FilterIndex));
  return answer;
}

namespace script {

// Passing an empty function brings the real windows back, for this and the two setters below.
void SetMessageResponder(MessageResponder responder) { messageResponder = std::move(responder); }
void SetModalDriver(ModalDriver driver) { modalDriver = std::move(driver); }
void SetFileDialogResponder(FileDialogResponder responder) { fileDialogResponder = std::move(responder); }
// Refers to the live log: another message can move its entries, so copy what must outlast it.
const std::vector<ShownMessage>& ShownMessages() { return shownMessages; }
void ClearShownMessages() { shownMessages.clear(); }

// Returns to real windows and an empty log, so one script's answers do not leak into the next.
void Reset() {
  messageResponder = nullptr;
  modalDriver = nullptr;
  fileDialogResponder = nullptr;
  shownMessages.clear();
}

}  // namespace script

}  // namespace platform
