/*
 * Checks how scatter sets are created, named, coloured, activated, reversed and deleted in the 2D
 * and 3D lists, and how they count in centres, extents and the explorer's current object. New sets
 * enter at the head of their list and become active, so the expected orders run from newest to
 * oldest. The two lists keep separate names and active sets but share one symbol cycle. Current
 * tool, display options and data extents are shared state too, which the tests that change them
 * put back at their end.
 */
#include <set>
#include <string>
#include <vector>

#include "ScatterFixture.h"
#include "base/text/UniqueName.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterModule.h"

namespace {

using ScatterSetTest = ScatterTest;

TEST_F(ScatterSetTest, NewSetsTakeTheNextNameAndTheSymbolCycleSharedByBothLists) {
  scatterlisttype& list2D = scGet2DScatterList();
  std::vector<int> symbols;
  // The symbol is given out at creation, so the three sets show the start of the cycle: 4, 5, 3.
  for (int i = 0; i < 3; ++i) symbols.push_back(scNewScatteredDataSet(list2D, SCATTER_KIND_2D)->symbolAtt.id);
  EXPECT_EQ(symbols, (std::vector<int>{4, 5, 3}));
  EXPECT_EQ(list2D.head->name, "set (3)");
  EXPECT_EQ(list2D.head->next->name, "set (2)");
  EXPECT_EQ(list2D.head->next->next->name, "set (1)");
  EXPECT_EQ(list2D.active, list2D.head);
  EXPECT_EQ(list2D.count, 3);
  for (int i = 0; i < 7; ++i) scNewScatteredDataSet(scGet3DScatterList(), SCATTER_KIND_3D);
  // Three 2D and seven 3D sets came before it. It gets symbol 4 like the first set, because the 3D
  // sets moved the same cycle on; counted per list it would be only the fourth.
  scatterrec* eleventh = scNewScatteredDataSet(list2D, SCATTER_KIND_2D);
  EXPECT_EQ(eleventh->symbolAtt.id, 4);
  EXPECT_EQ(eleventh->symbolAtt.size, 6);
  EXPECT_TRUE(eleventh->symbolAtt.IsOn());
  EXPECT_EQ(eleventh->visible, 1);
  EXPECT_EQ(scGet3DScatterList().head->name, "set (7)");  // names are unique per list
}

TEST_F(ScatterSetTest, TheSetColourStandsOutAgainstTheBackground) {
  struct Case {
    drColor background;
    drColor expected;
    // The counter comes back one past the colour taken: with white, 0 to 4 are passed over, 5 is
    // taken and 6 returned.
    int counterAfter;
  } cases[] = {
      {{255, 255, 255, 0}, {153, 102, 0, 0}, 6},  // colours 0..4 are white or as bright as white
      {{0, 0, 0, 0}, {255, 255, 102, 0}, 3},
  };
  for (const Case& c : cases) {
    int counter = 0;
    const drColor color = scPickSetColor(c.background, counter);
    EXPECT_EQ(drColorToRGB(color), drColorToRGB(c.expected));
    EXPECT_EQ(counter, c.counterAfter);
  }
}

TEST_F(ScatterSetTest, TakenNamesAreMadeUniqueByTheBracketRule) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* a = scNewScatteredDataSet(list, SCATTER_KIND_2D);
  // Renaming a frees "set (1)", which the next new set then takes.
  scSetScatterSetName(a, "set (1)x");
  scatterrec* b = scNewScatteredDataSet(list, SCATTER_KIND_2D);
  EXPECT_EQ(b->name, "set (1)");
  scSetScatterSetName(b, "set (x)");
  // Puts "set (1)" back in use, so the next new set has to count on to 2.
  scSetScatterSetName(a, "set (1)");
  // "set (1)" is taken: the next is "set (2)"; renaming to a taken name is allowed.
  EXPECT_EQ(scNewScatteredDataSet(list, SCATTER_KIND_2D)->name, "set (2)");
  // A rename is taken as given even though b already has this name; only the names of new sets are
  // made unique.
  scSetScatterSetName(list.head, "set (x)");
  EXPECT_EQ(list.head->name, "set (x)");
  // The slash and the quotation mark are dropped from the name.
  scSetScatterSetName(list.head, "a/b\"c");
  EXPECT_EQ(list.head->name, "abc");
}

TEST_F(ScatterSetTest, XInBracketsGetsASecondBracket) {
  std::set<std::string> names{"set (x)"};
  std::string name = "set (x)";
  // A number in the brackets would be counted up, as "set (1)" becomes "set (2)". The x is no
  // number, so a new bracket is added after it.
  utMakeUniqueName(names, name);
  EXPECT_EQ(name, "set (x) (2)");
}

