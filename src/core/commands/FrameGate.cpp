/*
 * Decides from the busy state and the event wait; closing takes one call that posts WN_CLOSE and a
 * later one, after the stop, that shuts down.
 */
#include "core/commands/FrameGate.h"

#include "platform/BusyState.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/startup/LayerStartup.h"

bool FrameAcceptsCommands() { return !ouIsBusy() && (wnWaitFlags() & WN_WAIT_COMMANDS); }

bool SaveAllModified() {
  if (ouIsBusy()) return false;
  if (!wnIsStopped()) {
    wnPostEventFields(WN_CLOSE, -1, -1, 0, 0, 0, 0, 0, 0);
    return false;
  }
  wnShutdown();
  return true;
}
