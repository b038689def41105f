#include "data/tools/CrossSection.h"

#include <new>

#include "base/Messages.h"

bool fniEnsurePartValues(xsectpartrec& part, bool vectors, const char* routine) {
  const std::size_t n = part.vertices.size();
  try {
    if (vectors && part.vectors.size() != n) part.vectors.assign(n, Point3d{});
    if (!vectors && part.scalars.size() != n) part.scalars.assign(n, 0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}
