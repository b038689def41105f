// Auto-fill, the checker, snapping to TINs, picking in plan view, what the coordinate bar says of the
// selected sections and the editor's view arithmetic.
#include <cmath>
#include <functional>

#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectAutoFill.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectDisplay.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/BhXSectSelection.h"
#include "map/bhxsect/BhXSectSnap.h"
#include "map/bhxsect/XSectFixture.h"
#include "map/edit/ArcRedistribution.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/SelectionInfo.h"
#include "support/PlanView.h"
#include "support/SmallTins.h"

namespace {

// Checks what is done to a section once it exists: filling its panel, validating it, snapping its
// top to a TIN, picking it, naming it in the coordinate bar and scaling its view. Most tests
// commit a blank section through the fixture, change its panel, selection or view, and then read
// arcs, return codes or recorded messages. Panel x runs from 0 at the left hole to 1 at the right
// one, while panel y is elevation. TINs, the current tool and the dialog handlers are shared state
// outside the fixture's reset, so the tests that touch them put them back themselves.
class XSectFillTest : public XSectTest {
 protected:
  // The interior arcs as (start, end) panel points, each start on the left or the lower x.
  static std::vector<std::pair<Point2d, Point2d>> interiorArcs(const bhxsectrec& r) {
    std::vector<std::pair<Point2d, Point2d>> arcs;
    for (const farcrec* a = r.panel->arcs.head; a; a = a->next) {
      if (arcRole(a) != BX_ARC_INTERIOR) continue;
      Point2d s{a->startNode->x, a->startNode->y}, e{a->endNode->x, a->endNode->y};
      // Swapped so that the tests can look for left and right ends whichever way the arc was
      // drawn.
      if (e.x < s.x) std::swap(s, e);
      arcs.push_back({s, e});
    }
    return arcs;
  }
};

TEST_F(XSectFillTest, OneSidedHorizonPinchesOutOnTheLineBelowAtItsRelativeHeight) {
  // Horizon 2 exists only on the left, at 80 between horizon 1 at 100 and horizon 3 at 60. Its
  // relative height is (80 - 60) / (100 - 60) = 0.5, which is the panel x where it must end.
  boreholerec* left = hole("L", 0, 0, {{100, 1, 1}, {80, 2, 2}, {60, 3, 3}, {40, 4, 0}});
  boreholerec* right = hole("R", 100, 0, {{100, 1, 1}, {60, 3, 3}, {40, 4, 0}});
  bhxsectrec* s = section(left, right);
  bool messages = false, overwrite = false;
  ASSERT_EQ(bxAutoFillXSect(*s, messages, overwrite, false), BX_FILL_DONE);
  EXPECT_DOUBLE_EQ(s->hScale, 1.0);
  // Horizon 3 joins horizon 3; the pinch-out splits that line where it ends on it.
  bool from3 = false, to3 = false, pinched = false;
  for (const auto& [a, b] : interiorArcs(*s)) {
    // The 3-3 line is split at x 0.5, so no single arc spans it. One flag looks for the piece
    // leaving the left edge, the other for the piece reaching the right edge.
    from3 = from3 || (a.x == 0.0 && a.y == 60.0 && b.y == 60.0);
    to3 = to3 || (a.y == 60.0 && b.x == 1.0 && b.y == 60.0);
    // Horizon 2 lies halfway between horizons 1 and 3: it ends halfway across, on the 3-3 line.
    pinched = pinched || (a.x == 0.0 && a.y == 80.0 && std::fabs(b.x - 0.5) < 1e-9 && std::fabs(b.y - 60.0) < 1e-9);
  }
  EXPECT_TRUE(from3 && to3);
  EXPECT_TRUE(pinched);
  EXPECT_TRUE(bxBuildXSectPolygons(*s, false));
  EXPECT_GT(s->panel->polygons.count, 1);
  EXPECT_TRUE(bxCheckXSect(*s, nullptr));
  // A filled section is not blank any more: the menu run leaves it alone.
  EXPECT_EQ(bxAutoFillXSect(*s, messages, overwrite, false), BX_FILL_NOT_BLANK);
}

TEST_F(XSectFillTest, MaterialMatchingGivesTheContactsTheirOwnIdsBack) {
  // The horizon IDs of the two holes do not agree, but the HGU IDs 1, 2, 3 do. Matching by
  // material therefore has to join unit 2 from 70 on the left to 60 on the right.
  boreholerec* left = hole("L", 0, 0, {{100, 1, 7}, {70, 2, 8}, {40, 3, 0}});
  boreholerec* right = hole("R", 100, 0, {{100, 1, 9}, {60, 2, 0}, {40, 3, 0}});
  bhxsectrec* s = section(left, right);
  bool messages = false, overwrite = false;
  EXPECT_EQ(bxAutoFillXSect(*s, messages, overwrite, true), BX_FILL_DONE);
  // The IDs on the contacts must read 7 and 8 on the left and 0 on the right after the fill, just
  // as they were given.
  EXPECT_EQ(left->contacts->horizonId, 7);
  EXPECT_EQ(left->contacts->below->horizonId, 8);
  EXPECT_EQ(right->contacts->below->horizonId, 0);
  bool joinedUnit2 = false;
  for (const auto& [a, b] : interiorArcs(*s)) joinedUnit2 = joinedUnit2 || (a.y == 70.0 && b.y == 60.0);
  EXPECT_TRUE(joinedUnit2);
}

TEST_F(XSectFillTest, InvalidHorizonsAreReportedOnlyWithMessagesOn) {
  boreholerec* left = hole("L", 0, 0, {{100, 1, 0}, {50, 2, 2}, {0, 3, 0}});
  bhxsectrec* s = section(left, plainHole("R", 100, 0));
  // Both flags are passed as variables because the call can change them: messages has to come back
  // false once the warning has been shown.
  bool messages = true, overwrite = true;
  EXPECT_EQ(bxAutoFillXSect(*s, messages, overwrite, false), BX_FILL_INVALID);
  EXPECT_FALSE(messages);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Horizons are invalid for this cross-section. Try matching by material.");
}

TEST_F(XSectFillTest, CheckerReportsAnIllegalConnectionAndAFaultyPanel) {
  boreholerec* left = hole("L", 0, 0, {{100, 1, 1}, {60, 2, 4}, {20, 3, 0}});
  boreholerec* right = hole("R", 100, 0, {{100, 1, 1}, {60, 2, 5}, {20, 3, 0}});
  bhxsectrec* s = section(left, right);
  // The arc is added by hand, without the fill's matching, and joins horizon 4 to horizon 5
  // although both contacts have HGU 2. Arcs are then classified and polygons built before the
  // check runs.
  bxAddContactArc(*s, left->contacts->below, right->contacts->below, false);
  bxClassifyArcs(*s);
  ASSERT_TRUE(bxBuildXSectPolygons(*s, false));
  std::string report;
  EXPECT_FALSE(bxCheckXSect(*s, &report));
  EXPECT_EQ(report, "X-sect L-R is invalid due to illegal horizon connection 4-5 \r\n");
  // A connection that no longer ends at a contact fails the check with a line of its own.
  right->contacts->below->z = 61;
  report.clear();
  EXPECT_FALSE(bxCheckXSect(*s, &report));
  EXPECT_NE(report.find("does not end at a contact"), std::string::npos);
  // Checking all sections at once has to give one message; the calls with a report string before
  // it show none.
  EXPECT_FALSE(bxCheckXSects());
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(XSectFillTest, SnapMovesTheTopVerticesButNeverItsEndNodes) {
  boreholerec* left = plainHole("L", 0, 0);
  boreholerec* right = plainHole("R", 100, 0);
  bhxsectrec* s = section(left, right);
  bxarcset top;
  bxTopArcs(*s, top);
  ASSERT_EQ(top.size(), 1u);
  // The top arc is given vertices first, since snapping moves vertices and leaves the end nodes at
  // the contacts.
  feRedistributeArcVertices(top[0], 4, std::nullopt, 1.0, false);
  const Point2d start{top[0]->startNode->x, top[0]->startNode->y}, end{top[0]->endNode->x, top[0]->endNode->y};
  // A flat TIN at elevation 110 that reaches 10 beyond the section line on every side, so each
  // vertex between the holes has a triangle under it. The two triangles use point numbers counted
  // from 1.
  tinrec* tin = makeSmallTin("ground", {{-10, -10, 110}, {110, -10, 110}, {110, 10, 110}, {-10, 10, 110}},
                             {{1, 2, 3}, {1, 3, 4}});
  EXPECT_EQ(bxSnapXSectToTins(*s, tin, nullptr, true, false), BX_SNAP_OK);
  EXPECT_EQ(top[0]->startNode->x, start.x);
  EXPECT_EQ(top[0]->startNode->y, start.y);
  EXPECT_EQ(top[0]->endNode->y, end.y);
  for (const fvertexlink* v = top[0]->vertices; v; v = v->next) EXPECT_NEAR(v->vertex->y, 110.0, 1e-9);
  // A TIN below the bottom pushes the top clear of it by 5 % of the height.
  tinrec* deep = makeSmallTin("deep", {{-10, -10, -10}, {110, -10, -10}, {110, 10, -10}, {-10, 10, -10}},
                              {{1, 2, 3}, {1, 3, 4}});
  EXPECT_EQ(bxSnapXSectToTins(*s, deep, nullptr, true, false), BX_SNAP_TOP_MOVED);
  EXPECT_EQ(top[0]->startNode->y, start.y);
  for (const fvertexlink* v = top[0]->vertices; v; v = v->next) EXPECT_GT(v->vertex->y, 0.0);
  // TINs are not part of the fixture's clean-up, so they are deleted here.
  tnDeleteAllTins();
}

// Every command that changes the sections tells the save question so.
TEST_F(XSectFillTest, CreatingFillingAndSnappingMarkTheProjectModified) {
  boreholerec* left = plainHole("L", 0, 0);
  boreholerec* right = plainHole("R", 100, 0);
  // Stands in for the dialog. The assignment binds tighter than the comma, so mode becomes 0 and
  // the function returns true; the snap handler below works the same way.
  bxSetAutoFillDialog([](int& mode) { return mode = 0, true; });
  bxSetSnapDialog([](bool, bxSnapChoice& choice) { return choice.editAll = choice.snapTop = true, true; });
  const struct {
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {"a new section", [&] { section(left, right); }},
      {"Auto-Fill", [] { bhAutoFillBlankCrossSections({&bxGetXSectList().back()}); }},
      {"Snap to TIN", [] { bhSnapCrossSectionsToTIN(); }},
  };
  // The order matters: the first command makes the section that the other two work on. The state
  // is reset before each one, so each has to set the modified flag by itself.
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    daResetProjectState();
    c.run();
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  }
  bxSetAutoFillDialog(nullptr);
  bxSetSnapDialog(nullptr);
  daResetProjectState();
}

TEST_F(XSectFillTest, SnapReportListsNamesOncePerCode) {
  // One string of names per report code, each name followed by a comma. Empty codes add no text,
  // and the last comma is dropped, so "A-B,C-D," prints as "A-B,C-D".
  std::string names[4] = {"A-B,", "", "A-B,C-D,", ""};
  EXPECT_EQ(bxSnapReportText(names),
            "Top Arc on cross section(s): A-B\r\ncan not be snapped to TIN because it does not have any vertices. "
            "\r\n\r\nBottom Arc elevations on cross section(s): A-B,C-D\r\nhave been changed to prevent intersection "
            "of arcs. \r\n");
}

TEST_F(XSectFillTest, PlanViewPicksWithinFourPixelsOfTheSectionLine) {
  usePlanViewOnePixelPerUnit();
  bhxsectrec* s = section(plainHole("A", 0, 0), plainHole("B", 100, 0));
  double sx = 0, sy = 0;
  // The middle of a section running along x, so at one pixel per unit a vertical offset is the
  // distance to the line: 4 still picks, 5 does not.
  maWorldToScreen({50, 0, 100}, &sx, &sy);
  for (const auto& [offset, picks] : {std::pair{4, true}, std::pair{5, false}}) {
    bhxsectrec* picked = nullptr;
    bool found = false;
    bxPickXSect(int(std::lround(sx)), int(std::lround(sy)) + offset, picked, found, false);
    EXPECT_EQ(found, picks) << offset << " pixels";
    EXPECT_EQ(picked, picks ? s : nullptr);
  }
  // The click now falls exactly on the line, yet a hidden section must not be picked. This failed
  // pick gives the single beep; the miss at 5 pixels, called with false as its last argument, adds
  // none.
  s->visible = 0;
  EXPECT_FALSE(bxPickXSectAt(int(std::lround(sx)), int(std::lround(sy))));
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(XSectFillTest, ClosestPointOnASegment) {
  struct Case {
    Point3d p, q;
    double t;
  };
  // The returned parameter is not clamped, but the point is: x = 14 on a segment of length 10
  // gives 1.4 and the end (10, 0), and x = -3 gives -0.3 and the start.
  const Case cases[] = {{{5, 5, 0}, {5, 0, 0}, 0.5}, {{-3, 1, 0}, {0, 0, 0}, -0.3}, {{14, -2, 0}, {10, 0, 0}, 1.4}};
  for (const Case& c : cases) {
    Point3d q;
    EXPECT_DOUBLE_EQ(bxClosestPointOnSegment({0, 0, 0}, {10, 0, 0}, c.p, q), c.t);
    EXPECT_DOUBLE_EQ(q.x, c.q.x);
    EXPECT_DOUBLE_EQ(q.y, c.q.y);
  }
  Point3d q;
  // The segment is 0.5 long, shorter than the tolerance of 1.0, so it is treated as a point: the
  // parameter is 0 and the closest point is its start.
  EXPECT_EQ(bxClosestPointOnSegment({1, 1, 0}, {1.5, 1, 0}, {9, 9, 0}, q, 1.0), 0.0);
  EXPECT_EQ(q.x, 1.0);
}

TEST_F(XSectFillTest, DeletingTheSelectionSparesTheBoundaryArcs) {
  bhxsectrec* s = section(plainHole("A", 0, 0), plainHole("B", 100, 0));
  farcrec* inner = bxAddPanelArc(*s, {0, 50, 0}, {1, 50, 0});
  ASSERT_NE(inner, nullptr);
  // The role decides what may be deleted, so it is set by hand. Both this arc and the top arc are
  // selected, yet the count must fall by just one.
  arcRole(inner) = BX_ARC_INTERIOR;
  inner->selected = 1;
  bxarcset top;
  bxTopArcs(*s, top);
  top[0]->selected = 1;
  const int before = s->panel->arcs.count;
  bxDeletePanelSelection(*s);
  EXPECT_EQ(s->panel->arcs.count, before - 1);
  EXPECT_EQ(countRole(*s, BX_ARC_TOP), 1);
  EXPECT_EQ(countRole(*s, BX_ARC_INTERIOR), 0);
}

TEST_F(XSectFillTest, TheBarNamesOneSelectedSectionAndCountsThemOnlyWithItsTool) {
  bhxsectrec* ab = section(plainHole("A", 0, 0), plainHole("B", 100, 0));
  bhxsectrec* bc = section(plainHole("C", 0, 100), plainHole("D", 100, 100));
  XYZFInfo info;
  tnSetCurrentTool(kToolSelectVertices);
  EXPECT_FALSE(bxXSectSelectionInfo(info));
  EXPECT_EQ(info.text, "") << "nothing selected, another tool";
  tnSetCurrentTool(kToolSelectBoreholeXSects);
  EXPECT_FALSE(bxXSectSelectionInfo(info));
  EXPECT_EQ(info.text, "Number selected: 0");
  bxInsertXSectIntoSelected(ab, false);
  tnSetCurrentTool(kToolSelectVertices);
  // Cleared so that the name found next cannot be left over from the earlier count text.
  ewResetSelectionInfo(info);
  EXPECT_FALSE(bxXSectSelectionInfo(info)) << "the builder never claims";
  EXPECT_EQ(info.text, "Name: " + ab->name) << "one section is named whatever the tool";
  bxInsertXSectIntoSelected(bc, false);
  tnSetCurrentTool(kToolSelectBoreholeXSects);
  bxXSectSelectionInfo(info);
  EXPECT_EQ(info.text, "Number selected: 2; Names: " + bc->name + "," + ab->name + " ") << "newest first";
  EXPECT_EQ(info.zFlags, kFieldOff);
  bxClearSelectedXSects();
  tnSetCurrentTool(kToolSelectVertices);
}

TEST_F(XSectFillTest, FrameAndZMagnification) {
  // The view has 200 / 100 = 2 pixels per unit vertically and 400 / 300 horizontally. Their ratio
  // is 1.5, and 1.5 times the given 2.0 is 3.0.
  EXPECT_DOUBLE_EQ(bxFrameZMagnification(2.0, {-25, 0, 275, 100}, 400, 200), 3.0);
  bhxsectrec* s = section(plainHole("A", 0, 0), plainHole("B", 100, 0));
  EXPECT_FALSE(bxSetZMagnification(*s, 0.00009));
  EXPECT_DOUBLE_EQ(s->vScale, 1.0);
  EXPECT_TRUE(bxSetZMagnification(*s, 2.0));
  const bxViewBox box = bxPanelExtents(*s);
  // At magnification 2 the elevations 0 to 100 span 200, and a margin of a tenth on top gives 220.
  // The panel's width of 1 gets the same share, hence 1.1.
  EXPECT_DOUBLE_EQ(box.y1, 220.0);
  EXPECT_DOUBLE_EQ(box.x1, 1.1);
}

}  // namespace
