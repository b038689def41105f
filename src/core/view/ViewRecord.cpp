/*
 * Keeps the program's single view record and the small accessors around it. Access goes through
 * maGetView, whose first call also connects the drawing layer. Angles and matrix are separate
 * state: a new bearing or dip reaches the rotation when maUpdateViewMatrix runs. The screen scales
 * and the precision spacing are tied more closely, since maSetScreenTransform refreshes the
 * spacing itself.
 */
#include "core/view/ViewRecord.h"

#include <cmath>

#include "core/view/ViewState.h"

namespace {

viewrec* record = nullptr;

viewrec& theRecord() {
  static viewrec instance;
  // The pointer serves as the first-use flag and is set before linking, so a read of the view
  // during linking would return here without linking again.
  if (!record) {
    record = &instance;
    maLinkDrawingLayer();
  }
  return instance;
}

constexpr double kRadians = M_PI / 180.0;

}  // namespace

viewrec& maGetView() { return theRecord(); }

// Assigns in place: references from maGetView stay valid and the drawing link is kept.
void maResetViewRecord() { theRecord() = viewrec{}; }

int maClassifyViewAngles(double bearing, double dip) {
  // No normalising or tolerance: (30, 90) looks straight down yet counts as oblique, and so does
  // (360, 0).
  if (bearing == 0.0) {
    if (dip == 0.0) return kViewFront;
    if (dip == 90.0) return kViewPlan;
  }
  if (bearing == 90.0 && dip == 0.0) return kViewSide;
  if (bearing == 180.0 && dip == -90.0) return kViewFromBelow;
  return kViewOblique;
}

void maUpdateViewMatrix() {
  viewrec& v = maGetView();
  const double theta = v.bearing[kCurrentView] * kRadians;
  // Tilt away from plan: dip 90 gives 0. At bearing 0 and dip 0 it is 90 degrees, so m[9] is 1 and
  // world z becomes view y.
  const double phi = (90.0 - v.dip[kCurrentView]) * kRadians;
  double* m = v.matrix;
  m[0] = std::cos(theta);
  m[1] = -std::cos(phi) * std::sin(theta);
  m[2] = std::sin(phi) * std::sin(theta);
  m[4] = std::sin(theta);
  m[5] = std::cos(phi) * std::cos(theta);
  m[6] = -std::sin(phi) * std::cos(theta);
  m[8] = 0.0;
  m[9] = std::sin(phi);
  m[10] = std::cos(phi);
  m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0;
  m[15] = 1.0;
}

void maSetScreenTransform(double scaleX, double scaleY, double translateX, double translateY) {
  viewrec& v = maGetView();
  v.screenScaleX = scaleX;
  v.screenScaleY = scaleY;
  v.screenTranslateX = translateX;
  v.screenTranslateY = translateY;
  maUpdatePrecisionSpacing();
}

int maGetViewMode() { return maGetView().mode; }
double maGetObliqueTheta() { return maGetView().bearing[kCurrentView]; }
double maGetObliqueAlpha() { return maGetView().dip[kCurrentView]; }
double maGetScaleX() { return maGetView().screenScaleX; }
double maGetScaleY() { return maGetView().screenScaleY; }
double maGetOffsetX() { return maGetView().screenTranslateX; }
double maGetOffsetY() { return maGetView().screenTranslateY; }
double maGetPixelSize() { return 1.0 / maGetView().screenScaleX; }

double maGetZMagnification() {
  const viewrec& v = maGetView();
  return v.zMagnificationOn ? v.zMagnification : 1.0;
}

void maSetZMagnification(double k) {
  viewrec& v = maGetView();
  v.zMagnification = k;
  v.zMagnificationOn = std::fabs(k - 1.0) > 0.0001 ? 1 : 0;
}

Point3d maGetRotationCentre() { return maGetView().offset; }

void maSetSnap(unsigned char on, double spacing) {
  maGetView().snapOn = on;
  maGetView().snapSpacing = spacing;
}

void maGetSnapSettings(unsigned char* on, double* spacing) {
  *on = maGetView().snapOn;
  *spacing = maGetView().snapSpacing;
}

void maSetPrecisionRounding(unsigned char on) { maGetView().precisionRoundingOn = on; }
double maGetSnapSpacing2() { return maGetView().precisionSpacing; }

void maUpdatePrecisionSpacing() {
  viewrec& v = maGetView();
  // With scales 50 and -50, -0.02 <= 0.02 picks the y scale; p is 0.02, its log10 of about -1.7
  // rounds to -2, and the spacing becomes 0.001, well below a pixel.
  const double s = (1.0 / v.screenScaleY <= 1.0 / v.screenScaleX) ? v.screenScaleY : v.screenScaleX;
  const double p = std::fabs(1.0 / s);
  // True for p = 0 and for the infinite p of an unset scale.
  if (std::fabs(p * std::ldexp(1.0, -23)) >= std::fabs(p)) {
    v.precisionSpacing = 1.0;
    return;
  }
  const int r = static_cast<int>(std::round(std::log10(p)));
  v.precisionSpacing = std::pow(10.0, r - 1);
}
