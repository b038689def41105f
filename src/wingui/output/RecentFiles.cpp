/*
 * Passes each request to the GUI thread, where the installed routine is tested and run.
 */
#include "wingui/output/RecentFiles.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

ouRecentFileRoutines g_routines;

}  // namespace

void ouAddRecentFile(const std::string& path) {
  ouRunInGuiThread([&path] {
    if (g_routines.add) g_routines.add(path);
  });
}

int ouGetRecentFiles(std::vector<std::string>& list) {
  list.clear();
  // The list is captured by reference, so the lambda has to finish before this function returns.
  ouRunInGuiThread([&list] {
    if (g_routines.list) list = g_routines.list();
  });
  return 0;
}

int ouSetRecentFileValue(int value) {
  return ouCallInGuiThread([value] { return g_routines.setValue && g_routines.setValue(value) ? 0 : 1; });
}

void ouSetRecentFileRoutines(ouRecentFileRoutines routines) { g_routines = std::move(routines); }