TEST_F(ScatterSetTest, TheNameListMarksTheActiveSet) {
  // The start values differ from the expected ones to show that an empty list still writes all
  // three outputs, with 0 and not -1 as the active index.
  int count = -1, active = -1;
  std::vector<std::string> names{"left over"};
  scGetScatterSetNames(count, active, SCATTER_KIND_2D, names);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(active, 0);
  EXPECT_TRUE(names.empty());
  scatterlisttype& list = scGet2DScatterList();
  for (int i = 0; i < 3; ++i) scNewScatteredDataSet(list, SCATTER_KIND_2D);
  // The second set from the head, so the index is 1 and only its entry gets the "(active)" suffix.
  scSetActiveScatterSet(list, list.head->next);
  scGetScatterSetNames(count, active, SCATTER_KIND_2D, names);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(names, (std::vector<std::string>{"set (3)", "set (2) (active)", "set (1)"}));
}

TEST_F(ScatterSetTest, AClickedSetBecomesActiveInTheListOfTheCurrentSetTool) {
  scatterlisttype& list2D = scGet2DScatterList();
  scatterlisttype& list3D = scGet3DScatterList();
  for (int i = 0; i < 2; ++i) scNewScatteredDataSet(list2D, SCATTER_KIND_2D), scNewScatteredDataSet(list3D, SCATTER_KIND_3D);
  // Only the first tool works on the 2D list; the other two both lead to the 3D list.
  struct Case {
    int tool;
    scatterlisttype* list;  // the list whose active set changes
  } cases[] = {{0x8601, &list2D}, {0x8901, &list3D}, {0x8100, &list3D}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // Both lists go back to their heads in each round, so the change seen afterwards comes from
    // this round's click.
    scSetActiveScatterSet(list2D, list2D.head);
    scSetActiveScatterSet(list3D, list3D.head);
    tnSetCurrentTool(c.tool);
    scatterrec* clicked = c.list->head->next;
    scSetActiveScatterSetOfTool(clicked);
    EXPECT_EQ(c.list->active, clicked);
    // The list that the tool does not address must keep its active set.
    scatterlisttype& other = c.list == &list2D ? list3D : list2D;
    EXPECT_EQ(other.active, other.head);
  }
  // The current tool is global and would otherwise carry over into later tests.
  tnResetModuleState();
}

TEST_F(ScatterSetTest, DeletionKeepsAnActiveSetAndRefusesStrangers) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* oldest = scNewScatteredDataSet(list, SCATTER_KIND_2D);
  scatterrec* newest = scNewScatteredDataSet(list, SCATTER_KIND_2D);
  // The delete call takes the pointer by reference and sets it to null on success, so it is given
  // a variable of its own.
  scatterrec* deleted = newest;
  scDeleteScatterSet(list, deleted);
  EXPECT_EQ(deleted, nullptr);
  // The deleted set was the active one; the remaining set takes its place.
  EXPECT_EQ(list.active, oldest);
  EXPECT_EQ(list.count, 1);

  // This set lives in the 3D list. Deleting it through the 2D list is refused with a message and a
  // beep, and the pointer is left as it was.
  scatterrec* stranger = scNewScatteredDataSet(scGet3DScatterList(), SCATTER_KIND_3D);
  scatterrec* kept = stranger;
  scDeleteScatterSet(list, kept);
  EXPECT_EQ(kept, stranger);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: attempt to delete a scattered data set that does not exist");
  EXPECT_EQ(ui.beeps, 1);

  // With the last set gone there is no active set either, and asking for it gives null.
  scDeleteScatterSet(list, oldest);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.active, nullptr);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(scGetActiveScatterSet(list), nullptr);
}

// A node below a scatter set is part of the current object only while its set is the active one.
TEST_F(ScatterSetTest, NodesBelowTheActiveSetAloneBelongToTheCurrentObject) {
  scInstallScatterModule();
  struct Case {
    scatterlisttype& list;
    int setKind, nodeKind;
  };
  for (const Case& c : {Case{scGet2DScatterList(), SCATTER_KIND_2D, TI_SCAT2D},
                        Case{scGet3DScatterList(), SCATTER_KIND_3D, TI_SCAT3D}}) {
    scatterrec* first = scNewScatteredDataSet(c.list, c.setKind);
    scatterrec* second = scNewScatteredDataSet(c.list, c.setKind);
    for (scatterrec* set : {first, second})
      set->treeItem = ptInsertItem(nullptr, std::make_unique<ETreeItemKVX>(c.nodeKind), false, nullptr);
    // Each set gets a dataset node under its own node. Both are asked after each switch, since the
    // answer has to follow the active set and not stay with the node.
    ETreeItem* belowFirst = ptInsertItem(first->treeItem, std::make_unique<ETreeItemKVX>(TI_FUNC), false, nullptr);
    ETreeItem* belowSecond = ptInsertItem(second->treeItem, std::make_unique<ETreeItemKVX>(TI_FUNC), false, nullptr);
    scSetActiveScatterSet(c.list, first);
    EXPECT_TRUE(belowFirst->IsCurrentObject());
    EXPECT_FALSE(belowSecond->IsCurrentObject());
    scSetActiveScatterSet(c.list, second);
    EXPECT_FALSE(belowFirst->IsCurrentObject());
    EXPECT_TRUE(belowSecond->IsCurrentObject());
  }
}

