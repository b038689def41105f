#include "wingui/draw/ViewLink.h"

namespace {
drViewLink link;
}

void drSetViewLink(const drViewLink& newLink) { link = newLink; }

double drViewZMagnification() { return link.zMagnification ? link.zMagnification() : 1.0; }

Point3d drViewToOffsetSpace(double x, double y, double z) {
  return drViewTranslateToRotationCentre({x, y, z * drViewZMagnification()});
}

Point3d drViewTranslateToRotationCentre(const Point3d& point) {
  double p[3] = {point.x, point.y, point.z};
  if (link.translateToRotationCentre) link.translateToRotationCentre(p);
  return {p[0], p[1], p[2]};
}

void drViewWorldToScreen(double x, double y, double z, double* screenX, double* screenY) {
  if (link.worldToScreen) {
    link.worldToScreen(x, y, z, screenX, screenY);
    return;
  }
  *screenX = x;
  *screenY = y;
}

double drViewPixelSize() { return link.pixelSize ? link.pixelSize() : 1.0; }

void drViewSave(drViewBlock* block) {
  if (link.saveView) link.saveView(block);
}

void drViewRestore(const drViewBlock& block) {
  if (link.restoreView) link.restoreView(block);
}

double drViewObliqueAlpha() { return link.obliqueAlpha ? link.obliqueAlpha() : 90.0; }

double drViewObliqueTheta() { return link.obliqueTheta ? link.obliqueTheta() : 0.0; }
