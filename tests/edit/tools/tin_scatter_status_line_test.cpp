// The status line of selected TIN triangles, TINs and scatter sets: what one and several tell, with
// the coordinate fields left alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TinSelectionFixture.h"
#include "edit/selection/SelectionInfo.h"

namespace {

// Each case builds its own objects, selects some of them and returns the line it expects, which
// the loop then compares with what GetSelectionInfo reports. The fixture supplies the builders for
// TINs and scatter sets. Selection and both modules are global state, so the loop empties them
// after every case.
class TinScatterStatusLineTest : public TinSelectionTest {
 public:
  // A TIN of two right triangles, of areas 2 and 0.5.
  tinrec* twoTriangleTin(const char* name) {
    tinrec* tin = tnNewTin(false, nullptr, name);
    const auto v = addVertices(*tin, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {3, 0, 0}, {2, 1, 0}});
    // The legs are 2 and 2, so the area is 2 * 2 / 2 = 2. Both members are overwritten by each
    // call and point into the TIN built last.
    big = addTriangle(tin->triangles, v[0], v[1], v[2]);
    // Legs of 1 and 1 give 0.5, so the two triangles total 2.5 and average 1.25.
    small = addTriangle(tin->triangles, v[1], v[3], v[4]);
    return tin;
  }
  static scatterrec* scatterSet(int kind, const std::string& name, int points) {
    scatterlisttype& list = scGetScatterList(kind);
    scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
    set->name = name;
    for (int i = 0; i < points; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = i;
    }
    vrNumberVertices(set->points);
    return set;
  }
  tintrianglerec* big = nullptr;
  tintrianglerec* small = nullptr;
};

TEST_F(TinScatterStatusLineTest, TrianglesTinsAndScatterSetsTellOneAndSeveral) {
  const struct {
    const char* name;
    // Run only inside the loop, as the expected text may need an id that exists only once the
    // triangle has been made.
    std::function<std::string(TinScatterStatusLineTest&)> select;  // selects, gives the line expected
  } cases[] = {
      {"one triangle",
       [](TinScatterStatusLineTest& t) {
         t.twoTriangleTin("a");
         seInsertTriangleIntoSelectedTriangles(t.big, SE_NO_DRAW);
         return "ID: " + std::to_string(t.big->id) + "; Area: 2.0";
       }},
      {"two triangles",
       [](TinScatterStatusLineTest& t) {
         t.twoTriangleTin("a");
         seInsertTriangleIntoSelectedTriangles(t.big, SE_NO_DRAW);
         seInsertTriangleIntoSelectedTriangles(t.small, SE_NO_DRAW);
         return std::string("Total Area: 2.5; Average Triangle Area: 1.25; Number Selected: 2");
       }},
      {"one TIN",
       [](TinScatterStatusLineTest& t) {
         seInsertTinIntoSelectedTins(t.twoTriangleTin("hill"), true, false);
         return std::string("TIN name: hill");
       }},
      {"two TINs",
       [](TinScatterStatusLineTest& t) {
         seInsertTinIntoSelectedTins(t.twoTriangleTin("a"), true, false);
         seInsertTinIntoSelectedTins(t.twoTriangleTin("b"), true, false);
         return std::string("Number of TINs selected 2");
       }},
      {"one 2D scatter set",
       [](TinScatterStatusLineTest&) {
         // This set stays unselected, so a line that took the first set or summed all points would
         // show 1 or 4 instead of 3.
         scatterSet(SCATTER_KIND_2D, "wells", 1);
         scatterSet(SCATTER_KIND_2D, "heads", 3)->selectFlags |= 0x1;
         return std::string("Name: heads; Number of points: 3");
       }},
      {"two 3D scatter sets",
       [](TinScatterStatusLineTest&) {
         scatterSet(SCATTER_KIND_3D, "a", 1)->selectFlags |= 0x1;
         scatterSet(SCATTER_KIND_3D, "b", 2)->selectFlags |= 0x1;
         // The leading space belongs to the expected text, which is compared exactly.
         return std::string(" Number of selected scatter sets: 2");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = c.select(*this);
    XYZFInfo info;
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.text, expected);
    // The OR is zero only when all four flag words are zero.
    EXPECT_EQ(info.xFlags | info.yFlags | info.zFlags | info.fFlags, 0u) << "the fields stay as reset";
    // The selection is dropped first, while the selected records still exist; the resets then
    // leave nothing for the next case to count.
    seUnselectAll(true);
    scResetScatterModule();
    tnResetTinModule();
  }
}

}  // namespace
