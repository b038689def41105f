#pragma once
// The user-interface service behind the program's message routines. The program installs one that
// shows Qt message boxes and drives the main window; tests install a recorder. Qt-free on purpose:
// the model libraries speak to the user through it without depending on a display.
#include <string>

// Button ids returned by a message box; the values the message routines have always compared against.
enum MessageBoxButton { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Icon of a message box; the message type (0..3) of the message routines maps onto it.
enum class MessageIcon { None, Information, Question, Warning, Error };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // Own labels for the three buttons of a Yes/No/Cancel question; empty keeps the standard label.
  std::string yesLabel, noLabel, cancelLabel;
};

// The status bar's progress bar, registered once by the main window.
class ProgressControl {
 public:
  virtual ~ProgressControl() = default;
  virtual void setRange(int low, int high) = 0;
  virtual void setPosition(int position) = 0;
  // Shows or hides the control; returns whether it was visible before.
  virtual bool setVisible(bool visible) = 0;
  // Lets the window answer the user meanwhile, as far as is safe (called often: cheap when not due).
  virtual void answer() {}
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Shows a modal message box and returns the button that closed it (IDCANCEL when closed otherwise).
  virtual int messageBox(const MessageBoxRequest& request) = 0;
  virtual void beep() = 0;
  virtual void setWaitCursor(bool busy) = 0;
  // kind 0: plain text, 1: highlighted prompt.
  virtual void setStatusBarMessage(const std::string& text, int kind) = 0;
  virtual void clearStatusBarMessage() = 0;
  // The prompt of a hovered control or menu item: shown only while no program message is up, and an empty
  // text clears the pane only then, so a hint never ends a message the program put up.
  virtual void setStatusBarPrompt(const std::string& text) = 0;
  virtual void updateMainWindowTitle() = 0;
  // Puts what was drawn so far on the screen.
  virtual void flushDrawing() = 0;
  // True while the Escape key is held down.
  virtual bool escapePressed() = 0;
  // True while the Delete key is held down: the text import's extents reading stops on it.
  virtual bool deletePressed() { return false; }
  // The main window's title; false when there is no main window.
  virtual bool mainWindowTitle(std::string& title) { return false; }
};

// The service in force. Before any is installed, a console service answers: it writes messages to
// standard error and answers every question with its default (OK, Cancel).
UserInterface& userInterface();
// Installs a service (not owned); nullptr restores the console service.
void setUserInterface(UserInterface* ui);
