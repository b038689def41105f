/*
 * Computes the volume of each band by combining the volumes of the surfaces and caps around it,
 * and separately sums the cells or elements of the model. With n leading surfaces the loop covers
 * n + 1 bands at most: one before the first surface, one between each neighbouring pair and one
 * after the last. Temporary caps stand in for caps that are not built and are freed after the sum.
 */
#include "geom/iso/IsoVolumes.h"

#include <array>
#include <cmath>

#include "core/geometry/TriList.h"
#include "geom/grid/GridRecord.h"
#include "geom/iso/IsoCaps.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"

int isiCountIsoSurfaces() {
  const isomodulestate& s = isIsoState;
  if (!s.allocated) return 0;
  int n = 0;
  while (n < kMaxIsoSurfaces && s.surfaces[n]->surface) ++n;
  return n;
}

double isComputeIsoSurfaceVolumes() {
  isomodulestate& s = isIsoState;
  const int n = isiCountIsoSurfaces();
  std::array<trilistrec*, 13> temporary{};
  if (s.source == kIsoFromMesh)
    isCreateTempMeshIsocaps(temporary, n);
  else
    isCreateTempGridIsocaps(temporary, n);
  s.volumesValid = 1;
  s.bandVolumes.fill(0.0);
  const auto V = [&s](int k) { return k >= 0 && k < kMaxIsoSurfaces ? soTriListVolume(s.surfaces[k]->surface) : 0.0; };
  double total = 0.0;
  for (int i = 0; i <= n && i < kMaxIsoCaps; ++i) {
    const isocaprec& cap = *s.caps[i];
    trilistrec* K = cap.surface ? cap.surface : temporary[i];
    double band = 0.0;
    // A temporary cap counts only where the record's exists flag is off; a flagged cap without a
    // surface takes the other branch. For a middle band, a cap of 5 between surfaces of 20 and 30
    // gives 5 - 20 + 30 = 15.
    if (cap.surface || (!cap.exists && temporary[i])) {
      const double k = soTriListVolume(K);
      if (i == 0)
        band = k + V(0);
      else if (i < n)
        band = std::fabs(k) - std::fabs(V(i - 1)) + std::fabs(V(i));
      else
        band = std::fabs(k) - std::fabs(V(n - 1));
    } else {
      // Without a cap a middle band is the plain difference: 30 - 20 = 10.
      if (i == 0)
        band = V(0);
      else if (i < n)
        band = std::fabs(V(i)) - std::fabs(V(i - 1));
      else
        band = V(n - 1);
    }
    s.bandVolumes[i] = std::fabs(band);
    total += s.bandVolumes[i];
  }
  // Only the temporary caps are freed; built ones stay with their records.
  for (trilistrec*& t : temporary) soFreeTriList(t);
  return total;
}

double isModelVolume(int module, bool* partial) {
  double volume = 0.0;
  bool leftOut = false;
  if (module == kIsoModuleMesh) {
    for (elementrec* e = me3DMesh().elements.head; e; e = e->next) {
      if (e->flags & ELEMENT_SHOWN)
        volume += elComputeVolume(e);
      else
        leftOut = true;
    }
  } else {
    for (gridcellrec* c : ge3DGrid().cells) {
      if ((c->gridFlags & GRID_CELL_VISIBLE) && elIsGridCellActive(c))
        volume += elComputeGridCellVolume(c->id());
      else
        leftOut = true;
    }
  }
  if (partial) *partial = leftOut;
  return volume;
}
