/*
 * Keeps the nested busy count in an atomic and switches the wait cursor only on steps between 0
 * and 1.
 */
#include "platform/BusyState.h"

#include <atomic>

#include "platform/UserInterface.h"

namespace {
std::atomic<int> busyCount{0};
}

int ouSetBusy(bool busy) {
  if (busy) {
    const int before = busyCount.fetch_add(1);
    if (before == 0) userInterface().setWaitCursor(true);
    return before;
  }
  int count = busyCount.load();
  // A failed exchange reloads count, so the loop retries or stops at zero; a count of 1 means this
  // call cleared it.
  while (count > 0 && !busyCount.compare_exchange_weak(count, count - 1)) {
  }
  if (count == 1) userInterface().setWaitCursor(false);
  return count;
}

int ouIsBusy() { return busyCount.load() > 0 ? 1 : 0; }

int ouBusyCount() { return busyCount.load(); }

int ouEscapePressed() { return userInterface().escapePressed() ? 1 : 0; }

int ouDeletePressed() { return userInterface().deletePressed() ? 1 : 0; }

void ouResetBusy() { busyCount.store(0); }
