/*
 * Computes the next state of a clicked check box and a parent's state from its children.
 */
#include "uikit/TristateCheck.h"

int toggledCheck(int state) { return state == CHECK_OFF ? CHECK_ON : CHECK_OFF; }

std::optional<int> combinedChildCheck(const std::vector<int>& childStates) {
  if (childStates.empty()) return std::nullopt;
  // CHECK_NONE doubles as "no box seen yet": {-1, 1, 1} gives 1, {1, 0} gives 2.
  int expected = CHECK_NONE;
  for (int state : childStates) {
    if (state == CHECK_PARTLY) return CHECK_PARTLY;
    if (state == CHECK_NONE) continue;
    if (expected == CHECK_NONE)
      expected = state;
    else if (state != expected)
      return CHECK_PARTLY;
  }
  return expected;
}
