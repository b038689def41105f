#pragma once
// The layer contours' options and their per-plane values: a value at every node of a contour plane
// (the corners) and at the middle of every cell edge of it (the midsides). In ortho mode the plane
// is the shown slice; in the general view the planes are the layers.
#include <vector>

#include "geom/grid/DataSource.h"
#include "geom/scatter/interp/InterpOptions.h"

struct layercontouropts {
  datasourcerec source;
  unsigned char autoInterpolate = 1;          // the grid's own scheme; off: scatter interpolation
  unsigned char truncate = 1;                 // values clamped into the display values' range
  EInterpOptions interpolation{true, false};  // the scatter interpolation's; not kept in the settings
};

// A midside value not yet computed.
inline constexpr float kMidsideUnset = -81969.0f;

struct layercontourrec {
  std::vector<float> corners;
  std::vector<float> midsides;
};

extern layercontouropts gdLayerContourOpts;
extern layercontourrec gdLayerContours;

int gdGetLayerContourSource();
int gdGetLayerContourArray();
bool gdGetLayerContourAutoInterp();

// Cell-centred 3D grid only: both arrays sized for the view (every corner -FLT_MAX, every midside
// unset) and the grid's layerContoursBuilt cleared. The midsides hold the per-plane edge count
// times the number of layers, in ortho mode too.
void gdResetLayerContourArrays();

// Bits of gdClearGridDisplayData.
enum : int { kClearGridContourLists = 1, kClearLayerContoursBuilt = 2, kResetLayerContourArrays = 4 };
// What grid edits, slice and view changes and data or option changes discard: bit 1 the 3D grid's
// contour list and labels, bit 2 the computed flag of the layer-contour values, bit 4 their arrays.
void gdClearGridDisplayData(int flags);
// The layer-contour options in the section "3D Grid Display Options": mode 0 defaults then read,
// 1 write, 2 defaults only.
void gdExchangeLayerContourOptions(int mode);