// Framing takes the points a shown set draws: the inactive ones only while they are drawn.
TEST_F(ScatterSetTest, InactivePointsCountInTheExtentsOnlyWhileDrawn) {
  scInstallScatterModule();
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    scatterlisttype& list = kind == SCATTER_KIND_2D ? scGet2DScatterList() : scGet3DScatterList();
    scatterrec* set = scNewScatteredDataSet(list, kind);
    set->visible = 1;
    addPoints(*set, {{0, 0, 0}, {100, 0, 0}});
    // Makes the point at x 100 inactive. From here a largest x of 100 means that it was counted,
    // and 0 that it was not.
    set->points.head->next->flags &= static_cast<unsigned char>(~VERTEX_ACTIVE);
    EDispAtt& inactive = scGetDisplayOptions(kind).inactivePoint;
    struct Case {
      bool drawn;
      int options;
      double maxX;
    };
    // Undrawn, the point counts only when every object is asked for; drawn, it counts without that
    // option.
    for (const Case c : {Case{false, 0, 0}, Case{true, 0, 100}, Case{false, kExtentsEveryObject, 100}}) {
      inactive.SetOn(c.drawn ? 1 : 0);
      bool empty = true;
      ComputeDataExtents(&empty, c.options, kExtentsAllParts);
      double maxX = 0;
      GetDataExtents(nullptr, nullptr, nullptr, &maxX, nullptr, nullptr);
      EXPECT_EQ(maxX, c.maxX) << kind << " drawn " << c.drawn << " options " << c.options;
    }
    inactive.SetOn(0);
    // Removes the 2D set before the 3D round, where it could otherwise supply the 100 expected
    // from the 3D point.
    scResetScatterModule();
  }
  maResetDataExtents();
}

TEST_F(ScatterSetTest, DeletingSelectedSetsWalksTheListOnce) {
  scatterlisttype& list = scGet3DScatterList();
  for (int i = 0; i < 4; ++i) scNewScatteredDataSet(list, SCATTER_KIND_3D);
  std::vector<scatterrec*> sets = scGetScatterSets(list);  // set (4), (3), (2), (1)
  // Two neighbours at the head and the last set are chosen, so the walk has to get past deleted
  // records and reach the end. The active set (4) is among them, and "set (2)" must take over.
  sets[0]->selected = sets[1]->selected = sets[3]->selected = 1;
  scDeleteSelectedScatterSets(list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.head->name, "set (2)");
  EXPECT_EQ(list.active, list.head);
}

TEST_F(ScatterSetTest, TheCentreIsTheMiddleOfTheBoundingBox) {
  scatterrec* set = scNewScatteredDataSet(scGet3DScatterList(), SCATTER_KIND_3D);
  // Without points the centre is at 0.
  scComputeScatterSetCenter(set);
  EXPECT_EQ(set->center.x, 0.0);
  addPoints(*set, {{0, 10, -4}, {4, 0, 2}, {1, 2, 3}});
  scComputeScatterSetCenter(set);
  // The box runs over x 0 to 4, y 0 to 10 and z -4 to 3, giving 2, 5 and -0.5. The mean of the
  // points would have x 1.67.
  EXPECT_DOUBLE_EQ(set->center.x, 2.0);
  EXPECT_DOUBLE_EQ(set->center.y, 5.0);
  EXPECT_DOUBLE_EQ(set->center.z, -0.5);
}

TEST_F(ScatterSetTest, ReversingPutsTheSetsInTheOtherOrder) {
  scatterlisttype& list = scGet2DScatterList();
  for (int i = 0; i < 3; ++i) scNewScatteredDataSet(list, SCATTER_KIND_2D);
  // The list starts as (3), (2), (1), because new sets go in at the head.
  scReverseScatterList(list);
  std::vector<std::string> names;
  for (const scatterrec* s : scGetScatterSets(list)) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{"set (1)", "set (2)", "set (3)"}));
}

}  // namespace

namespace {

TEST_F(ScatterSetTest, ExtentsOfOneTwoAndNoPoints) {
  scatterrec* set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
  Point3d low{-7, -7, -7}, high{7, 7, 7};
  set->GetExtents(low, high);
  EXPECT_EQ(low.x, -7);  // no points: the caller's values stay
  EXPECT_EQ(high.z, 7);
  addPoints(*set, {{1, 2, 3}});
  // With one point both corners fall on it, and the -7 and 7 passed in are replaced, not widened.
  set->GetExtents(low, high);
  EXPECT_EQ((std::vector<double>{low.x, low.y, low.z, high.x, high.y, high.z}),
            (std::vector<double>{1, 2, 3, 1, 2, 3}));
  addPoints(*set, {{-1, 5, 0}});
  // The corners still hold the first point and are worked out afresh: x -1 to 1, y 2 to 5, z 0 to
  // 3.
  set->GetExtents(low, high);
  EXPECT_EQ((std::vector<double>{low.x, low.y, low.z, high.x, high.y, high.z}),
            (std::vector<double>{-1, 2, 0, 1, 5, 3}));
}

}  // namespace
