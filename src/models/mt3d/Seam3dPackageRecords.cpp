/*
 * Both functions treat a negative n as 0; a reset discards the old values, while a fit keeps them
 * and never shrinks the vector.
 */
#include "models/mt3d/Seam3dPackageRecords.h"

#include <algorithm>

void mtResetSeam3DList(seamlist& list, int n) {
  list.count = std::max(n, 0);
  list.values.assign(static_cast<std::size_t>(list.count), 0.0);
}

void mtFitSeam3DList(seamlist& list, int n) {
  list.count = std::max(n, 0);
  if (list.values.size() < static_cast<std::size_t>(list.count)) list.values.resize(static_cast<std::size_t>(list.count), 0.0);
}
