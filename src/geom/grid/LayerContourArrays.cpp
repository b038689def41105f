/*
 * Keeps the layer contours' options and their corner and midside arrays, and sizes and discards
 * those arrays. A reset leaves both arrays filled with their unset marks and the built flag at 0,
 * so the values have to be computed afresh. The sizes follow the ortho mode and view direction at
 * the moment of the reset, so a change of either calls for another one.
 */
#include "geom/grid/LayerContourArrays.h"

#include <cfloat>

#include "display/ContourLabels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

layercontouropts gdLayerContourOpts;
layercontourrec gdLayerContours;

int gdGetLayerContourSource() { return gdLayerContourOpts.source.source; }

int gdGetLayerContourArray() { return gdLayerContourOpts.source.arrayCode; }

bool gdGetLayerContourAutoInterp() { return gdLayerContourOpts.autoInterpolate != 0; }

void gdResetLayerContourArrays() {
  gridrec& g = ge3DGrid();
  // Other grid types keep their arrays and built flag as they are.
  if (g.gridType != kCellCentred) return;
  gdLayerContours.corners.clear();
  gdLayerContours.midsides.clear();
  g.layerContoursBuilt = 0;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const bool ortho = orGetOrthoMode() == 1;
  const int direction = ortho ? orGetViewDirection() : kOrthoLayer;
  // Widened before multiplying, so that the counts of a large grid do not overflow int.
  long long corners = static_cast<long long>(ni + 1) * (nj + 1) * (nk + 1);
  long long perPlane = static_cast<long long>(nj + 1) * ni + static_cast<long long>(ni + 1) * nj;
  if (direction == kOrthoRow) perPlane = static_cast<long long>(nk + 1) * nj + static_cast<long long>(nj + 1) * nk;
  if (direction == kOrthoColumn) perPlane = static_cast<long long>(nk + 1) * ni + static_cast<long long>(ni + 1) * nk;
  if (ortho) {
    if (direction == kOrthoLayer)
      corners = static_cast<long long>(ni + 1) * (nj + 1);
    else if (direction == kOrthoRow)
      corners = static_cast<long long>(nj + 1) * (nk + 1);
    else
      corners = static_cast<long long>(ni + 1) * (nk + 1);
  }
  gdLayerContours.corners.assign(static_cast<size_t>(corners), -FLT_MAX);
  // With ni = 3, nj = 2, nk = 2 in the general view, a layer has 3 * 3 + 4 * 2 = 17 edges, which
  // gives 34 midsides.
  gdLayerContours.midsides.assign(static_cast<size_t>(perPlane * nk), kMidsideUnset);
}

void gdClearGridDisplayData(int flags) {
  gridrec& g = ge3DGrid();
  if (flags & kClearGridContourLists) {
    cnFreeContourListRecord(g.contourList);
    cnFreeLinkedList(g.contourLabels);
  }
  if (flags & kClearLayerContoursBuilt) g.layerContoursBuilt = 0;
  if (flags & kResetLayerContourArrays) gdResetLayerContourArrays();
}
