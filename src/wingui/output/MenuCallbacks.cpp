/*
 * Holds one routine per command id, a later registration replacing the earlier one. An empty
 * routine still makes an entry, so ouHasMenuCallback then answers true while ouRunMenuCallback
 * answers false.
 */
#include "wingui/output/MenuCallbacks.h"

#include <map>

namespace {

std::map<int, ouMenuCallback> g_callbacks;

}  // namespace

void ouSetMenuCallback(int command, ouMenuCallback callback) { g_callbacks[command] = std::move(callback); }

bool ouRunMenuCallback(int command) {
  const auto found = g_callbacks.find(command);
  if (found == g_callbacks.end() || !found->second) return false;
  // A copy: the routine may replace or remove its own registration.
  const ouMenuCallback callback = found->second;
  callback(command);
  return true;
}

bool ouHasMenuCallback(int command) { return g_callbacks.count(command) > 0; }

void ouResetMenuCallbacks() { g_callbacks.clear(); }
