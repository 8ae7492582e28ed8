// The application object: where the program lives, the message queue, the
// terminate request, the hourglass cursor and the hint pause.
#pragma once

#include "platform/CommandLine.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace platform {

// Full path of the running executable.
std::string ExeName();
// The executable's folder with its trailing separator.
std::string ExeFolder();

// The full name of a file named relative to the current folder, by its
// bytes (a name that is not UTF-8 has no QString to take it).
std::string AbsoluteFileName(const std::string& fileName);

// Handles every pending event of the application now.
void ProcessMessages();

// Asks the application to end once control is back in its message loop.
void Terminate();
bool TerminateRequested();

enum class TCursor { Default, HourGlass };
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// How long a control's hint stays on screen.
void SetHintHidePause(int milliseconds);
int HintHidePause();

// The main window, for mapping input to its client coordinates.
void SetMainWindow(QWidget* window, QWidget* client);
QWidget* MainClient();

// An error that escaped an event handler: shown in a message box with its text.
void ShowException(const std::exception& error);

namespace script {
// Tests may place the program elsewhere (a folder of their own with pictures).
void SetExeName(std::optional<std::string> exeName);
void ClearTerminateRequest();
}  // namespace script

}  // namespace platform
