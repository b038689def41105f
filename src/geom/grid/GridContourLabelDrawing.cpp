#include "geom/grid/Grid2DContourLabels.h"

#include "display/ContourLabels.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "wingui/draw/Text.h"

namespace {

void draw2DGridLabels(unsigned char) {
  const gridrec& grid = ge2DGrid();
  const EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  if (!attribute.IsOn() || !gd2DGridDisp.displayContours.IsOn() || !grid.visible || !grid.contourLabels) return;
  drSetFont(attribute.font);
  bool stop = false;
  cnDrawContourLabels(grid.contourLabels, stop);
}

}  // namespace

void gdInstall2DGridContourLabels() { dpAddSceneStep(dpSceneStep::Grid2DLabels, draw2DGridLabels); }
