// The section "Iso-surface Options" of the settings store.
#include <cstdio>
#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

const char* const kSection = "Iso-surface Options";

// Numbers start at 0, so the first key is "Isosurface 0 Value". The format must hold exactly one
// int conversion.
std::string numbered(const char* format, int n) {
  char key[64];
  std::snprintf(key, sizeof key, format, n);
  return key;
}

// Sets numValues to 0, unlike isooptionsrec::SetDefaults, which sets 2. A count still 0 after
// reading makes isExchangeIsoSurfaceOptions count the stored values instead. The clearing at the
// end also allocates the records when there are none, so that values can be read into them.
void setDefaults() {
  isooptionsrec& o = isIsoOptions;
  o.defineAsCrossSection = 0;
  o.interiorEdgeRemoval = 0;
  o.featureAngle = 0.01;
  o.visibleRegionOnly = 1;
  o.numValues = 0;
  o.edges.SetOn(1);
  o.faces.SetOn(0);
  o.specifiedRange = 0;
  o.rangeMin = 0.0;
  o.rangeMax = 1.0;
  isIsoState.numberDefaults = 2;
  isClearIsoSurfaces();
}

// The bands follow the values read: cap 0 below the first value, cap k between values k - 1 and k.
void deriveCapBounds() {
  // With values 1 and 2 only, cap 0 ends at 1, cap 1 spans 1 to 2 and cap 2 runs from 2 to unset.
  // The lower bound of cap 0 and the upper bound of the last cap are not written here; they remain
  // unset from the clearing in setDefaults.
  isomodulestate& s = isIsoState;
  s.caps[0]->rebuild = 0;
  s.caps[0]->upper = s.surfaces[0]->value;
  for (int k = 1; k < kMaxIsoSurfaces; ++k) {
    s.caps[k]->rebuild = 0;
    s.caps[k]->lower = s.surfaces[k - 1]->value;
    s.caps[k]->upper = s.surfaces[k]->value;
  }
  s.caps[kMaxIsoCaps - 1]->rebuild = 1;
  s.caps[kMaxIsoCaps - 1]->lower = s.surfaces[kMaxIsoSurfaces - 1]->value;
}

// The grid goes first and excludes the mesh, as one set of records serves both models.
// isUpdateIsoSurfaces flags each existing cap again, so the rebuild flags cleared by
// deriveCapBounds do not hold back its build.
void rebuildShownSurfaces() {
  if (orGetOrthoMode()) return;
  if (gd3DGridDisp.isosurfaces.IsOn() && !ge3DGrid().nodes.empty())
    isUpdateIsoSurfaces(0);
  else if (mdGet3DMeshDispOpts().isosurfaces.IsOn() && me3DMesh().nodes.numNodes > 0)
    isUpdateIsoSurfaces(1);
}

}  // namespace

void isExchangeIsoSurfaceOptions(int mode) {
  isooptionsrec& o = isIsoOptions;
  isomodulestate& s = isIsoState;
  if (mode == 0 || mode == 2) setDefaults();
  if (mode != 0 && mode != 1) return;
  const auto m = static_cast<unsigned char>(mode);
  if (mode == 1) stBeginSection(kSection);
  stExchangeChar(kSection, "Define As Cross-Section", &o.defineAsCrossSection, m, 0);
  stExchangeChar(kSection, "Interior Edge Removal", &o.interiorEdgeRemoval, m, 0);
  stExchangeDouble(kSection, "Feature Angle", &o.featureAngle, m, 0);
  stExchangeChar(kSection, "Iso Visible Region Only", &o.visibleRegionOnly, m, 0);
  stExchangeInt(kSection, "Isosurface Number Defaults", &s.numberDefaults, m, 0);
  stExchangeInt(kSection, "Isosurface Number Values", &o.numValues, m, 0);
  o.edges.Exchange(kSection, "Isosurface Edges", mode);
  o.faces.Exchange(kSection, "Isosurface Faces", mode);
  stExchangeChar(kSection, "Specified Range", &o.specifiedRange, m, 0);
  stExchangeDouble(kSection, "Range Min Value", &o.rangeMin, m, 0);
  stExchangeDouble(kSection, "Range Max Value", &o.rangeMax, m, 0);
  // If allocation failed in setDefaults there is nothing to read values into, so only the plain
  // options are exchanged.
  if (!s.allocated) return;
  if (mode == 0 && (o.numValues <= 0 || o.numValues > kMaxIsoSurfaces)) {
    // Older sections keep no count: it is the number of values stored.
    o.numValues = 0;
    for (int n = 0; n < kMaxIsoSurfaces; ++n) {
      stExchangeDouble(kSection, numbered("Isosurface %d Value", n), &s.surfaces[n]->value, m, 0);
      if (isIsoValueSet(s.surfaces[n]->value)) ++o.numValues;
    }
  } else {
    // Slots beyond the count are not read and stay unset from the defaults.
    for (int n = 0; n < o.numValues; ++n)
      stExchangeDouble(kSection, numbered("Isosurface %d Value", n), &s.surfaces[n]->value, m, 0);
  }
  // All thirteen flags are exchanged whatever the count, since a cap's band depends on its slot.
  for (int n = 0; n < kMaxIsoCaps; ++n)
    stExchangeChar(kSection, numbered("Isocap %d Exists", n), &s.caps[n]->exists, m, 0);
  if (mode != 0) return;
  // Bounds have to be derived before the rebuild, which cuts the caps between them.
  deriveCapBounds();
  rebuildShownSurfaces();
}
