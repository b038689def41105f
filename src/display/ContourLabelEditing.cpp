/*
 * Handles the contour-label tool's clicks once the point and its value are known. Placing picks
 * the text's value, builds a label and leaves the duplicate check to the list code; deleting
 * rebuilds each label's text box from its value and midpoint and compares it with the clicked
 * pixel. No box is stored, so hits follow the current view and label font.
 */
#include "display/ContourLabelEditing.h"

#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kEndPointOffset = 1e-9;
constexpr int kPlacementValueThere = 1;

struct TextBox {
  int left, top, width, height;
  bool holds(const IntPoint2d& p) const {
    // A box with left 5 and width 10 holds x from 5 to 15.
    return p.x >= left && p.x <= left + width && p.y >= top && p.y <= top + height;
  }
};

TextBox labelBox(const contourlabelrec& label) {
  const std::string text = ouFormatReal(label.value, -1, 15, 0);
  int width = 0, height = 0, depth = 0;
  drGetTextSize(text, cnGetLabelOptions().attributes.font, &width, &height, &depth);
  const IntPoint2d centre = maWorldToScreenRounded(label.midpoint);
  // Half the width is cut but half the height is rounded: a text of 41 by 15 pixels starts 20 left
  // of and 8 above the centre.
  return {centre.x - width / 2, centre.y - static_cast<int>(std::lround(height / 2.0)), width, height};
}

}  // namespace

EContourOptions cniContourValuesOfSlot(int slot) {
  EContourOptions options = cnGetContourOptions(slot);
  if (options.GetNumValues(kValuesInUse) == 0) {
    options.UpdateDataRange(slot);
    options.ComputeValues(false);
  }
  return options;
}

bool cniNearestContourValue(double value, const EContourOptions& options, double& nearest) {
  const int count = options.GetNumValues(kValuesInUse);
  double bestDistance = 0.0;
  for (int i = 0; i < count; ++i) {
    const double candidate = options.GetValue(i, kValuesInUse);
    const double distance = std::fabs(candidate - value);
    // A later value must be closer by more than rounding noise. For 2 between the values 1 and 3
    // both distances are 1, so the earlier value, 1, stays.
    if (i == 0 || bestDistance - distance > std::fabs(bestDistance + distance) * kEpsilon) {
      nearest = candidate;
      bestDistance = distance;
    }
  }
  return count > 0;
}

bool cniPlaceLabel(const Point3d& point, double valueThere, const EContourOptions& options, contourlabelrec*& head,
                   const char* routine) {
  double value = valueThere;
  if (cnGetLabelOptions().placement != kPlacementValueThere && !cniNearestContourValue(valueThere, options, value))
    return false;
  auto* label = new (std::nothrow) contourlabelrec;
  if (!label) {
    utOutOfMemory(routine);
    return false;
  }
  label->midpoint = point;
  // A single click gives no chord, so a point slightly further along x supplies the direction from
  // which a parallel label's angle is worked out.
  label->endPoint = {point.x + kEndPointOffset, point.y, point.z};
  label->value = value;
  // Stamping the current view keeps the default angle of 0, horizontal text, until the view
  // changes.
  label->view = cniLabelView();
  // On a duplicate the list code frees the label, so it must not be deleted here as well.
  return cniAddLabel(label, head);
}

bool cniDeleteLabelAt(const IntPoint2d& click, contourlabelrec*& head) {
  // Walking the links instead of the nodes lets the head be unlinked in the same way as any later
  // label.
  for (contourlabelrec** link = &head; *link; link = &(*link)->next) {
    const TextBox box = labelBox(**link);
    if (!box.holds(click)) continue;
    contourlabelrec* label = *link;
    *link = label->next;
    drColor background;
    drGetBackgroundColor(&background);
    dpSetColor(background);
    drFillRectangle(box.left, box.top, box.width, box.height);
    delete label;
    return true;
  }
  return false;
}
