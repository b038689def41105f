#include "base/progress/PathlineProgress.h"

#include "platform/UserInterface.h"

bool gnShowPathlineStatus(int state) {
  switch (state) {
    case 1: userInterface().setStatusBarMessage("Recomputing pathlines...", 0); return true;
    case 0: userInterface().setStatusBarMessage("Pathlines updated", 0); return true;
    case -1: userInterface().clearStatusBarMessage(); return true;
    default: return false;
  }
}
