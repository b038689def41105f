// Making cross sections: the clicked chain, the commit's crossing check, the blank
// panel's arcs and the plan tests behind them.
#include <map>

#include "base/geom/Polygons.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectChain.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectGeometry.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/XSectFixture.h"

namespace {

// Makes cross sections between boreholes and checks what ends up in the shared section list, the
// panels, the explorer tree and the recorded messages. New sections first collect in a pending
// list, filled by a click chain or directly by bxNewXSect, and reach the shared list when that
// list is committed; the fixture's section() does both steps at once. The plan geometry behind the
// crossing check is tested with tables of cases. The exact lists and message counts expected here
// rely on the fixture emptying sections and boreholes around each test.
class XSectCreationTest : public XSectTest {
 protected:
  // Boreholes are "clicked" at x = their index, y = 0.
  bxChainView viewOf(const std::vector<boreholerec*>& holes) {
    // The lambda holds a copy of the vector, so the view does not depend on the caller's one. An x
    // outside the indexes gives null, which stands for a click that hits no borehole; y is
    // ignored.
    bxChainView view;
    view.boreholeAt = [holes](int x, int) { return x >= 0 && x < int(holes.size()) ? holes[x] : nullptr; };
    view.toScreen = [](const Point3d& p) { return IntPoint2d{int(p.x), int(p.y)}; };
    return view;
  }
  static bool selected(const boreholerec* b) { return (b->flags & BH_SELECTED) != 0; }
};

TEST_F(XSectCreationTest, ClickedChainMakesOneSectionPerStepAndBackspaceTakesTheLastBack) {
  std::vector<boreholerec*> holes{plainHole("B1", 0, 0), plainHole("B2", 100, 0), plainHole("B3", 200, 10)};
  {
    EXSectChainBuilder chain(holes[0], viewOf(holes));
    chain.OnLButtonDown(1, 0, false, false);
    EXPECT_TRUE(selected(holes[1]));
    // Taking the step back has to undo three things together: the pending section, the selection
    // flag of the clicked hole and the current hole, which returns to the starting one.
    chain.RemoveLastPoint();
    EXPECT_TRUE(chain.pending().empty());
    EXPECT_FALSE(selected(holes[1]));
    EXPECT_EQ(chain.current(), holes[0]);
    bxDiscardXSectList(chain.pending());
  }
  EXSectChainBuilder chain(holes[0], viewOf(holes));
  chain.OnLButtonDown(1, 0, false, false);
  chain.OnLButtonDown(2, 0, false, false);
  // The double-click lands on the hole that is already current, so it ends the chain without
  // adding a step: three holes give two sections, B1-B2 and B2-B3.
  chain.OnLButtonDblClk(2, 0, false, false);
  EXPECT_EQ(chain.result(), kPolyFinished);
  bxCommitNewXSects(chain.pending(), false);
  std::vector<std::string> names;
  for (const bhxsectrec& r : bxGetXSectList()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"B1-B2", "B2-B3"}));
  EXPECT_NE(bxGetXSectList().front().treeItem, nullptr);
}

TEST_F(XSectCreationTest, ChainRefusesDuplicatesAndAbortsOnAnInclinedBorehole) {
  std::vector<boreholerec*> holes{plainHole("B1", 0, 0), plainHole("B2", 100, 0),
                                  hole("slant", 50, 50, {{10, 1, 1}, {0, 2, 0}})};
  // Moving only the lower contact from x 50 to 60 makes the hole inclined, as its contacts no
  // longer share one plan position.
  holes[2]->contacts->below->x = 60;
  // B1-B2 is committed up front, so the first click below asks for a duplicate. That click is
  // refused but leaves the chain usable at B1, whereas the inclined hole after it cancels the
  // whole chain.
  section(holes[0], holes[1]);
  EXSectChainBuilder chain(holes[0], viewOf(holes));
  chain.OnLButtonDown(1, 0, false, false);
  EXPECT_EQ(ui.messages.back().text, "Could not create duplicate cross sections.");
  EXPECT_EQ(chain.current(), holes[0]);
  EXPECT_TRUE(chain.pending().empty());
  chain.OnLButtonDown(2, 0, false, false);
  EXPECT_EQ(chain.result(), kPolyCancelled);
  EXPECT_EQ(ui.messages.back().text, "Cross sections are only allowed for vertical boreholes.");
  bxDiscardXSectList(chain.pending());
}

TEST_F(XSectCreationTest, CommitDropsASectionCrossingAnotherOnce) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  boreholerec* c = plainHole("C", 40, -50);
  boreholerec* d = plainHole("D", 60, 50);
  // A-B runs along y = 0 from x 0 to 100. C-D goes from (40, -50) to (60, 50) and meets it at (50,
  // 0), inside both lines, so C-D is the one dropped.
  section(a, b);
  bhxsectlist pending;
  bxNewXSect(pending.emplace_back(), c, d);
  bxNewXSect(pending.emplace_back(), b, d);  // shares a borehole only: no crossing
  bxCommitNewXSects(pending, false);
  std::vector<std::string> names;
  for (const bhxsectrec& r : bxGetXSectList()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"A-B", "B-D"}));
  // Asserted rather than expected, because the next line indexes the first message. One crossing
  // gives one message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Borehole cross sections cannot intersect.");
  // Each kept record was built once: one top arc, not two laid over each other.
  EXPECT_EQ(countRole(bxGetXSectList().back(), BX_ARC_TOP), 1);
}

