/*
 * Sets the colours for a run of grid faces, either from display values or from materials.
 * gdiBeginFaceColors prepares the run, gdiSetCellFaceColor is called per cell, and
 * gdiEndFaceColors closes it. Each reads the colouring option afresh, so it must not change during
 * a run.
 */
#include "geom/grid/GridFaceColors.h"

#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "wingui/draw/Attributes.h"

namespace {

bool byData() { return gd3DGridDisp.cellFaceColoring == kFacesByData; }

}  // namespace

bool gdiBeginFaceColors(const gridcellrec* firstCell) {
  if (byData()) {
    drSetFillPattern(0);
    if (!gdiInitialize3DDataArrays(&gdCellShadingOpts.source)) return false;
    if (gdCellShadingOpts.ranges.autoCompute) gdiAutoComputeShadeRanges(gdCellShadingOpts.ranges);
    return true;
  }
  const materialrec* m = firstCell ? mlGetMaterialById(firstCell->material) : nullptr;
  // Set once for the run, unlike the colour, so cells of other materials share the first cell's
  // pattern.
  if (m && m->pattern > 0) drSetFillPattern(m->pattern);
  return true;
}

bool gdiSetCellFaceColor(const gridcellrec& cell) {
  if (!byData()) {
    const materialrec* m = mlGetMaterialById(cell.material);
    dpSetColor(m ? m->color : drColor{});
    return true;
  }
  const std::vector<unsigned char>& flags = gdDisplayValues.flags;
  const size_t index = cell.id() - 1;
  // An empty flag array lets every cell through; otherwise cell 7 needs flags[6] to exist and be
  // nonzero.
  if (!flags.empty() && (index >= flags.size() || !flags[index])) return false;
  return gdiSetCellShadeColor(static_cast<int>(cell.id()));
}

void gdiEndFaceColors() {
  if (!byData()) drSetFillPattern(0);
}
