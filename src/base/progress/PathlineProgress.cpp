#include "base/progress/PathlineProgress.h"

#include "platform/UserInterface.h"

namespace {

// The texts go where the graphics window's status text goes: in black, and kept there (no menu
// prompt replaces them) until the status is cleared.
constexpr int kHeldBlackStatus = 2;

PathlineIndicator*& registered() {
  static PathlineIndicator* indicator = nullptr;
  return indicator;
}

}  // namespace

void gnSetPathlineAnimation(PathlineIndicator* indicator) { registered() = indicator; }

bool gnShowPathlineStatus(int state, PathlineIndicator* indicator) {
  if (!indicator) indicator = registered();
  if (!indicator) return false;
  switch (state) {
    case 1:
      userInterface().setStatusBarMessage("Recomputing pathlines...", kHeldBlackStatus);
      indicator->Play();
      return true;
    case 0:
      userInterface().setStatusBarMessage("Pathlines updated", kHeldBlackStatus);
      indicator->Stop();
      return true;
    case -1:
      userInterface().clearStatusBarMessage();
      indicator->Close();
      return true;
    default: return false;
  }
}