TEST_F(XSectCreationTest, BlankPanelArcsFollowTheHguRuns) {
  // Neighbouring contacts of the same HGU form one run, so 80 and 40 do not split the side. HGU 1
  // runs from 100 to 60 and HGU 2 from 60 to 20; the last contact only closes the run above it, so
  // HGU 3 gets no arc.
  boreholerec* left = hole("L", 0, 0, {{100, 1, 1}, {80, 1, 0}, {60, 2, 2}, {40, 2, 0}, {20, 3, 3}});
  boreholerec* right = plainHole("R", 100, 0);
  bhxsectrec* s = section(left, right);
  EXPECT_EQ(countRole(*s, BX_ARC_LEFT), 2);
  EXPECT_EQ(countRole(*s, BX_ARC_RIGHT), 2);
  EXPECT_EQ(countRole(*s, BX_ARC_TOP), 1);
  EXPECT_EQ(countRole(*s, BX_ARC_BOTTOM), 1);
  EXPECT_EQ(countRole(*s, BX_ARC_INTERIOR), 0);
  std::map<double, int> leftHgus;  // upper end -> arcHgu
  // The higher end is used as the key, so the result does not depend on which way an arc was
  // drawn.
  for (const farcrec* a = s->panel->arcs.head; a; a = a->next)
    if (arcRole(a) == BX_ARC_LEFT) leftHgus[std::max(a->startNode->y, a->endNode->y)] = arcHgu(a);
  EXPECT_EQ(leftHgus, (std::map<double, int>{{60.0, 2}, {100.0, 1}}));
  // Nodes without info are passed over. The others must be marked 1 on the left edge, at panel x
  // 0, and 2 elsewhere.
  for (const fpointrec* n = s->panel->nodes.head; n; n = n->next)
    if (n->info) { EXPECT_EQ(bxGetSideMark(n), n->x == 0.0 ? 1 : 2); }
}

TEST_F(XSectCreationTest, PointInPolygonOnVerticesAndHorizontalEdges) {
  const std::vector<Point3d> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const std::vector<Point3d> diamond{{5, 0, 0}, {10, 5, 0}, {5, 10, 0}, {0, 5, 0}};
  struct Case {
    const char* name;
    const std::vector<Point3d>* ring;
    double x, y;
    int expected;
  };
  // The expected codes are 1 for inside, 0 for on the outline and -1 for outside. The diamond has
  // vertices at (0, 5) and (10, 5), so a horizontal line at y = 5 passes exactly through two
  // corners, where counting edge crossings easily goes wrong.
  const Case cases[] = {
      {"on a vertex", &square, 10, 10, 0},
      {"level with a vertex, outside", &diamond, 12, 5, -1},
      {"level with a vertex, inside", &diamond, 5, 5, 1},
      {"on a horizontal edge", &square, 4, 0, 0},
      {"level with a horizontal edge, outside", &square, 14, 10, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bxPointInPolygon(c.ring->data(), 4, c.x, c.y, 1e-9), c.expected) << c.name;
}

TEST_F(XSectCreationTest, SectionsCrossOnlyStrictlyInside) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  struct Case {
    const char* name;
    Point3d c, d;
    bool crosses;
  };
  // The fixed section runs from (0, 0) to (100, 0). Touching it with an end, lying along it or
  // meeting only its extension does not count as crossing; the north-south cases have no finite
  // slope.
  const Case cases[] = {
      {"crossing", {40, -50, 0}, {60, 50, 0}, true},
      {"shared borehole", {100, 0, 0}, {150, 80, 0}, false},
      {"beyond the end", {140, -50, 0}, {160, 50, 0}, false},
      {"north-south through it", {50, -50, 0}, {50, 50, 0}, true},
      {"north-south beside it", {150, -50, 0}, {150, 50, 0}, false},
      {"ending on it", {50, 0, 0}, {50, 50, 0}, false},
      {"along its line", {50, 0, 0}, {150, 0, 0}, false},
  };
  // These records are compared without being committed, so neither the shared list nor the
  // commit's own crossing check plays a part.
  bhxsectrec first;
  bxNewXSect(first, a, b);
  for (const Case& c : cases) {
    boreholerec* p = plainHole("P", c.c.x, c.c.y);
    boreholerec* q = plainHole("Q", c.d.x, c.d.y);
    bhxsectrec other;
    bxNewXSect(other, p, q);
    EXPECT_EQ(bxXSectsIntersect(first, other), c.crosses) << c.name;
  }
}

// The user may file the "Cross Sections" folder inside a folder of their own; the sections made
// afterwards go into it there, and no second one appears beside it.
TEST_F(XSectCreationTest, NewSectionsGoIntoTheCrossSectionFolderWhereverTheUserFiledIt) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  boreholerec* c = plainHole("C", 0, 100);
  ETreeItem* folder = ptGetParentItem(section(a, b)->treeItem);
  ETreeItem* root = ptGetModuleRoot(MK_BOREHOLE);
  ASSERT_NE(folder, nullptr);
  ASSERT_EQ(folder->GetKind(), TI_BHXSECTFOLDER);
  // The folder starts directly under the borehole root, so the move below really changes its
  // place.
  ASSERT_EQ(ptGetParentItem(folder), root);
  ASSERT_TRUE(ptMoveItem(folder, ptNewFolder(root, false), nullptr));
  const ETreeItem* later = section(a, c)->treeItem;
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(root, TI_BHXSECTFOLDER, folders);
  // The search starts at the root and must find exactly the original folder, now one level deeper.
  // A second folder anywhere below the root would make the list longer.
  EXPECT_EQ(folders, std::vector<ETreeItem*>{folder});
  EXPECT_EQ(ptGetParentItem(later), folder);
}

}  // namespace
