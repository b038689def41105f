#include "wingui/startup/LayerStartup.h"

#include <thread>

#include "wingui/draw/FillPatterns.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Fonts.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::thread applicationThread;
LayerHost* layerHost = nullptr;

void runApplicationThread(std::function<void()> applicationMain) {
  applicationMain();
  wnSetClosing(true);
  wnSetRunning(false);
  layerHost->applicationThreadEnded();
}

}  // namespace

int wnStartup(LayerHost* host, std::function<void()> applicationMain) {
  if (applicationThread.joinable()) return 0;
  layerHost = host;
  // Set before the application thread starts, so every view set-up from then on reaches OpenGL.
  drSetDrawingReady();
  wnSetClosing(false);
  wnSetRunning(true);
  drInstallRefreshQueue();
  drLoadFillPatterns();
  drInitDefaultFont();
  // The shutdown of an earlier run closed the prompts of run-time menu commands.
  wnResetMenuPrompts();
  applicationThread = std::thread(runApplicationThread, std::move(applicationMain));
  return 1;
}

int wnIsStopped() { return wnIsRunning() ? 0 : 1; }

void wnHideMainWindow() {
  wnSetClosing(true);
  if (layerHost) layerHost->hideMainWindow();
}

void wnShutdown() {
  if (applicationThread.joinable()) applicationThread.join();
  wnFreeEventPools();
  wnResetWaitState();
  drResetRedrawRequests();
}
