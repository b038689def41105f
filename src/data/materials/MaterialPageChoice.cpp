/*
 * Turns a page request into a tab index by searching the list of shown slots, so the result is a
 * position and not a slot number. A page that is not shown falls back to tab 0.
 */
#include "data/materials/MaterialPageChoice.h"

#include <algorithm>

namespace {

int indexOfSlot(const std::vector<int>& shown, int slot) {
  const auto found = std::find(shown.begin(), shown.end(), slot);
  return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

int lastWashIndex(const std::vector<int>& shown) {
  // Relies on the WASH123D slots being the highest enum values. For shown slots 0, 1, 4 and 5 it
  // returns index 3.
  for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i)
    if (shown[i] >= MATPAGE_WASH3D_FLOW) return i;
  return -1;
}

int firstOrZero(int index) { return index < 0 ? 0 : index; }

}  // namespace

int mlStartPageIndex(int request, const std::vector<int>& shown) {
  switch (request) {
    case OPEN_MODFLOW: return firstOrZero(indexOfSlot(shown, MATPAGE_MODFLOW));
    case OPEN_SEEP2D: return firstOrZero(indexOfSlot(shown, MATPAGE_SEEP2D));
    case OPEN_FEMWATER_FLOW: return firstOrZero(indexOfSlot(shown, MATPAGE_FEMWATER_FLOW));
    case OPEN_LAST_WASH: return firstOrZero(lastWashIndex(shown));
    default: break;
  }
  if (const int wash = lastWashIndex(shown); wash >= 0) return wash;
  for (int slot : {MATPAGE_FEMWATER_FLOW, MATPAGE_SEEP2D})
    if (const int index = indexOfSlot(shown, slot); index >= 0) return index;
  return 0;
}
