#include "app/shell/ApplicationMain.h"

#include <exception>

#include "app/shell/EscapedErrors.h"
#include "base/Messages.h"
#include "base/io/LogFile.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "edit/selection/SelectionInfo.h"
#include "platform/UserInterface.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/DisplayDirty.h"
#include "wingui/startup/LayerShutdown.h"
#include "wingui/startup/LayerStartup.h"

namespace {

constexpr int kMainGraphicsWindow = 0;

void flushWhenDirty() {
  if (!IsDisplayDirty()) return;
  userInterface().flushDrawing();
  SetDisplayDirty(false);
  // What was drawn may have changed the selection the coordinate bar shows.
  ouRunInGuiThread(ewUpdateXYZFBar);
}

bool isQuitRequest(const wnWaitResult& event) {
  if (event.code == WN_MENU_COMMAND) {
    int popup = 0, item = 0;
    return wnGetMenuSelection(&popup, &item) == 0 && item == kExitMenuItem;
  }
  // The event's window reaches us as the graphics-window number; -1 is the frame.
  return event.code == WN_CLOSE && (event.window == kMainGraphicsWindow || event.window == -1);
}

}  // namespace

void AskQuit(bool* quit) {
  if (testProjectModifiedFlags(PM_ALL) == 0) {
    *quit = true;
    return;
  }
  switch (utMessageYesNoCancel(MSG_WARNING, "Do you want to save the changes you made to the project before quitting KVX?")) {
    case 1: *quit = daSaveChangesBeforeDiscard(false, PM_ALL); break;
    case 0: *quit = true; break;
    default: break;
  }
}

void ApplicationMain() {
  // No log stays open while the user works; the next message opens it again.
  utLogClose();
  bool quit = false;
  // A closing layer (the session ends under us) ends the loop too: its waits return at once.
  while (!quit && !wnIsClosing()) {
    // An error in the quit question's save or in a flush stops that step, not the program.
    try {
      const wnWaitResult event = wnWaitForEvent(WN_WAIT_MENU_BAR | WN_WAIT_COMMANDS, {}, {kMainGraphicsWindow});
      flushWhenDirty();
      if (isQuitRequest(event)) AskQuit(&quit);
      flushWhenDirty();
    } catch (const std::exception& e) {
      ReportEscapedError(e.what());
    }
  }
  wnHideMainWindow();
  utLogClose();
  // On the UI thread, so the data is never freed under a redraw that started before the close.
  if (ouCallInGuiThread([] {
        daDeleteAllData(-1);
        return 1;
      }) == 0)
    daDeleteAllData(-1);
  drShutdown();
}
