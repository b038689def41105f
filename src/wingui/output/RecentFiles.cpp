#include "wingui/output/RecentFiles.h"

#include "wingui/os/GuiThreadCall.h"

namespace {

std::function<void(const std::string&)> g_add;
std::function<std::vector<std::string>()> g_list;

}  // namespace

void ouAddRecentFile(const std::string& path) {
  ouRunInGuiThread([&path] {
    if (g_add) g_add(path);
  });
}

int ouGetRecentFiles(std::vector<std::string>& list) {
  list.clear();
  ouRunInGuiThread([&list] {
    if (g_list) list = g_list();
  });
  return 0;
}

void ouSetRecentFileRoutines(std::function<void(const std::string&)> add,
                             std::function<std::vector<std::string>()> list) {
  g_add = std::move(add);
  g_list = std::move(list);
}
