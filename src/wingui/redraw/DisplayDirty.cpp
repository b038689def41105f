/*
 * Holds one atomic flag, so threads set and read it without a lock.
 */
#include "wingui/redraw/DisplayDirty.h"

#include <atomic>

namespace {
std::atomic<bool> displayDirty{false};
}

void SetDisplayDirty(bool dirty) { displayDirty.store(dirty); }

bool IsDisplayDirty() { return displayDirty.load(); }
