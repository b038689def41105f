/*
 * Keeps one set of dropped names, with its window and item, behind a mutex; a later call without
 * names announces them through an event that carries only the window and item.
 */
#include "wingui/dialogs/DroppedFiles.h"

#include <mutex>

#include "wingui/events/EventQueue.h"

namespace {

std::mutex g_lock;
std::vector<std::string> g_dropped;
int g_dropWindow = 0;
int g_dropItem = -1;

}  // namespace

int wnDropFiles(int window, int item, const std::vector<std::string>* names) {
  if (names) {
    std::lock_guard lock(g_lock);
    g_dropWindow = window;
    g_dropItem = item;
    g_dropped = *names;
    return 1;
  }
  // wnHasDroppedFiles locks g_lock itself and std::mutex is not recursive, so this test must come
  // before the lock below.
  if (!wnIsRunning() || !wnHasDroppedFiles() || !wnQueuedEvents().empty()) return 0;
  wnEvent* event = wnNewEvent();
  event->code = WN_FILES_DROPPED;
  {
    std::lock_guard lock(g_lock);
    event->window = g_dropWindow;
    event->control = g_dropItem;
  }
  wnPostEvent(event, false);
  return 1;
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
