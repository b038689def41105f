#pragma once
// Telling the user that the program is working and how far it has got: a busy holder for a scope,
// a progress reporter for one long operation, and a status-bar prompt for a scope.
#include <string>

// Holds one level of the program's busy state while it is held; gives it back when destroyed.
class EWaitCursor {
 public:
  EWaitCursor() = default;
  ~EWaitCursor() { End(); }
  EWaitCursor(const EWaitCursor&) = delete;
  EWaitCursor& operator=(const EWaitCursor&) = delete;

  void Begin();
  void End();

 private:
  bool held_ = false;
};

// Reports the progress of one long operation in the status bar: "message (45%)" and the progress bar.
// The program is busy while it runs: commands are refused, the window answers only its menus.
class EProgress {
 public:
  EProgress() = default;
  ~EProgress() { End(); }
  EProgress(const EProgress&) = delete;
  EProgress& operator=(const EProgress&) = delete;

  void Begin(const char* message, double step = 0.01, double startFraction = 0.0);
  // Passes the fraction on only once it has advanced by the step, and between lets the window
  // answer every thousandth: cheap enough for inner loops.
  void Update(double fraction) {
    if (current_ + answerStep_ <= fraction) ShowUpdate(fraction);
  }
  void SetMessage(const char* text);
  void End();

 private:
  void ShowUpdate(double fraction);

  std::string message_;
  double current_ = 0.0;  // the last fraction passed on or answered at
  double shown_ = 0.0;    // the last fraction passed on
  double step_ = 0.01;
  double answerStep_ = 0.001;
  bool active_ = false;
  EWaitCursor busy_;
};

// Keeps a highlighted prompt in the status bar for the length of a scope.
class EStatusBarPrompt {
 public:
  EStatusBarPrompt() = default;
  ~EStatusBarPrompt() { Clear(); }
  EStatusBarPrompt(const EStatusBarPrompt&) = delete;
  EStatusBarPrompt& operator=(const EStatusBarPrompt&) = delete;

  void Set(const char* text);
  void Clear();

 private:
  bool held_ = false;
};

// Drives the status bar's progress bar and text. Modes: 0 begin, 1 update, 2 end. False when nothing
// was done (no progress control registered, no display open for update and end, another mode).
bool utShowProgress(double fraction, const char* message, int mode);
// Lets the window answer while a display is open (see ProgressControl::answer).
void utAnswerDuringProgress();
// Closes every open progress display state; for a new session and for tests.
void utResetProgress();
