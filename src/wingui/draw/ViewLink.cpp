/*
 * Forwards view questions and requests to the routines held in one shared drViewLink; where a
 * routine is null, the answer falls back to a neutral value or the call does nothing, so drawing
 * works before drSetViewLink has run.
 */
#include "wingui/draw/ViewLink.h"

namespace {
drViewLink viewLink;
}

void drSetViewLink(const drViewLink& newLink) { viewLink = newLink; }

double drViewZMagnification() { return viewLink.zMagnification ? viewLink.zMagnification() : 1.0; }

Point3d drViewToOffsetSpace(double x, double y, double z) {
  // The z scaling comes first, so the routine that subtracts the centre receives a z that is
  // already magnified.
  return drViewTranslateToRotationCentre({x, y, z * drViewZMagnification()});
}

Point3d drViewTranslateToRotationCentre(const Point3d& point) {
  // The linked routine edits three doubles in place, so the caller's point is copied and stays
  // unchanged.
  double p[3] = {point.x, point.y, point.z};
  if (viewLink.translateToRotationCentre) viewLink.translateToRotationCentre(p);
  return {p[0], p[1], p[2]};
}

void drViewWorldToScreen(double x, double y, double z, double* screenX, double* screenY) {
  if (viewLink.worldToScreen) {
    viewLink.worldToScreen(x, y, z, screenX, screenY);
    return;
  }
  *screenX = x;
  *screenY = y;
}

double drViewPixelSize() { return viewLink.pixelSize ? viewLink.pixelSize() : 1.0; }

void drViewSave(drViewBlock* block) {
  if (viewLink.saveView) viewLink.saveView(block);
}

void drViewRestore(const drViewBlock& block) {
  if (viewLink.restoreView) viewLink.restoreView(block);
}

double drViewObliqueAlpha() { return viewLink.obliqueAlpha ? viewLink.obliqueAlpha() : 90.0; }

double drViewObliqueTheta() { return viewLink.obliqueTheta ? viewLink.obliqueTheta() : 0.0; }
