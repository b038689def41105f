/*
 * Creates contour labels, spaces them along contour lines and draws them, keeping the angle of
 * parallel text in step with the view. A new label stores its angle with the number of the view it
 * was made for. Drawing compares that number with the current one and works the angle out again
 * only when they differ. The view number, the recorded view shape and the valid flag are shared by
 * all label lists, so one change of view reaches each list whenever it is next drawn.
 */
#include "display/ContourLabels.h"

#include <array>
#include <cmath>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/Attributes.h"
#include "wingui/os/NumberHelpers.h"

namespace {

bool anglesValid = false;

// What a chord's angle on the screen depends on: the rows of the view rotation that give screen x
// and y, the z magnification and the ratio of the screen scales.
using ViewShape = std::array<double, 8>;
ViewShape labelledView{};
unsigned labelledViewNumber = 0;

// The result is compared exactly, so even the smallest change in one of these numbers counts as a
// new view.
ViewShape currentViewShape() {
  const viewrec& v = maGetView();
  const double* m = v.matrix;
  const double aspect = v.screenScaleX != 0.0 ? v.screenScaleY / v.screenScaleX : 0.0;
  return {m[0], m[4], m[8], m[1], m[5], m[9], maGetZMagnification(), aspect};
}

constexpr double kContourLabelsDegrees = 57.29577951308232;

double chord(const Point3d& a, const Point3d& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

bool samePoint(const Point3d& a, const Point3d& b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// Into 0..90 or 270..360 so the text never reads upside down; a full turn is given as 0.
double foldAngle(double angle) {
  // Half a turn lays the text along the same line the other way up: 135 becomes 315 and -135
  // becomes 45. 180 becomes 360, which the last step turns into 0, while -30 is only moved to 330.
  if (std::fabs(angle) > 90.0) angle += 180.0;
  if (angle < 0.0) angle += 360.0;
  return angle >= 360.0 ? angle - 360.0 : angle;
}

double screenAngle(const Point3d& a, const Point3d& b) {
  double ax, ay, bx, by;
  maWorldToScreen(a, &ax, &ay);
  maWorldToScreen(b, &bx, &by);
  // Screen y grows downward, so its difference is negated to make angles run anticlockwise.
  return foldAngle(std::atan2(-(ay - by), ax - bx) * kContourLabelsDegrees);
}

std::string labelText(double value, const EDispAttFontKVX& attribute) {
  if (attribute.autoformat) return ouFormatReal(value, -1, 15, 0);
  return ouFormatReal(value, attribute.precision, 15, attribute.scientific ? FORMAT_EXPONENT : 0);
}

}  // namespace

double cniLabelAngle(const Point3d& a, const Point3d& b) {
  if (maGetViewMode() != 2) return screenAngle(a, b);
  return foldAngle(std::atan2(a.y - b.y, a.x - b.x) * kContourLabelsDegrees);
}

contourlabelrec* cniNewLabel(double value, const Point3d& a, const Point3d& b, contourlabelrec*& head) {
  auto* label = new (std::nothrow) contourlabelrec;
  if (!label) {
    utOutOfMemory("cniNewLabel");
    return nullptr;
  }
  label->midpoint = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  label->endPoint = b;
  label->angle = cniLabelAngle(a, b);
  label->value = value;
  label->view = cniLabelView();
  label->next = head;
  head = label;
  return label;
}

bool cniAddLabel(contourlabelrec*& label, contourlabelrec*& head) {
  const double tolerance = GetXYTolerance();
  for (const contourlabelrec* other = head; other; other = other->next) {
    // Midpoints must agree in all three coordinates, so labels at the same x and y but different
    // heights can both stay.
    if (samePoint(other->midpoint, label->midpoint, tolerance)) {
      delete label;
      label = nullptr;
      return false;
    }
  }
  // From here the list owns the label; the caller's pointer still refers to it but must not free
  // it.
  label->next = head;
  head = label;
  return true;
}

void cniLabelContourLine(const std::vector<Point3d>& points, bool closed, double length, double spacing, double value,
                         contourlabelrec*& head) {
  if (points.size() < 2) return;
  double n = ouRoundDouble(length / spacing);
  if (n == 0.0) {
    // A line of 0.3 spacings rounds to no labels but still gets one; a line of 0.05 spacings gets
    // none.
    if (!(length > 0.1 * spacing)) return;
    n = 1.0;
  }
  if (points.size() == 2) {
    cniNewLabel(value, points[0], points[1], head);
    return;
  }
  double step, next;
  // For length 100 and spacing 30, n is 3: a closed line steps by 33.3 starting at 16.7, while an
  // open one steps by 25 starting at 25, which keeps labels off its ends. A closed line with a
  // single label aims at 75.
  if (closed) {
    step = n == 1.0 ? length : length / n;
    next = n == 1.0 ? 0.75 * length : step / 2;
  } else {
    step = length / (n + 1);
    next = step;
  }
  double running = 0.0;
  for (size_t k = 0; k + 2 < points.size(); ++k) {
    running += chord(points[k + 1], points[k + 2]);
    // The relative tolerance keeps a position that falls on the end of a span from being missed
    // through rounding: with next at 25, a running length of 24.999999 still counts. A span gets
    // at most one label, however long it is.
    if (running >= next - std::fabs(running + next) * 0x1p-23) {
      cniNewLabel(value, points[k + 1], points[k + 2], head);
      next += step;
    }
  }
}

void ContourLabelList::labelLine(const contourlooprec& line, double value) {
  ContourLabelOptions& options = cnGetLabelOptions();
  // Must come before the spacing is read below; options is a reference, so it sees the recomputed
  // value.
  if (options.autospace) cnAutoLabelSpacing();
  cniLabelContourLine(line.points, line.closed, line.length, options.spacing, value, head_);
}

void cniDrawContourLabel(contourlabelrec& label, const EDispAttFontKVX& attribute) {
  drColor fill;
  const drColor* box = nullptr;
  if (attribute.fillMode == 2) {
    drGetBackgroundColor(&fill);
    box = &fill;
  } else if (attribute.fillMode == 3) {
    fill = attribute.fillColor;
    box = &fill;
  }
  const std::string text = labelText(label.value, attribute);
  // Horizontal text needs no angle, so the stored angle and view number stay untouched and are
  // checked once "Parallel" is on.
  if (!cnGetLabelOptions().parallel) return dpDrawTextRotated(text, label.midpoint, box, nullptr, attribute.font, 0, 0);
  const unsigned view = cniLabelView();
  // If a label stamped 4 is drawn in view 5, its angle is worked out once and stamped 5; further
  // drawings in that view reuse it.
  if (label.view != view) {
    label.angle = screenAngle(label.midpoint, label.endPoint);
    label.view = view;
  }
  dpDrawTextRotated(text, label.midpoint, box, &label.angle, attribute.font, 0, 0);
}

void cnDrawContourLabels(contourlabelrec* head, bool& stop) {
  stop = false;
  const EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  dpSetDispAtt(attribute);
  for (contourlabelrec* label = head; label && !stop; label = label->next) cniDrawContourLabel(*label, attribute);
  anglesValid = true;
}

void cnCopyLabelAttributes(EDispAttFontKVX& attribute) { attribute = cnGetLabelOptions().attributes; }

void cnSetLabelAnglesValid(bool valid) {
  anglesValid = valid;
  // Valid says the stored angles hold for the view as it is now.
  if (valid) labelledView = currentViewShape();
}

// The flag alone is not enough, since the view may have turned without anyone clearing it.
bool cnGetLabelAnglesValid() { return anglesValid && labelledView == currentViewShape(); }

unsigned cniLabelView() {
  const ViewShape shape = currentViewShape();
  // A cleared flag forces a new number even for an unchanged shape, which makes parallel labels
  // take their angles again. Setting the flag again here keeps the number steady for the remaining
  // labels of the same drawing.
  if (!anglesValid || shape != labelledView) {
    labelledView = shape;
    ++labelledViewNumber;
    anglesValid = true;
  }
  return labelledViewNumber;
}
