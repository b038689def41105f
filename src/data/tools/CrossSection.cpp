/*
 * Gives one of a list's two value arrays an entry per point; an array of the right length keeps
 * its contents, any other starts afresh.
 */
#include "data/tools/CrossSection.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"

bool fniEnsureLayerValues(trilistrec& list, bool vectors, const char* routine) {
  const std::size_t n = list.points.size();
  try {
    if (vectors && list.pointVectors.size() != n) list.pointVectors.assign(n, Point3d{});
    if (!vectors && list.pointValues.size() != n) list.pointValues.assign(n, 0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}
