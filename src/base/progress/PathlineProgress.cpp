#include "base/progress/PathlineProgress.h"

#include "platform/UserInterface.h"

namespace {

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
      userInterface().setStatusBarMessage("Recomputing pathlines...", 0);
      indicator->Play();
      return true;
    case 0:
      userInterface().setStatusBarMessage("Pathlines updated", 0);
      indicator->Stop();
      return true;
    case -1:
      userInterface().clearStatusBarMessage();
      indicator->Close();
      return true;
    default: return false;
  }
}
