// Finding the TIN triangle under a window point: the triangle found holds the point wherever the TIN
// lies, however it was edited, and a search never starts from a triangle that an earlier search left
// behind in another TIN, which may have been freed since.
#include <gtest/gtest.h>

#include <vector>

#include "base/geom/Lines.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/tools/TinTriangleEditing.h"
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
    inFindTriangleAtPoint(tin.triangles, {static_cast<int>(sx), static_cast<int>(sy)}, found, wx, wy,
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

// A U of 20 x 20 squares, three by three with the top middle one cut out (a notch from x 20 to 40
// above y 40), each square halved along its rising diagonal, and a flat sliver under the bottom
// left square whose tip (10, -1) is nearer to (10, 2) than any corner of the triangle holding it.
// The top left square's triangles come last, so the list starts in the left arm.
TEST_F(TrianglePickTest, TheTriangleFoundHoldsThePoint) {
  enum Edit { kNone, kDeleteVertex, kMoveVertex };
  struct Case {
    const char* name;
    Edit edit;
    double x, y;
    bool held;
  } const cases[] = {
      {"inside the left arm", kNone, 5, 45, true},
      {"inside the bottom row", kNone, 45, 15, true},
      {"in the right arm, beyond the notch from the first triangle", kNone, 55, 50, true},
      {"nearer the sliver's tip than any corner of its triangle", kNone, 10, 2, true},
      {"on an inner edge", kNone, 10, 10, true},
      {"on the boundary", kNone, 30, 0, true},
      {"inside the concave notch", kNone, 30, 50, false},
      {"beside the TIN", kNone, 70, 30, false},
      {"under the sliver", kNone, 10, -3, false},
      {"where the deleted vertex's triangles were, the hole filled", kDeleteVertex, 15, 18, true},
      {"beyond the old boundary, reached by a moved corner", kMoveVertex, -5, 58, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tnResetTinModule();
    tinrec* tin = tnNewTin(false, nullptr, "u");
    std::vector<vertexrec*> grid;
    for (int j = 0; j <= 3; ++j)
      for (int i = 0; i <= 3; ++i) grid.push_back(addVertices(*tin, {{20.0 * i, 20.0 * j, 0}})[0]);
    auto at = [&](int i, int j) { return grid[static_cast<size_t>(4 * j + i)]; };
    vertexrec* tip = addVertices(*tin, {{10, -1, 0}})[0];
    addTriangle(tin->triangles, at(0, 0), tip, at(1, 0));
    for (int j = 0; j < 3; ++j)
      for (int i = 2; i >= 0; --i) {
        if (j == 2 && i == 1) continue;
        addTriangle(tin->triangles, at(i, j), at(i + 1, j), at(i + 1, j + 1));
        addTriangle(tin->triangles, at(i, j), at(i + 1, j + 1), at(i, j + 1));
      }
    if (c.edit == kDeleteVertex) {
      ASSERT_TRUE(etiDeleteVertexAndFill(*tin, at(1, 1)));
    }
    if (c.edit == kMoveVertex) at(0, 3)->x = -20;

    const tintrianglerec* found = pick(*tin, c.x, c.y);
    if (!c.held) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    bool listed = false;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) listed |= t == found;
    ASSERT_TRUE(listed) << "a triangle of the TIN";
    auto corner = [&](int k) { return Point3d{found->corner[k]->x, found->corner[k]->y, 0}; };
    EXPECT_TRUE(gmPointInTriangle2DG(corner(0), corner(1), corner(2), c.x, c.y));
  }
}

}  // namespace
