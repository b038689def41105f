// Set Operations... over the selected solids, and Fill Between TINs -> Solid: which solids are made,
// how they are named, which inputs go, and what a failure leaves behind.
#include <gtest/gtest.h>


#include "app/solid/FillBetweenTins.h"
#include "app/solid/SetOperationsCommand.h"
#include "edit/selection/TinSelections.h"
#include "geom/solid/records/SolidFixture.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/solid/setops/SetOperations.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"
#include "geom/tin/Tin.h"
#include "support/SmallTins.h"

namespace {

// Runs the command with a function in place of its dialog, so a test decides the values and can
// see what the command proposed.
class SetOperationsCommandTest : public SolidTest {
 protected:
  // The function set by answer() captures this, so it must be removed before the fixture is
  // destroyed.
  void TearDown() override {
    soSetSetOpsDialog(nullptr);
    SolidTest::TearDown();
  }
  // A box of the given size moved to the corner, selected.
  static solidrec* selectedBox(const std::string& name, double size, const Point3d& corner) {
    // The points are moved directly in the triangle list, so the measures stored with the solid
    // are recomputed afterwards. The order of the calls matters to the tests, because the solid
    // selected first becomes the first operand.
    solidrec* solid = newBox(name, size);
    soTranslateTriList(soGetSolidTriList(solid), corner);
    soUpdateSolidMeasures(solid);
    seInsertSolidIntoSelectedSolids(solid, false);
    return solid;
  }
  void answer(SetOpsValues choice) {
    // Keeps what the command proposed in seen, then replaces it with the test's choice. The
    // operand names are copied out first and put back, since assigning the whole struct would
    // overwrite them.
    soSetSetOpsDialog([this, choice](SetOpsValues& values) {
      seen = values;
      const std::string first = values.firstName, second = values.secondName;
      values = choice;
      values.firstName = first, values.secondName = second;
      return true;
    });
  }
  static std::vector<std::string> solidNames() {
    std::vector<std::string> names;
    for (solidrec* s : soGetSolids()) names.push_back(s->name);
    return names;
  }
  SetOpsValues seen;
};

TEST_F(SetOperationsCommandTest, FewerThanTwoSolidsAreRefusedBeforeTheDialog) {
  bool asked = false;
  // The assignment yields true, so the dialog would be accepted if it ever opened.
  soSetSetOpsDialog([&asked](SetOpsValues&) { return asked = true; });
  selectedBox("one", 1, {0, 0, 0});
  soSetOperationsCommand();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must select at least two solids first.");
  EXPECT_FALSE(asked);
}

TEST_F(SetOperationsCommandTest, TwoSolidsGiveOneNamedResultAndDeleteTheTickedInputs) {
  // Two unit boxes overlap by 0.5, so the union is 1 + 1 - 0.5 = 1.5 and B - A is 0.5. With
  // switched set, B becomes operand 1, which is why deleteFirst removes B and leaves A, although
  // the dialog was still offered A as the first name.
  struct Case {
    const char* name;
    bool switched;
    int operation;
    double volume;  // 0: no solid made
    std::vector<std::string> left;
  } cases[] = {
      // A at the origin, B overlapping it by half: the switched difference is B - A.
      {"union", false, SG_UNION, 1.5, {"B", "joined"}},
      {"switched difference", true, SG_DIFFERENCE, 0.5, {"A", "joined"}},
      {"empty intersection", false, SG_INTERSECTION, 0, {"B"}},
  };
  for (const Case& c : cases) {
    soDeleteAllSolids();
    selectedBox("A", 1, {0, 0, 0});
    selectedBox("B", 1, {0.5, 0, 0});
    // Moves B clear of A, to x from 5.5 to 6.5. The intersection is then empty and no solid is
    // made, yet the ticked operand A is still deleted.
    if (c.operation == SG_INTERSECTION) soTranslateTriList(soGetSolidTriList(soGetSolids()[1]), {5, 0, 0});
    SetOpsValues choice;
    choice.operation = c.operation, choice.switched = c.switched, choice.name = "joined", choice.deleteFirst = true;
    answer(choice);
    soSetOperationsCommand();
    EXPECT_EQ(seen.firstName, "A") << c.name;
    EXPECT_EQ(seen.secondName, "B") << c.name;
    EXPECT_EQ(solidNames(), c.left) << c.name << ": operand 1 deleted";
    EXPECT_TRUE(seSelectedSolids().empty()) << c.name;
    if (c.volume > 0) {
      EXPECT_NEAR(soGetSolidVolume(soGetSolids().back()), c.volume, 1e-9) << c.name;
    }
  }
}

// Switched, the first solid is subtracted from each of the others, and as second operand it is
// deleted. The base reaches 2 on every axis: top runs from 1.5 to 2.5 in z and side from 1.5 to
// 2.5 in x, so half of each unit box remains.
TEST_F(SetOperationsCommandTest, ManySolidsSwitchedGiveOneResultEachNamedAfterIt) {
  selectedBox("base", 2, {0, 0, 0});
  selectedBox("top", 1, {1, 1, 1.5});
  selectedBox("side", 1, {1.5, 0.5, 0.5});
  SetOpsValues choice;
  choice.switched = true, choice.operation = SG_DIFFERENCE, choice.name = "New Solid", choice.deleteSecond = true;
  answer(choice);
  soSetOperationsCommand();
  EXPECT_EQ(solidNames(), (std::vector<std::string>{"top", "side", "top.New Solid", "side.New Solid"}));
  EXPECT_NEAR(soGetSolidVolume(soGetSolids()[2]), 0.5, 1e-9);
  EXPECT_NEAR(soGetSolidVolume(soGetSolids()[3]), 0.5, 1e-9);
  EXPECT_TRUE(seSelectedSolids().empty());
}

// Without switching, the operations run on from one result to the next. The boxes cover x from 0
// to 1, 0.5 to 1.5 and 1 to 2, so together they fill 0 to 2 with a volume of 2. With both inputs
// ticked only the final solid is left, and no intermediate result remains.
TEST_F(SetOperationsCommandTest, ManySolidsInAChainGiveOneResult) {
  selectedBox("a", 1, {0, 0, 0});
  selectedBox("b", 1, {0.5, 0, 0});
  selectedBox("c", 1, {1, 0, 0});
  SetOpsValues choice;
  choice.name = "all", choice.deleteFirst = true, choice.deleteSecond = true;
  answer(choice);
  soSetOperationsCommand();
  ASSERT_EQ(solidNames(), std::vector<std::string>{"all"});
  EXPECT_NEAR(soGetSolidVolume(soGetFirstSolid()), 2.0, 1e-9);
}

// The TIN module keeps its own state besides the solids, so it is reset both before and after a
// test.
class FillBetweenTinsTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    tnResetTinModule();
  }
  void TearDown() override {
    spSetFillBetweenTinDialog(nullptr);
    tnResetTinModule();
    SolidTest::TearDown();
  }
  // Corner numbers start at 1 here. The two triangles share the diagonal from corner 1 to corner
  // 3.
  static tinrec* squareTin(const std::string& name, double z, double size = 10) {
    return makeSmallTin(name, {{0, 0, z}, {size, 0, z}, {size, size, z}, {0, size, z}}, {{1, 2, 3}, {1, 3, 4}});
  }
};

