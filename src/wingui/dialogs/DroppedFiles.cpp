#include "wingui/dialogs/DroppedFiles.h"

#include <mutex>

namespace {

std::mutex g_lock;
std::vector<std::string> g_dropped;

}  // namespace

void wnPutDroppedFiles(std::vector<std::string> names) {
  std::lock_guard lock(g_lock);
  g_dropped = std::move(names);
}

bool wnHasDroppedFiles() {
  std::lock_guard lock(g_lock);
  return !g_dropped.empty();
}

int wnTakeDroppedFiles(std::vector<std::string>& list) {
  std::lock_guard lock(g_lock);
  list = std::move(g_dropped);
  g_dropped.clear();  // a moved-from vector is only valid, not necessarily empty
  return 0;
}
