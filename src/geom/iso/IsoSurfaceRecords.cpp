/*
 * Keeps the iso-surface and cap records and decides which of them are due for rebuilding. Changes
 * are made by setting values, bounds and rebuild flags in isIsoState; the grid or mesh builder is
 * then called without arguments. While allocated is set, the code dereferences the records without
 * null tests, so the flag and the arrays have to change together. Records own their triangle lists
 * and free them when destroyed.
 */
#include "geom/iso/IsoSurfaceRecords.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridRecord.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/MeshIsoSurfaces.h"

isooptionsrec isIsoOptions;
isomodulestate isIsoState;

namespace {

// The record itself stays allocated. With its value unset, later refreshes pass over it.
void resetSurface(isosurfacerec& r) {
  soFreeTriList(r.surface);
  r.rebuild = 0;
  r.value = kIsoUnset;
}

void resetCap(isocaprec& c) {
  soFreeTriList(c.surface);
  c.rebuild = 0;
  c.exists = 0;
  c.lower = c.upper = kIsoUnset;
}

// A bound of kIsoUnset leaves the band open on that side.
void setAnimationBand(isocaprec& c, double lower, double upper) {
  c.rebuild = 1;
  c.exists = 1;
  c.lower = lower;
  c.upper = upper;
}

}  // namespace

isooptionsrec::isooptionsrec() { edges.SetOn(1); }

void isooptionsrec::SetDirty() {
  edges.SetDirty(1);
  faces.SetDirty(1);
}

void isooptionsrec::SetDefaults(int mode) {
  if (mode != 0 && mode != 2) return;
  featureAngle = 0.01;
  numValues = 2;
  defineAsCrossSection = 0;
  interiorEdgeRemoval = 0;
  visibleRegionOnly = 1;
  edges.SetOn(1);
  faces.SetOn(0);
  rangeMax = 1.0;
  specifiedRange = 0;
  rangeMin = 0.0;
}

isosurfacerec::~isosurfacerec() { soFreeTriList(surface); }
isocaprec::~isocaprec() { soFreeTriList(surface); }

// Neighbouring doubles near 1e37 lie about 1e21 apart, so this tolerance amounts to an exact
// comparison: only kIsoUnset itself counts as unset.
bool isIsoValueSet(double value) { return std::fabs(kIsoUnset - value) >= 1e-20; }

// Sets allocated last, once all 25 records exist. On failure every record is dropped, so the
// arrays are never left half filled.
bool isInitIsoSurface() {
  isomodulestate& s = isIsoState;
  try {
    for (auto& r : s.surfaces) r = std::make_unique<isosurfacerec>();
    for (auto& c : s.caps) c = std::make_unique<isocaprec>();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isInitIsoSurface");
    for (auto& r : s.surfaces) r.reset();
    for (auto& c : s.caps) c.reset();
    return false;
  }
  s.allocated = 1;
  return true;
}

