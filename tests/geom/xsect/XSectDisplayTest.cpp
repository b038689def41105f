// Drawing cross sections: contouring stops for Escape and leaves nothing half built.
#include "XSectFixture.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/xsect/XSectDisplay.h"

namespace {

using XSectDisplay = XSectTest;

constexpr int kGridSlot = 4;

// A grid section of one layer: a strip of 2 * cells triangles whose values run 0..16 along x.
xsectrec* stripSection(int cells) {
  xsectrec* section = xsNewXSection(0, XSECT_GRID);
  section->layers = xsNewXLayer(nullptr);
  trilistrec* list = section->layers->sectionList = soInitTriList();
  for (int i = 0; i <= cells; ++i) {
    const double x = 16.0 * i / cells;
    list->points.push_back({x, 0, 0});
    list->points.push_back({x, 0, 1});
    list->pointValues.push_back(x);
    list->pointValues.push_back(x);
  }
  for (int i = 0; i < cells; ++i) {
    trianglerec a, b;
    a.corner[0] = 2 * i, a.corner[1] = 2 * i + 2, a.corner[2] = 2 * i + 1;
    b.corner[0] = 2 * i + 1, b.corner[1] = 2 * i + 2, b.corner[2] = 2 * i + 3;
    list->triangles.push_back(a);
    list->triangles.push_back(b);
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  return section;
}

TEST_F(XSectDisplay, EscapeWhileContouringALargeSectionLeavesNoContourList) {
  cnSetContourDataSource(kGridSlot, [](ContourDataInfo& info) {
    info = {"value", true, 0, 16, 0, 16};
    return true;
  });
  cnSelectContourOptions(kGridSlot);
  xsectrec* section = stripSection(600);

  ui.escapeHeld = true;
  unsigned char abort = 0;
  xsDrawContourLines(*section, abort);
  EXPECT_EQ(abort, 1);
  EXPECT_EQ(section->contourList, nullptr) << "the next redraw builds the contours again";

  ui.escapeHeld = false;
  xsBuildContours(*section, abort);
  EXPECT_EQ(abort, 0);
}

}  // namespace
