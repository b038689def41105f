/*
 * Adds one drawing step per grid to the scene. Each step fetches its grid record and contour
 * switch at the moment of drawing, so changes to either count from the next drawing on.
 */
#include "geom/grid/GridContourLabelDrawing.h"

#include "display/ContourLabels.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Text.h"

namespace {

void drawGridLabels(const gridrec& grid, bool contoursShown) {
  const EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  if (!attribute.IsOn() || !contoursShown || !grid.visible || !grid.contourLabels) return;
  drSetFont(attribute.font);
  // Overlay mode is switched on just around the labels and off again, so that later steps do not
  // inherit it.
  dpSetOrthoOverlay(true);
  bool stop = false;
  cnDrawContourLabels(grid.contourLabels, stop);
  dpSetOrthoOverlay(false);
}

}  // namespace

void gdInstallGridContourLabels() {
  dpAddSceneStep(dpSceneStep::Grid2DLabels,
                 [](unsigned char) { drawGridLabels(ge2DGrid(), gd2DGridDisp.displayContours.IsOn() != 0); });
  dpAddSceneStep(dpSceneStep::Grid3DLabels,
                 [](unsigned char) { drawGridLabels(ge3DGrid(), gd3DGridDisp.gridContours.IsOn() != 0); });
}