bool isCopyIsoSurfaces(IsoSurfaceArray& fromSurfaces, IsoCapArray& fromCaps, IsoSurfaceArray& toSurfaces,
                       IsoCapArray& toCaps) {
  try {
    for (int n = 0; n < kMaxIsoSurfaces; ++n) {
      toSurfaces[n] = std::make_unique<isosurfacerec>();
      if (!fromSurfaces[n]) continue;
      toSurfaces[n]->rebuild = fromSurfaces[n]->rebuild;
      toSurfaces[n]->value = fromSurfaces[n]->value;
      // The new record's pointer is null, so the swap moves the surface and leaves null in the
      // source. Copying the pointer would make both destructors free the same list. The source
      // keeps its value and flag.
      std::swap(toSurfaces[n]->surface, fromSurfaces[n]->surface);
    }
    for (int n = 0; n < kMaxIsoCaps; ++n) {
      toCaps[n] = std::make_unique<isocaprec>();
      if (!fromCaps[n]) continue;
      isocaprec& to = *toCaps[n];
      const isocaprec& from = *fromCaps[n];
      to.rebuild = from.rebuild;
      to.exists = from.exists;
      to.lower = from.lower;
      to.upper = from.upper;
      std::swap(to.surface, fromCaps[n]->surface);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isCopyIsoSurfaces");
    // The surfaces already moved go back to their sources.
    for (int n = 0; n < kMaxIsoSurfaces; ++n)
      if (toSurfaces[n] && fromSurfaces[n]) std::swap(toSurfaces[n]->surface, fromSurfaces[n]->surface);
    for (int n = 0; n < kMaxIsoCaps; ++n)
      if (toCaps[n] && fromCaps[n]) std::swap(toCaps[n]->surface, fromCaps[n]->surface);
    for (auto& r : toSurfaces) r.reset();
    for (auto& c : toCaps) c.reset();
    return false;
  }
  return true;
}

// Also serves as first-time allocation, since new records are already in the cleared state. If
// that fails, allocated remains 0.
void isClearIsoSurfaces() {
  isomodulestate& s = isIsoState;
  if (s.allocated) {
    for (auto& r : s.surfaces) resetSurface(*r);
    for (auto& c : s.caps) resetCap(*c);
  } else if (!isInitIsoSurface()) {
    return;
  }
  s.allocated = 1;
  s.volumesValid = 0;
}

void isClearIsoSurfacesFrom(int source) {
  if (isIsoState.allocated && isIsoState.source == source) isClearIsoSurfaces();
}

// Clearing first also marks the volumes invalid. With allocated back at 0, later calls either
// return early or allocate again.
void isFreeIsoSurfaces() {
  isomodulestate& s = isIsoState;
  if (!s.allocated) return;
  isClearIsoSurfaces();
  for (auto& r : s.surfaces) r.reset();
  for (auto& c : s.caps) c.reset();
  s.allocated = 0;
}

void isInvalidateVolumes() { isIsoState.volumesValid = 0; }

// Tests the record pointers too, because they are null until the first allocation.
bool isAnyIsoSurfaceExists() {
  const isomodulestate& s = isIsoState;
  for (const auto& r : s.surfaces)
    if (r && r->surface) return true;
  for (const auto& c : s.caps)
    if (c && c->surface) return true;
  return false;
}

bool isiAnyIsoSurfaceDue() {
  for (const auto& r : isIsoState.surfaces)
    if (r && r->rebuild) return true;
  return false;
}

bool isiAnyIsoCapDue() {
  for (const auto& c : isIsoState.caps)
    if (c && c->rebuild) return true;
  return false;
}

bool inAnyIsoDisplayBuilt() { return isAnyIsoSurfaceExists(); }

void isRefreshIsoSurfaces() {
  if (!isIsoState.allocated) return;
  for (auto& r : isIsoState.surfaces)
    if (isIsoValueSet(r->value)) r->rebuild = 1;
}

// Caps go by their exists flag and not by their bounds, as an unset bound is valid for an open
// band.
void isiFlagIsoSurfacesForRebuild() {
  isomodulestate& s = isIsoState;
  if (!s.allocated) return;
  for (auto& r : s.surfaces)
    if (isIsoValueSet(r->value)) r->rebuild = 1;
  for (auto& c : s.caps)
    if (c->exists) c->rebuild = 1;
}

// Here 1 stands for the mesh, while the source constant kIsoFromMesh is 0, so the two must not be
// interchanged. Any other argument only sets the flags and invalidates the volumes.
void isUpdateIsoSurfaces(int fromMesh) {
  isomodulestate& s = isIsoState;
  if (!s.allocated) return;
  isiFlagIsoSurfacesForRebuild();
  gridrec& grid = ge3DGrid();
  const unsigned char listsCurrent = grid.boundaryListsCurrent;
  if (fromMesh == 1)
    isCreateIsoSurfaces();
  else if (fromMesh == 0)
    isCreateGridIsoSurfaces();
  // Puts back the value from before the build, so the rest of the program sees no change the build
  // made to this flag.
  grid.boundaryListsCurrent = listsCurrent;
  s.volumesValid = 0;
}

// Sets up surface 0 and, when asked, caps 0 and 1. For value 3.5 cap 0 runs from unset to 3.5 and
// cap 1 from 3.5 to unset. A cap that is not asked for keeps its present state, and the other
// surfaces are not touched.
void isSetAnimationIsoSurface(double value, int fromMesh, bool fillBelow, bool fillAbove) {
  isomodulestate& s = isIsoState;
  if (!s.allocated && !isInitIsoSurface()) return;
  isosurfacerec& first = *s.surfaces[0];
  soFreeTriList(first.surface);
  first.value = value;
  first.rebuild = 1;
  if (fillBelow) setAnimationBand(*s.caps[0], kIsoUnset, value);
  if (fillAbove) setAnimationBand(*s.caps[1], value, kIsoUnset);
  if (fromMesh)
    isCreateIsoSurfaces();
  else
    isCreateGridIsoSurfaces();
}

// Minimum 0, maximum 10 and count 4 give step 2 and the values 2, 4, 6 and 8; the other eight
// slots stay unset. The ends themselves are never used. A count above 12 still sets the spacing,
// but only the first 12 values are kept.
std::array<double, kMaxIsoSurfaces> isEvenlySpacedIsoValues(double minimum, double maximum, int count) {
  std::array<double, kMaxIsoSurfaces> values;
  values.fill(kIsoUnset);
  const double step = (maximum - minimum) / (count + 1);
  for (int k = 1; k <= count && k <= kMaxIsoSurfaces; ++k) values[k - 1] = minimum + k * step;
  return values;
}
