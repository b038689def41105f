#include "base/progress/Progress.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"

namespace {

// The process-wide progress display; the program never runs two displays on two threads at once.
int nestingCount = 0;
struct ShownProgress {
  int percent = 0;
  std::string text;
};
ShownProgress lastShown;
// What each outer display last showed while a nested one runs: when the nested one ends, the outer
// one shows its own text and progress again at once.
std::vector<ShownProgress> outerShown;
bool shownBefore = false;

}  // namespace

void EWaitCursor::Begin() {
  if (held_) return;
  const int wasBusy = ouIsBusy();
  ouSetBusy(true);
  if (ouIsBusy() != wasBusy) userInterface().updateMainWindowTitle();
  held_ = true;
}

void EWaitCursor::End() {
  if (!held_) return;
  const int wasBusy = ouIsBusy();
  ouSetBusy(false);
  if (ouIsBusy() != wasBusy) userInterface().updateMainWindowTitle();
  held_ = false;
}

void EProgress::Begin(const char* message, double step, double startFraction) {
  // Begun again while it shows, the reporter starts afresh in place of nesting in itself, so that
  // its one End closes the display.
  if (active_) utShowProgress(current_, message_.c_str(), 2);
  message_ = message ? message : "";
  step_ = step;
  answerStep_ = std::min(step, 0.001);
  current_ = shown_ = startFraction;
  busy_.Begin();
  utShowProgress(startFraction, message_.c_str(), 0);
  active_ = true;
}

void EProgress::ShowUpdate(double fraction) {
  current_ = fraction;
  if (shown_ + step_ <= fraction) {
    shown_ = fraction;
    utShowProgress(fraction, message_.c_str(), 1);
  } else {
    utAnswerDuringProgress();
  }
}

void EProgress::SetMessage(const char* text) {
  message_ = text ? text : "";
  utShowProgress(current_, message_.c_str(), 1);
}

void EProgress::End() {
  if (!active_) return;
  utShowProgress(1.0, message_.c_str(), 2);
  active_ = false;
  busy_.End();
}

void EStatusBarPrompt::Set(const char* text) {
  userInterface().setStatusBarMessage(text ? text : "", 1);
  held_ = true;
}

void EStatusBarPrompt::Clear() {
  if (!held_) return;
  userInterface().clearStatusBarMessage();
  held_ = false;
}

bool utShowProgress(double fraction, const char* message, int mode) {
  const int percent = static_cast<int>(fraction * 100.0);
  ProgressControl* control = utGetProgressWindow();
  if (!control) return false;
  const std::string text = std::string(message ? message : "") + " (" + std::to_string(percent) + "%)";
  switch (mode) {
    case 0:
      control->setRange(0, 100);
      control->setPosition(percent);
      if (++nestingCount == 1) shownBefore = control->setVisible(true);
      else outerShown.push_back(lastShown);
      lastShown = {percent, text};
      userInterface().setStatusBarMessage(text, 1);
      return true;
    case 1:
      if (nestingCount == 0) return false;
      // Compared as unsigned values, so a negative percentage never counts as a rise.
      if (static_cast<unsigned>(percent) >= static_cast<unsigned>(lastShown.percent) + 1u) {
        control->setPosition(percent);
        userInterface().setStatusBarMessage(text, 1);
        lastShown = {percent, text};
      }
      return true;
    case 2:
      if (nestingCount == 0) return false;
      if (--nestingCount == 0) {
        if (!shownBefore) control->setVisible(false);
        userInterface().clearStatusBarMessage();
        lastShown = {};
        outerShown.clear();
      } else if (!outerShown.empty()) {
        lastShown = std::move(outerShown.back());
        outerShown.pop_back();
        control->setPosition(lastShown.percent);
        userInterface().setStatusBarMessage(lastShown.text, 1);
      }
      return true;
    default: return false;
  }
}

void utAnswerDuringProgress() {
  if (nestingCount == 0) return;
  if (ProgressControl* control = utGetProgressWindow()) control->answer();
}

void utResetProgress() {
  nestingCount = 0;
  lastShown = {};
  outerShown.clear();
  shownBefore = false;
}
