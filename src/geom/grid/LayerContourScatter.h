#pragma once
// Layer contours of the ortho slice by scatter interpolation, the user's choice instead of the
// system's own scheme: the slice's cell values, placed at the cell centres, are interpolated with
// the layer-contour interpolation options to the slice's nodes and edge midpoints.

// Ortho mode only. A uniform field fills every value at once. Otherwise a temporary scatter set
// "deleteme" holds one point per active cell of the slice, in grid coordinates brought into the
// x-y plane, framed by four points of value 0 two slice extents outside; the active nodes take the
// interpolated corner values in slice order, the unset midsides of the active cells theirs. False
// (nothing to show) when the interpolation could not run or memory ran out.
bool gdiCompute3DGridLayerContourInfo(bool allCellsValued);
