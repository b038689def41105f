#include "base/progress/PathlineProgress.h"

#include "platform/UserInterface.h"

void sbShowPathlineProgress(int state) {
  if (state == 1)
    userInterface().setStatusBarMessage("Recomputing pathlines...", 0);
  else if (state == -1)
    userInterface().clearStatusBarMessage();
}
