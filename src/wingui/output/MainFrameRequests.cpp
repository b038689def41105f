/*
 * Passes requests about menus, the tool bar, the title, the timer and the active plot window to
 * the routines in g_frame, reaching them through ouCallInGuiThread or ouRunInGuiThread. Where a
 * routine is not installed, the integer requests answer with their failure value and the others do
 * nothing. The last menu number loaded is kept here, so a repeated request returns before any
 * thread call.
 */
#include "wingui/output/MainFrameRequests.h"

#include <atomic>
#include <cstdio>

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
  // Stored only after a successful load, so a number that failed is tried again next time.
  g_askedMenu = number;
  return 0;
}

int ouMainMenuName(long number, char* buffer, size_t size) {
  if (!buffer) return 0;
  const std::string digits = std::to_string(number);
  // For number 12 this asks for 12 bytes, while "MainMenu12" with its terminator fills 11.
  if (size < digits.size() + 10) {
    if (size > 0) buffer[0] = '\0';
    return 0;
  }
  std::snprintf(buffer, size, "MainMenu%s", digits.c_str());
  return 1;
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

int ouGetActivePlotWindow(int* subWindow) {
  int registryId = -1;
  const int plotId = ouCallInGuiThread([&registryId] {
    return g_frame.activePlotWindow ? g_frame.activePlotWindow(&registryId) : 0;
  });
  if (subWindow) *subWindow = plotId ? registryId : -1;
  return plotId;
}

void ouSetTimerCallback(std::function<void()> routine) {
  ouRunInGuiThread([&routine] {
    if (g_frame.setTimerRoutine) g_frame.setTimerRoutine(std::move(routine));
  });
}
