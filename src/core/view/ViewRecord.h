#pragma once
// The one view record of the program: how the current graphics window looks at the model.
// Coordinate spaces: world; magnified (z times the z magnification k); offset space (magnified
// minus the view offset, the rotation centre); view (offset space rotated: x right, y up, z toward
// the viewer); screen (pixels, y down, times the output scale while printing or exporting).

#include "base/geom/Point3d.h"

// View modes; 4 stands for "previous" among the standard views.
enum maViewMode { kViewFront = 0, kViewSide = 1, kViewPlan = 2, kViewOblique = 3, kViewFromBelow = 5 };

// The three views whose angles and extents the record keeps.
enum maViewSlot { kCurrentView = 0, kPreviousView = 1, kObliqueView = 2 };

struct viewrec {
  unsigned char snapOn = 0;
  unsigned char precisionRoundingOn = 1;
  double snapSpacing = 0.01;
  double precisionSpacing = 0.01;
  // View rotation, column-major as OpenGL keeps it: element m[4 * column + row].
  double matrix[16] = {};
  double screenScaleX = 0.0;  // pixels per view unit
  double screenScaleY = 0.0;  // negative: screen y grows downward
  double screenTranslateX = 0.0;
  double screenTranslateY = 0.0;
  unsigned char zMagnificationOn = 0;
  double zMagnification = 1.0;
  Point3d at[3];  // look-at point of each view slot, offset space
  Point3d up;
  Point3d offset;  // rotation centre: world x, y and magnified z
  double bearing[3] = {0.0, 0.0, 40.0};  // degrees about z
  double dip[3] = {0.0, 0.0, 20.0};      // elevation of the viewing direction; 90 looks down
  double width[3] = {};
  double height[3] = {};
  double depth[3] = {};  // also the eye's distance from the look-at point
  int mode = kViewPlan;
  // A saved view read back: the current extents it was saved with, and what widening them to the
  // window's shape made of them since. While the record still shows those, a new shape widens the
  // saved ones again.
  bool restored = false;
  double restoredWidth = 0.0, restoredHeight = 0.0;
  double widenedWidth = 0.0, widenedHeight = 0.0;
  double nearFactor = 0.1;
  double farFactor = 2.0;

  double matrixAt(int row, int column) const { return matrix[4 * column + row]; }
  void setMatrixAt(int row, int column, double value) { matrix[4 * column + row] = value; }
};

// The record, made with its initial values on first use. Making it also links the drawing layer
// to it, so drawing sees this view from then on.
viewrec& maGetView();
// Back to the initial values (a new project; tests start clean with it).
void maResetViewRecord();

// Mode of a bearing and dip: exact comparisons; (0, 0) front, (90, 0) side, (0, 90) plan,
// (180, -90) from below, anything else oblique.
int maClassifyViewAngles(double bearing, double dip);
// New angles for the current look-at point and size: the old view becomes the previous one, and
// mode, up vector, camera and screen transform are recomputed (defined with the fitting routines).
void maSetViewAngles(double bearing, double dip);
// The rotation of the current bearing and dip (plan view gives the identity).
void maUpdateViewMatrix();
// Sets the screen scale and translate and recomputes the precision spacing.
void maSetScreenTransform(double scaleX, double scaleY, double translateX, double translateY);

int maGetViewMode();
double maGetObliqueTheta();
double maGetObliqueAlpha();
double maGetScaleX();
double maGetScaleY();
double maGetOffsetX();
double maGetOffsetY();
double maGetPixelSize();
double maGetZMagnification();  // k when on, else 1
// On exactly when k differs from 1 by more than 0.0001.
void maSetZMagnification(double k);
Point3d maGetRotationCentre();
void maSetSnap(unsigned char on, double spacing);
void maGetSnapSettings(unsigned char* on, double* spacing);
void maSetPrecisionRounding(unsigned char on);
double maGetSnapSpacing2();
void maUpdatePrecisionSpacing();
