#pragma once
// How the drawing layer reaches the view of the current window. The view module sits above this
// layer (it stores its settings through the settings store), so it installs these routines when
// its record is made; until then the view is the initial one: no z magnification, no rotation
// centre, and world coordinates taken as pixels.
#include "base/geom/Point3d.h"

struct drViewBlock;

struct drViewLink {
  double (*zMagnification)() = nullptr;
  // Subtracts the rotation centre in place (a no-op in the screen projection mode).
  void (*translateToRotationCentre)(double point[3]) = nullptr;
  void (*worldToScreen)(double x, double y, double z, double* screenX, double* screenY) = nullptr;
  double (*pixelSize)() = nullptr;
  void (*saveView)(drViewBlock* block) = nullptr;
  void (*restoreView)(const drViewBlock& block) = nullptr;
  double (*obliqueAlpha)() = nullptr;  // dip of the current view, degrees
  double (*obliqueTheta)() = nullptr;  // bearing of the current view, degrees
};

void drSetViewLink(const drViewLink& link);

double drViewZMagnification();
// A world point as OpenGL gets it: z magnified, then the rotation centre subtracted.
Point3d drViewToOffsetSpace(double x, double y, double z);
// The point less the rotation centre, z as given.
Point3d drViewTranslateToRotationCentre(const Point3d& point);
void drViewWorldToScreen(double x, double y, double z, double* screenX, double* screenY);
double drViewPixelSize();
void drViewSave(drViewBlock* block);
void drViewRestore(const drViewBlock& block);
// The current view's dip and bearing; a plan view (90, 0) until the view is linked.
double drViewObliqueAlpha();
double drViewObliqueTheta();
