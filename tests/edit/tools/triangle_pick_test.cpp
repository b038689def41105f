// Finding the TIN triangle under a window point: a search never starts from a triangle that an
// earlier search left behind in another TIN, which may have been freed since.
#include <gtest/gtest.h>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/scatter/interp/TrianglePick.h"
#include "geom/tin/Tin.h"
#include "geom/tin/records/TinFixture.h"
#include "support/PlanView.h"

namespace {

class TrianglePickTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    usePlanViewOnePixelPerUnit();
  }
  static tinrec* oneTriangle(const char* name, double x0) {
    tinrec* tin = tnNewTin(false, nullptr, name);
    std::vector<vertexrec*> v = addVertices(*tin, {{x0, 0, 0}, {x0 + 40, 0, 0}, {x0, 40, 0}});
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    return tin;
  }
  static tintrianglerec* pick(tinrec& tin, double x, double y) {
    double sx = 0, sy = 0;
    maWorldToScreen({x, y, 0}, &sx, &sy);
    tintrianglerec* found = nullptr;
    double wx = 0, wy = 0;
    bool notFound = true;
    inFindTriangleAtPoint(tin.vertices, tin.triangles, {static_cast<int>(sx), static_cast<int>(sy)}, found, wx, wy,
                          notFound);
    return notFound ? nullptr : found;
  }
};

TEST_F(TrianglePickTest, ASearchAfterTheLastTinWasDeletedStartsInTheTinAsked) {
  tinrec* first = oneTriangle("first", 0);
  tinrec* second = oneTriangle("second", 100);
  ASSERT_EQ(pick(*first, 5, 5), first->triangles.head);
  tnDeleteTin(first);
  EXPECT_EQ(pick(*second, 105, 5), second->triangles.head);
  EXPECT_EQ(pick(*second, 50, 50), nullptr) << "outside every triangle";
}

}  // namespace
