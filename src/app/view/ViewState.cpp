/*
 * Copies the global view record to and from a block used by the drawing layer, and gives that
 * layer both functions, with the other view queries, as callbacks in one link. The vertical
 * magnification is read and set through its own functions, so save and restore carry it beside the
 * record's fields.
 */
#include "app/view/ViewState.h"

#include "app/view/ViewRecord.h"
#include "app/view/ViewTransform.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/ViewLink.h"

namespace {

// Adapts the call that changes a Point3d in place to the plain array of three doubles used by the
// link.
void translate(double point[3]) {
  Point3d p{point[0], point[1], point[2]};
  maTranslateToRotationCentre(p);
  point[0] = p.x;
  point[1] = p.y;
  point[2] = p.z;
}

}  // namespace

void maSaveViewState(drViewBlock* block) {
  const viewrec& v = maGetView();
  for (int i = 0; i < 3; ++i) {
    block->bearing[i] = v.bearing[i];
    block->dip[i] = v.dip[i];
    block->width[i] = v.width[i];
    block->height[i] = v.height[i];
    block->depth[i] = v.depth[i];
    block->at[i] = v.at[i];
  }
  block->offset = v.offset;
  block->zMagnification = maGetZMagnification();
}

void maRestoreViewState(const drViewBlock& block) {
  viewrec& v = maGetView();
  for (int i = 0; i < 3; ++i) {
    v.bearing[i] = block.bearing[i];
    v.dip[i] = block.dip[i];
    v.width[i] = block.width[i];
    v.height[i] = block.height[i];
    v.depth[i] = block.depth[i];
    v.at[i] = block.at[i];
  }
  v.offset = block.offset;
  maSetZMagnification(block.zMagnification);
  // The loop has already stored these two angles; passing them through the setter comes last, once
  // every raw field is in place.
  maSetViewAngles(block.bearing[kCurrentView], block.dip[kCurrentView]);
}

void maLinkDrawingLayer() {
  drViewLink link;
  link.zMagnification = maGetZMagnification;
  link.translateToRotationCentre = translate;
  link.worldToScreen = maWorldToScreenXYZ;
  link.pixelSize = maGetPixelSize;
  link.saveView = maSaveViewState;
  link.restoreView = maRestoreViewState;
  drSetViewLink(link);
}