// Four points above and four below give 8, and two triangles on each cap plus two for each of the
// four walls give 12. Reversing turns the faces inward, so the volume changes from 1000 to -1000
// while the body stays closed.
TEST_F(FillBetweenTinsTest, AFlatSquareExtrudesToAClosedBody) {
  for (bool reverse : {false, true}) {
    solidrec* solid = spiExtrudeTin(*squareTin("square", 0), -10, reverse);
    ASSERT_NE(solid, nullptr);
    trilistrec* list = soGetSolidTriList(solid);
    EXPECT_EQ(list->numPoints, 8);
    EXPECT_EQ(list->numTriangles, 12);
    EXPECT_TRUE(sgiOpenEdges(*list).empty());
    EXPECT_NEAR(soTriListVolume(list), reverse ? -1000 : 1000, 1e-9);
  }
}

TEST_F(FillBetweenTinsTest, TwoTinsAreFilledBetween) {
  tinrec* upper = squareTin("upper", 10);
  tinrec* lower = squareTin("lower", 0);
  seInsertTinIntoSelectedTins(upper, false, false);
  seInsertTinIntoSelectedTins(lower, false, false);
  // The upper TIN is given first, both here and in the selection, so the ascending order comes
  // from the elevations.
  EXPECT_EQ(spiSortTinsByElevation({upper, lower}), (std::vector<tinrec*>{lower, upper}));
  spSetFillBetweenTinDialog([](std::string& name) {
    name = "fill";
    return true;
  });
  spFillBetweenTinsCommand();
  ASSERT_EQ(soGetSolidCount(), 1);
  solidrec* fill = soGetFirstSolid();
  EXPECT_EQ(fill->name, "fill");
  EXPECT_NEAR(soTriListVolume(soGetSolidTriList(fill)), 1000, 1e-9) << "outward-facing";
  EXPECT_TRUE(sgiOpenEdges(*soGetSolidTriList(fill)).empty());
  // A successful fill hides its input TINs.
  EXPECT_FALSE(upper->flags & TIN_VISIBLE);
}

TEST_F(FillBetweenTinsTest, NothingFilledShowsTheTinsAgain) {
  // The same square twice: the space between them is empty.
  tinrec* first = squareTin("first", 5);
  tinrec* second = squareTin("second", 5);
  seInsertTinIntoSelectedTins(first, false, false);
  seInsertTinIntoSelectedTins(second, false, false);
  spSetFillBetweenTinDialog([](std::string&) { return true; });
  // The dialog is accepted, so the command gets as far as the fill itself before it finds no
  // volume. Both TINs must then be visible, or the user would be left with neither the inputs nor
  // a solid.
  spFillBetweenTinsCommand();
  EXPECT_EQ(soGetSolidCount(), 0);
  EXPECT_TRUE(first->flags & TIN_VISIBLE);
  EXPECT_TRUE(second->flags & TIN_VISIBLE);
}

}  // namespace
