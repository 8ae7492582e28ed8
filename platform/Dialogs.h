// Message boxes, modal forms and file dialogs, all through one seam: the real
// program shows Qt dialogs, tests answer by script and see what was shown.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MsgIcon { Stop, Warning, Question, Information };
// SaveDiscardCancel: whether to save a game before it is set aside.
enum class MsgButtons { Ok, YesNo, SaveDiscardCancel };
enum class TModalResult { None, Ok, Cancel, Yes, No, Save, Discard };

struct ShownMessage {
  std::string Text;
  std::string Caption;
  MsgIcon Icon = MsgIcon::Information;
  MsgButtons Buttons = MsgButtons::Ok;
};

// Shows a modal message box and returns the button pressed (Ok, Yes, No,
// Save, Discard or Cancel). Esc and the close box give No to a Yes/No
// question and Cancel to the three-button one.
TModalResult MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons = MsgButtons::Ok);

// The "Error" box with the stop icon, used for every failure report.
void ShowError(const std::string& text);

// A modal dialog of the game. FormActivate runs each time it is shown;
// ShowModal returns how it was closed.
class TDialog : public QDialog {
 public:
  explicit TDialog(QWidget* parent = nullptr);
  TModalResult ShowModal();
  // Closes the dialog with a result, as its buttons do.
  void CloseWith(TModalResult result);
  virtual void FormActivate() {}
  // Sets the client area size and caption as designed.
  void SetClientSize(int width, int height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void reject() override;  // Esc and the close box give Cancel
  void done(int result) override;

 private:
  TModalResult result_ = TModalResult::Cancel;
  std::optional<QPoint> shownAt_;  // the client area's place when last closed
};

struct FileDialogRequest {
  bool Save = false;               // a save dialog, else an open dialog
  std::string Filter;              // "Games (*.rov)|*.rov|Rules (*.rul)|*.rul"
  int FilterIndex = 1;             // 1-based, as chosen
  // Added to a chosen name that has no extension when the chosen filter is
  // not one of a single extension (whose own extension is added then).
  std::string DefaultExt;
  std::string Folder;  // where the dialog opens; empty: the current folder
};
struct FileDialogAnswer {
  std::string FileName;
  int FilterIndex = 1;
};
// Runs an open or save dialog; nothing when it was cancelled.
std::optional<FileDialogAnswer> RunFileDialog(const FileDialogRequest& request);

// The scripted side, for tests. Every message box is recorded; when a
// responder is set it answers instead of a real box. A modal driver likewise
// takes the place of the user of a modal dialog: it is called after
// FormActivate, may operate the controls, and returns the closing result
// (None: the result the controls set with CloseWith, else Cancel).
namespace script {
using MessageResponder = std::function<TModalResult(const ShownMessage&)>;
using ModalDriver = std::function<TModalResult(TDialog&)>;
using FileDialogResponder = std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)>;

void SetMessageResponder(MessageResponder responder);
void SetModalDriver(ModalDriver driver);
void SetFileDialogResponder(FileDialogResponder responder);
const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();
// Removes all responders and records: real dialogs again.
void Reset();
}  // namespace script

}  // namespace platform
