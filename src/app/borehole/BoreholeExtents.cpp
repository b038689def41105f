#include "app/borehole/BoreholeExtents.h"

#include <algorithm>
#include <cmath>

#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSetList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "map/bhxsect/BhXSect.h"

namespace {

constexpr int kBoreholeExtentsRank = 4, kBoreholeXSectExtentsRank = 5;
constexpr double kPlotMarginPixels = 10.0;

// Outside plan view a shown sample-data plot stands beside its borehole, from the first sample down
// to the last and plotScale z units wide on the screen, less a margin: that area grows the view box.
void addSamplePlot(maExtentsScan& scan, const boreholerec& b) {
  if (!(scan.options() & kExtentsViewBox) || maGetViewMode() == kViewPlan || maGetScaleX() == 0.0 ||
      maGetScaleY() == 0.0 || !bhGetDisplayOptions().samplePlot.IsOn() || !bhGetSampleDataSets().GetActive(true))
    return;
  const std::vector<Point3d>& points = b.samplePoints;
  if (points.size() < 2 || b.sampleValues.size() < points.size() || points.front().z == points.back().z) return;
  double xa, ya, xb, yb;
  maWorldToScreen(points.front(), &xa, &ya);
  maWorldToScreen(points.back(), &xb, &yb);
  const double width = std::fabs(yb - ya) / std::fabs(points.front().z - points.back().z) * bhGetDisplayOptions().plotScale;
  const double right = xa + std::max(0.0, width - kPlotMarginPixels);
  const double depth = maWorldToViewCopy(points.front(), true).z;
  for (double x : {xa, right})
    for (double y : {ya, yb}) scan.addView({maScreenToViewX(x), maScreenToViewY(y), depth});
}

void addBoreholes(maExtentsScan& scan) {
  const double half = bhGetDisplayOptions().width / 2;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    if (!scan.everyObject() && !b->visible) continue;
    for (const contactrec* c = b->contacts; c; c = c->below) {
      scan.addBox({c->x - half, c->y - half, c->z}, {c->x + half, c->y + half, c->z});
    }
    for (const Point3d& p : b->samplePoints) scan.add(p);
    if (b->visible) addSamplePlot(scan, *b);
  }
}

// A shown section counts by the tops and bottoms of its two boreholes, shown or not.
void addBoreholeXSects(maExtentsScan& scan) {
  for (const bhxsectrec& section : bxGetXSectList()) {
    if (!scan.everyObject() && !section.visible) continue;
    for (const boreholerec* end : {section.leftHole, section.rightHole})
      if (end && end->contacts) {
        scan.add(end->top);
        scan.add(end->bottom);
      }
  }
}

}  // namespace

void bhRegisterBoreholeExtents() {
  maRegisterExtentsProvider("boreholes", kBoreholeExtentsRank, addBoreholes);
  maRegisterExtentsProvider("borehole cross sections", kBoreholeXSectExtentsRank, addBoreholeXSects);
}
