/*
 * Connects the view to the drawing layer in two ways. Saving and restoring carry a window's view
 * through a block, by way of the view parameters record, so that each window can get its own view
 * back. Linking hands the drawing layer a table of functions, which read the live record at each
 * call rather than a snapshot.
 */
#include "core/view/ViewState.h"

#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/PolyLineXor2D.h"
#include "wingui/draw/ViewLink.h"

namespace {

// Adapts the conversion on Point3d to the plain array that the link's function type takes.
void translate(double point[3]) {
  Point3d p{point[0], point[1], point[2]};
  maTranslateToRotationCentre(p);
  point[0] = p.x;
  point[1] = p.y;
  point[2] = p.z;
}

}  // namespace

void maSaveViewState(drViewBlock* block) {
  viewparamsrec p;
  maGetViewParametersRecord(&p);
  // The order current, previous, oblique must match maViewSlot, because restoring indexes these
  // arrays with its values.
  block->bearing = {p.bearing, p.previousBearing, p.obliqueBearing};
  block->dip = {p.dip, p.previousDip, p.obliqueDip};
  block->width = {p.width, p.previousWidth, p.obliqueWidth};
  block->height = {p.height, p.previousHeight, p.obliqueHeight};
  block->depth = {p.depth, p.previousDepth, p.obliqueDepth};
  block->at = {p.at, p.previousAt, p.obliqueAt};
  block->offset = p.offset;
  block->zMagnification = p.zMagnification;
}

void maRestoreViewState(const drViewBlock& block) {
  viewparamsrec p;
  p.zMagnification = block.zMagnification;
  p.bearing = block.bearing[kCurrentView], p.previousBearing = block.bearing[kPreviousView];
  p.obliqueBearing = block.bearing[kObliqueView];
  p.dip = block.dip[kCurrentView], p.previousDip = block.dip[kPreviousView], p.obliqueDip = block.dip[kObliqueView];
  p.width = block.width[kCurrentView], p.previousWidth = block.width[kPreviousView];
  p.obliqueWidth = block.width[kObliqueView];
  p.height = block.height[kCurrentView], p.previousHeight = block.height[kPreviousView];
  p.obliqueHeight = block.height[kObliqueView];
  p.depth = block.depth[kCurrentView], p.previousDepth = block.depth[kPreviousView];
  p.obliqueDepth = block.depth[kObliqueView];
  p.at = block.at[kCurrentView], p.previousAt = block.at[kPreviousView], p.obliqueAt = block.at[kObliqueView];
  p.offset = block.offset;
  // The block holds neither mode nor matrix; both follow from the angles once the whole parameter
  // record is applied in one call.
  maSetViewParametersRecord(p);
}

// Runs while the view record is being made, so it just installs functions and reads no view values
// itself.
void maLinkDrawingLayer() {
  drViewLink link;
  link.zMagnification = maGetZMagnification;
  link.translateToRotationCentre = translate;
  link.worldToScreen = maWorldToScreenXYZ;
  link.pixelSize = maGetPixelSize;
  link.saveView = maSaveViewState;
  link.restoreView = maRestoreViewState;
  link.obliqueAlpha = maGetObliqueAlpha;
  link.obliqueTheta = maGetObliqueTheta;
  drSetViewLink(link);
  // The drawing layer expects true for success, while maSnapScreenPoint reports success as 0.
  drSetScreenPointSnap([](IntPoint2d& screen, Point3d* world) { return maSnapScreenPoint(screen, world) == 0; });
}
