#include "wingui/output/MainFrameRequests.h"

#include <atomic>

#include "wingui/os/GuiThreadCall.h"

namespace {

ouMainFrameRoutines g_frame;
// The menu number last asked for, to skip repeated requests.
std::atomic<int> g_askedMenu{-1};

}  // namespace

void ouSetMainFrameRoutines(ouMainFrameRoutines routines) { g_frame = std::move(routines); }

int ouSetMainMenu(int number, bool force) {
  if (!force && number == g_askedMenu) return 0;
  const int failed = ouCallInGuiThread([number] { return g_frame.loadMainMenu ? g_frame.loadMainMenu(number) : 1; });
  if (failed) return 1;
  g_askedMenu = number;
  return 0;
}

void ouResetMainMenuRequest() { g_askedMenu = -1; }

int ouSetModuleToolBar(int number) {
  return ouCallInGuiThread([number] { return g_frame.showModuleToolBar ? g_frame.showModuleToolBar(number) : 1; });
}

void ouGetMainWindowTitle(const char* newTitle, std::string* oldTitle) {
  ouRunInGuiThread([newTitle, oldTitle] {
    if (oldTitle && g_frame.title) *oldTitle = g_frame.title();
    if (newTitle && g_frame.setTitle) g_frame.setTitle(newTitle);
  });
}

void ouSetTimerCallback(std::function<void()> routine) {
  ouRunInGuiThread([&routine] {
    if (g_frame.setTimerRoutine) g_frame.setTimerRoutine(std::move(routine));
  });
}
