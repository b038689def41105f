// Borehole selections: toggles of contacts, segments and boreholes, the lists forgetting freed
// contacts, picking by the contact and segment markers, the polygon test, segment runs, and moving
// a contact, a segment or boreholes to a typed location, and what the coordinate bar says of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "core/view/ViewRecord.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoreholePicking.h"
#include "edit/selection/BoreholeSegmentRuns.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/BoreholeDragging.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/tools/TypedValues.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "platform/RecordingUserInterface.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// Fills the borehole selections by direct toggles, clicks, polygons and dragged boxes, then moves,
// describes or deletes what was selected. One kind of record, the contact, stands for three
// things: itself, the segment from it down to the next contact, and the borehole it lies on. SetUp
// fixes a front view of one pixel per unit, so elevations turn directly into pixel distances
// through screen(). The selections, view and lock are shared state, so SetUp puts them in a known
// state, and TearDown clears the selections before it deletes the boreholes they refer to.
class BoreholeSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seInstallBoreholeSelections();
    maResetViewRecord();
    drResetDrawState();
    bhExchangeDisplayOptions(2);
    bhGetDisplayOptions().width = 2.0;
    // Front view, one pixel per unit.
    maSetViewAngles(0, 0);
    // The vertical scale is negative, so pixel y grows downward: a contact at elevation 30 has a y
    // ten pixels smaller than one at 20.
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    // One test leaves the boreholes locked, which would make the moves in a later test fail.
    bhSetLockAllBoreholes(false);
  }
  void TearDown() override {
    seClearBoreholeSelections(true);
    bhDeleteAllBoreholes();
  }
  // A vertical borehole at x with contacts at the given elevations and soil IDs.
  boreholerec* hole(double x, std::initializer_list<std::pair<double, int>> contacts) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, &names, false);
    // Contacts are listed from the top down, and the end points are set once they are all in. For
    // {30, 20, 0} the top then lies at 30 and the bottom at 0.
    for (auto [z, id] : contacts) bhAddContact(b, x, 0, z, id, id, 0);
    bhSetEndPoints(b);
    return b;
  }
  // Rows count from 1 at the top, so with contacts at 30, 20 and 0, row 2 is the one at 20.
  static contactrec* at(boreholerec* b, int row) { return bhGetContactAtRow(b, row); }
  // Gives the pixel of a contact under the current view, so the tests never write down absolute
  // positions for clicks on a contact.
  static IntPoint2d screen(const contactrec* c) { return seiScreenPoint({c->x, c->y, c->z}); }

  std::set<std::string> names;
  // Records the messages shown and answers questions from the queue, so a test can count the
  // questions and choose the reply.
  RecordingUserInterface ui;
};

TEST_F(BoreholeSelectionTest, TogglesFollowTheirFlagsAndBoreholesAreOneMemberEach) {
  boreholerec* b = hole(0, {{10, 1}, {5, 2}, {0, 2}});
  contactrec* top = at(b, 1);
  EXPECT_TRUE(seInsertInterfaceIntoSelectedInterfaces(top, false));
  EXPECT_TRUE(top->flags & CONTACT_SELECTED);
  EXPECT_FALSE(seInsertInterfaceIntoSelectedInterfaces(top, false)) << "an add-only toggle never unselects";
  EXPECT_EQ(seCountSelectedInterfaces(), 1);
  EXPECT_TRUE(seInsertInterfaceIntoSelectedInterfaces(top, true));
  EXPECT_EQ(seCountSelectedInterfaces(), 0);

  // Selected through one contact, unselected through another of the same borehole.
  ASSERT_TRUE(seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), top, false));
  EXPECT_TRUE(b->flags & BH_SELECTED);
  // The list holds contacts, not boreholes. The match must therefore go by the borehole of the
  // contact: comparing contacts would miss row 1 and add a second entry for the same borehole.
  EXPECT_TRUE(seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(b, 3), true));
  EXPECT_FALSE(b->flags & BH_SELECTED);
  EXPECT_TRUE(seSelectedBoreholes().empty());
}

TEST_F(BoreholeSelectionTest, FreedContactsLeaveTheListsAndABoreholeStaysSelectedThroughAnother) {
  boreholerec* b = hole(0, {{10, 1}, {5, 2}, {0, 2}});
  boreholerec* other = hole(20, {{10, 1}, {0, 1}});
  // The two contacts of b have different roles: row 2 is selected as a contact, while row 1 is
  // selected as a segment and also holds b in the borehole list.
  seInsertInterfaceIntoSelectedInterfaces(at(b, 2), false);
  seInsertBhRegionIntoSelectedRegions(at(b, 1), false);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(b, 1), false);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(other, 1), false);

  bhDeleteContact(at(b, 2));
  EXPECT_EQ(seCountSelectedInterfaces(), 0);
  // Row 1 is now the contact at 10. Its deletion ends the selected segment, but the contact at 0
  // is left, becomes row 1 and has to take over as the entry for b.
  bhDeleteContact(at(b, 1));
  EXPECT_TRUE(seSelectedBhRegions().empty());
  ASSERT_EQ(seSelectedBoreholeRecords().size(), 2u);
  // The list has its newest entry first, so other is at index 0 and b, selected before it, at
  // index 1.
  EXPECT_EQ(seSelectedBoreholes()[1], at(b, 1)) << "the borehole is now held by its remaining contact";

  // Deleting a whole borehole drops its entry; the sanitizers catch any dangling one.
  bhDeleteBorehole(other, bhGetBoreholeList(), nullptr);
  ASSERT_EQ(seSelectedBoreholeRecords().size(), 1u);
  EXPECT_EQ(seSelectedBoreholeRecords()[0], b);
}

TEST_F(BoreholeSelectionTest, AClickFindsTheNearestContactOnlyNearItsMarker) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  const IntPoint2d p = screen(at(b, 2)), top = screen(at(b, 1));
  // Nearer to the middle contact than to the top one.
  EXPECT_EQ(seFindClosestInterface(p.x, p.y - 4, bhGetBoreholeList()), at(b, 2));
  // The marker is two pixels wide and flat in the front view; the catch area reaches 10 pixels around.
  EXPECT_EQ(seFindClosestInterface(p.x + 11, p.y, bhGetBoreholeList()), at(b, 2));
  // Half the marker's width of 2 plus the 10 pixels around it gives 11: a click 11 pixels aside
  // still hits, and one 12 pixels aside misses.
  EXPECT_EQ(seFindClosestInterface(p.x + 12, p.y, bhGetBoreholeList()), nullptr);
  // The marker adds nothing vertically, so here the limit is 10 pixels and the eleventh misses.
  EXPECT_EQ(seFindClosestInterface(top.x, top.y - 10, bhGetBoreholeList()), at(b, 1));
  EXPECT_EQ(seFindClosestInterface(top.x, top.y - 11, bhGetBoreholeList()), nullptr);
  b->visible = false;
  EXPECT_EQ(seFindClosestInterface(p.x, p.y, bhGetBoreholeList()), nullptr) << "hidden boreholes are passed over";
}

TEST_F(BoreholeSelectionTest, SegmentsAndBoreholesArePickedInTheirBands) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  const IntPoint2d top = screen(at(b, 1)), middle = screen(at(b, 2));
  // The point halfway between the contacts at 30 and 20 lies on the upper segment, which is
  // reported as its upper contact.
  EXPECT_EQ(seFindBhRegionAtPoint(top.x, (top.y + middle.y) / 2, bhGetBoreholeList()), at(b, 1));
  // At the same height but 10 pixels aside the segment is missed, although that distance would
  // still catch a contact.
  EXPECT_EQ(seFindBhRegionAtPoint(top.x + 10, (top.y + middle.y) / 2, bhGetBoreholeList()), nullptr);
  // Five pixels below the middle contact is elevation 15, on the lower segment and away from any
  // contact.
  EXPECT_EQ(seFindBoreholeAtPoint(top.x, middle.y + 5, bhGetBoreholeList(), false), b);
  b->visible = false;
  // The last argument decides whether a hidden borehole can be found; the point is the same in
  // both calls.
  EXPECT_EQ(seFindBoreholeAtPoint(top.x, middle.y + 5, bhGetBoreholeList(), false), nullptr);
  EXPECT_EQ(seFindBoreholeAtPoint(top.x, middle.y + 5, bhGetBoreholeList(), true), b) << "all: hidden ones too";
}

TEST_F(BoreholeSelectionTest, APolygonMustHoldBothEndsStrictly) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  hole(50, {{5, 1}});  // one contact: no segment, never a borehole of a box
  const IntPoint2d top = screen(at(b, 1)), bottom = screen(at(b, 3));
  // Around the upper half only: the borehole is not taken, the upper segment and its contacts are.
  const IntPoint2d upper[] = {
      {top.x - 5, top.y - 5}, {top.x + 5, top.y - 5}, {top.x + 5, bottom.y - 5}, {top.x - 5, bottom.y - 5}};
  // The polygon spans the elevations from 35 down to 5. The contacts at 30 and 20 are inside and
  // the one at 0 is not, so the borehole and its lower segment each lack an end.
  seSelectBoreholesInPoly(nullptr, upper, 4);
  EXPECT_TRUE(seSelectedBoreholes().empty());
  seSelectBhRegionsInPoly(nullptr, upper, 4);
  ASSERT_EQ(seSelectedBhRegions().size(), 1u);
  EXPECT_EQ(seSelectedBhRegions()[0], at(b, 1));
  // This square holds both boreholes completely, so the one at x 50 can be left out only because
  // it has a single contact.
  const IntPoint2d all[] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
  seSelectBoreholesInPoly(nullptr, all, 4);
  ASSERT_EQ(seSelectedBoreholeRecords().size(), 1u);
  EXPECT_EQ(seSelectedBoreholeRecords()[0], b);
}

TEST_F(BoreholeSelectionTest, AutoSelectTakesTheSameRunOfTheMaterialOnEveryOtherBorehole) {
  // Material 1 twice on the first hole; the second run is picked.
  boreholerec* first = hole(0, {{40, 1}, {30, 2}, {20, 1}, {10, 1}, {0, 3}});
  boreholerec* second = hole(10, {{40, 1}, {35, 2}, {25, 1}, {0, 3}});
  boreholerec* third = hole(20, {{40, 1}, {0, 3}});
  // Rows 3 and 4 are both material 1 and form one run, the second of that material on this
  // borehole. On the next borehole the second run is row 3, and the third borehole has just one
  // run.
  seInsertBhRegionIntoSelectedRegions(at(first, 4), false);
  EXPECT_TRUE(seAutoSelectBhRegions(true)) << "quiet: the borehole without a second run is passed over";
  EXPECT_TRUE(at(second, 3)->flags & CONTACT_SELECTED);
  EXPECT_FALSE(at(second, 1)->flags & CONTACT_SELECTED);
  EXPECT_FALSE(at(third, 1)->flags & CONTACT_SELECTED);
  // The first borehole has its picked segment and the second the one found for it; the third adds
  // no group.
  EXPECT_EQ(seCountBhRegionGroups(), 2);

  // The same search, not quiet, treats the third borehole's lack of a second run as a failure and
  // reports it.
  EXPECT_FALSE(seAutoSelectBhRegions(false));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There must be a similar borehole region on every borehole in order to mesh.");
}

TEST_F(BoreholeSelectionTest, TypedLocationsMoveWithinTheContactOrder) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  boreholerec* other = hole(10, {{50, 1}, {40, 1}});
  seInsertInterfaceIntoSelectedInterfaces(at(b, 1), false);
  const Point3d up{1, 2, 35};
  // The modified flags are cleared before the move, because building the boreholes may have set
  // them and the check should see this call alone.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(ewDragBoreholeInterface(0, &up), 0);
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "a moved contact is saved";
  EXPECT_DOUBLE_EQ(b->top.z, 35) << "the top contact carries the borehole's top";
  EXPECT_DOUBLE_EQ(b->top.x, 1);

  seClearSelectedInterfaces(true);
  seInsertInterfaceIntoSelectedInterfaces(at(b, 2), false);
  // The top contact was just moved to 35, so 36 is barely past the limit for the contact below it.
  const Point3d above{0, 0, 36};
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_NE(ewDragBoreholeInterface(0, &above), 0) << "above the contact above";
  EXPECT_FALSE(testProjectModifiedFlags(PM_DATA)) << "a refused move changes nothing";
  EXPECT_DOUBLE_EQ(at(b, 2)->z, 20);

  // The contact tool's selection does not make the segment below it selected.
  EXPECT_FALSE(seIsBhRegionSelected(at(b, 2)));
  ASSERT_TRUE(seInsertBhRegionIntoSelectedRegions(at(b, 2), false));
  // The selected segment runs from 20 to 0. A typed top of 25 shifts both its ends by 5, so the
  // lower contact ends at 5.
  const Point3d segmentTop{0, 0, 25};
  EXPECT_EQ(ewDragBoreholeRegion(0, 0, 0, &segmentTop), 0);
  EXPECT_DOUBLE_EQ(at(b, 2)->z, 25);
  EXPECT_DOUBLE_EQ(at(b, 3)->z, 5);

  // Both tops end at a typed z.
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(b, 1), false);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(other, 1), false);
  // The typed z is a target for the tops, not a shared shift: b rises by 65 from 35, and other by
  // 50 from 50, which takes its bottom from 40 to 90.
  const Point3d level{0, 0, 100};
  EXPECT_FALSE(ewDragBoreholes(0, 0, 0, &level));
  EXPECT_DOUBLE_EQ(b->top.z, 100);
  EXPECT_DOUBLE_EQ(other->top.z, 100);
  EXPECT_DOUBLE_EQ(other->bottom.z, 90);

  bhSetLockAllBoreholes(true);
  // A true result means that the boreholes were not moved, the opposite of the successful call
  // above.
  EXPECT_TRUE(ewDragBoreholes(0, 0, 0, &level));
  EXPECT_EQ(ui.messages.back().text, "Boreholes are locked.  Unlock boreholes to drag.");
}

TEST_F(BoreholeSelectionTest, TheBarNamesTheSelectedBoreholesAndMovesOneToATypedZ) {
  std::vector<boreholerec*> holes;
  // The boreholes are named a to l, in steps of 10 in x, so the expected texts and positions
  // follow from the index.
  for (int k = 0; k < 12; ++k) {
    holes.push_back(hole(10.0 * k, {{30, 1}, {0, 2}}));
    holes.back()->SetName(std::string(1, static_cast<char>('a' + k)), false);
  }
  struct Case {
    int selected;
    std::string text;
    unsigned fields;
  } cases[] = {{1, "Name: a", kFieldEdit}, {3, "Number selected: 3; Names: c,b,a ", kFieldOff},  // newest first
               {12, "Number selected: 12", kFieldOff}};
  // The first boreholes are selected in order of their index, so with three selected c is the
  // newest and is named first. With twelve the bar gives the number without names.
  for (const Case& c : cases) {
    seClearBoreholeSelections(true);
    for (int k = 0; k < c.selected; ++k)
      seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(holes[static_cast<std::size_t>(k)], 1), false);
    XYZFInfo info;
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.kind, kToolSelectBoreholes);
    EXPECT_EQ(info.text, c.text);
    // The z field can be edited with one borehole selected, but is off with several.
    EXPECT_EQ(info.zFlags, c.fields) << c.selected;
  }
  seClearBoreholeSelections(true);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(holes[1], 1), false);
  XYZFInfo info;
  GetSelectionInfo(info);
  EXPECT_DOUBLE_EQ(info.x, 10);
  EXPECT_DOUBLE_EQ(info.z, 30) << "the fields hold the top";
  const double z = 45;
  // Null pointers stand for the fields that were not typed. The z of 45 lifts the top by 15 from
  // 30, and the bottom follows from 0 to 15.
  EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectBoreholes, nullptr, nullptr, &z), 0);
  EXPECT_DOUBLE_EQ(holes[1]->top.z, 45);
  EXPECT_DOUBLE_EQ(holes[1]->bottom.z, 15) << "the whole borehole moves";

  // With nothing selected nothing moves, and the typed text is accepted as it is for every other kind.
  seClearBoreholeSelections(true);
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectBoreholes, nullptr, nullptr, &z), 0);
  // An empty selection still returns 0 and marks the data as modified, as the cleared flags show.
  // The unchanged elevation is what tells that nothing moved.
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  EXPECT_DOUBLE_EQ(holes[0]->top.z, 30);
}

// Sections attached to boreholes: a No ends a drag before anything moves, one Yes covers every
// selected borehole, and every moved borehole (not only the anchor) has its sections marked.
TEST_F(BoreholeSelectionTest, AttachedSectionsAreAskedForAndEveryMovedBoreholeIsMarked) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  boreholerec* other = hole(10, {{50, 1}, {40, 1}});
  std::vector<const boreholerec*> marked;
  // The first function claims attached sections for any borehole, so the question comes up; the
  // second notes which boreholes were marked.
  bhSetAttachedXSectsSource({[](const boreholerec&) { return true; },
                             [&marked](const boreholerec& h) { marked.push_back(&h); }});
  seInsertInterfaceIntoSelectedInterfaces(at(b, 2), false);
  const Point3d contactZ{0, 0, 25};
  // The answer has to be queued before the call, because the question is asked and answered inside
  // it.
  ui.queueAnswer(IDNO);
  EXPECT_NE(ewDragBoreholeInterface(0, &contactZ), 0);
  EXPECT_DOUBLE_EQ(at(b, 2)->z, 20) << "a No moves nothing";
  EXPECT_EQ(ui.messages.back().text,
            "Continuing dragging the borehole interface will delete all attached cross sections. Continue?");

  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(b, 1), false);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(other, 1), false);
  const Point3d level{0, 0, 100};
  ui.queueAnswer(IDNO);
  EXPECT_TRUE(ewDragBoreholes(0, 0, 0, &level));
  EXPECT_DOUBLE_EQ(b->top.z, 30);
  // Covers both refused drags: neither the contact nor the boreholes had their sections marked.
  EXPECT_TRUE(marked.empty());

  // Earlier questions are still in the record, so the number asked by this drag is taken as a
  // difference.
  const std::size_t asked = ui.messages.size();
  ui.queueAnswer(IDYES);
  EXPECT_FALSE(ewDragBoreholes(0, 0, 0, &level));
  EXPECT_EQ(ui.messages.size(), asked + 1) << "one Yes covers both boreholes";
  EXPECT_DOUBLE_EQ(b->top.z, 100);
  // Compared as sets, so neither the order of the marks nor a borehole marked twice matters.
  EXPECT_EQ(std::set<const boreholerec*>(marked.begin(), marked.end()), (std::set<const boreholerec*>{b, other}));

  // In plan view the boreholes move without the question.
  maGetView().mode = kViewPlan;
  // No answer is queued for this drag, and the message count must stay as it is.
  const std::size_t beforePlan = ui.messages.size();
  const Point3d higher{0, 0, 120};
  EXPECT_FALSE(ewDragBoreholes(0, 0, 0, &higher));
  EXPECT_EQ(ui.messages.size(), beforePlan);
  EXPECT_DOUBLE_EQ(b->top.z, 120);
  // The source refers to the local vector marked, so it is taken out before the test returns and
  // TearDown deletes the boreholes.
  bhSetAttachedXSectsSource({});
}

// Deleting boreholes, contacts or regions of boreholes with sections: one question for the whole
// selection (its title per kind), the sections of every borehole deleted after OK, and nothing
// deleted or marked modified after Cancel.
TEST_F(BoreholeSelectionTest, DeletingBoreholesContactsOrRegionsDeletesTheSectionsOfTheirBoreholesFirst) {
  struct Case {
    int tool;
    bool ok;
    std::string question;
    int boreholesLeft;
    int contactsLeft;  // on each borehole left
    // Counts the calls that deleted sections, with or without a question. With OK that is one for
    // each of the two boreholes, and with Cancel none.
    std::size_t sectionDeletions;
  } cases[] = {
      {kToolSelectSegments, true, "Deleting a borehole region", 2, 3, 2},
      {kToolSelectSegments, false, "Deleting a borehole region", 2, 4, 0},
      {kToolSelectContacts, true, "Deleting a contact", 2, 3, 2},
      {kToolSelectContacts, false, "Deleting a contact", 2, 4, 0},
      {kToolSelectBoreholes, true, "Deleting a borehole", 0, 4, 2},
      {kToolSelectBoreholes, false, "Deleting a borehole", 2, 4, 0},
  };
  for (const Case& c : cases) {
    // The row before may have removed contacts or boreholes, so a row starts again from two
    // boreholes of four contacts.
    bhDeleteAllBoreholes();
    for (double x : {0.0, 10.0}) hole(x, {{30, 1}, {20, 2}, {10, 3}, {0, 3}});
    std::vector<const boreholerec*> deleted;
    std::vector<std::string> prefixes;
    bhAttachedXSectsSource source;
    source.hasAttached = [](const boreholerec&) { return true; };
    // Stands in for the deletion of sections: a call that is not quiet counts as a question and
    // fails on Cancel, while a quiet one deletes without asking. The prefixes thus show how often
    // the user was asked.
    source.deleteAttached = [&](const boreholerec& h, const std::string& prefix, bool quiet) {
      if (!quiet) prefixes.push_back(prefix);
      if (!quiet && !c.ok) return 0;
      deleted.push_back(&h);
      return 1;
    };
    bhSetAttachedXSectsSource(source);
    // gnDeleteSelection takes no argument, so the current tool is set to the kind of record that
    // the row selects and deletes.
    tnSetCurrentTool(c.tool);
    // Row 2 is selected on both boreholes. Removing that contact, or the segment starting at it,
    // takes one contact from four and leaves three.
    for (boreholerec* h = bhGetBoreholeList(); h; h = h->next) {
      if (c.tool == kToolSelectSegments)
        seInsertBhRegionIntoSelectedRegions(at(h, 2), false);
      else if (c.tool == kToolSelectContacts)
        seInsertInterfaceIntoSelectedInterfaces(at(h, 2), false);
      else
        seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), at(h, 2), false);
    }
    setProjectModifiedFlags(PM_ALL, 0);
    gnDeleteSelection();
    SCOPED_TRACE(c.question + (c.ok ? ", OK" : ", Cancel"));
    EXPECT_EQ(testProjectModifiedFlags(PM_ALL) != 0, c.ok) << "a Cancel changes nothing";
    EXPECT_EQ(prefixes, std::vector<std::string>{c.question}) << "asked once for the whole selection";
    EXPECT_EQ(deleted.size(), c.sectionDeletions);
    int boreholes = 0;
    for (const boreholerec* h = bhGetBoreholeList(); h; h = h->next, ++boreholes)
      EXPECT_EQ(bhCountBoreholeContacts(h), c.contactsLeft);
    EXPECT_EQ(boreholes, c.boreholesLeft);
    // This holds after Cancel too: the records stay, but they are no longer selected.
    EXPECT_TRUE(seSelectedBhRegions().empty() && seSelectedInterfaces().empty() && seSelectedBoreholes().empty());
  }
  bhSetAttachedXSectsSource({});
}

}  // namespace

// "Select Boreholes": a box dragged from empty space takes the shown boreholes; with Control it takes
// the hidden ones too.
TEST_F(BoreholeSelectionTest, ABoxOfTheBoreholeToolTakesHiddenBoreholesOnlyWithControl) {
  boreholerec* shown = hole(0, {{10, 1}, {0, 1}});
  boreholerec* hidden = hole(20, {{10, 1}, {0, 1}});
  hidden->visible = false;
  const IntPoint2d a = screen(at(shown, 1)), b = screen(at(hidden, 2));
  // The press lies 30 pixels outside both boreholes, beyond the reach of a pick, so the drag
  // starts in empty space. With the far corner 30 pixels out as well, the box measures 80 by 70
  // pixels.
  const IntPoint2d press{std::min(a.x, b.x) - 30, std::min(a.y, b.y) - 30};
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  // The script has three events: the cursor leaves the click area with the button down, reaches
  // the far corner, and the button is released there.
  drTrackInput leave, end, up;
  leave.x = press.x + 10, leave.y = press.y + 10, leave.buttons = kTrackLeftButton;
  end.x = std::max(a.x, b.x) + 30, end.y = std::max(a.y, b.y) + 30, end.buttons = kTrackLeftButton;
  up.kind = kTrackLeftUp, up.x = end.x, up.y = end.y;
  // The factory builds a fresh drag whenever it is called, so the same script serves both rows of
  // the table.
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{leave, end, up}); });
  tnSetCurrentTool(kToolSelectBoreholes);
  const struct {
    bool control;
    std::set<boreholerec*> selected;
  } cases[] = {{false, {shown}}, {true, {shown, hidden}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    // Without this the boreholes of the first row would still be selected in the second.
    seClearSelectedBoreholes(true);
    MouseToolEvent event;
    event.button = 1;
    event.control = c.control ? 1 : 0;
    edDispatchToolEvent(event, 0, press.x, press.y);
    inReleaseDragWindow();
    const std::vector<boreholerec*> records = seSelectedBoreholeRecords();
    EXPECT_EQ(std::set<boreholerec*>(records.begin(), records.end()), c.selected);
  }
  tnSetCurrentTool(0);
  // The factory refers to the local events and the registered window is a local too, so both are
  // withdrawn before the test ends.
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(BoreholeSelectionTest, BoxesTakeContactsSegmentsAndBoreholesOnlyWithBothEndsInside) {
  boreholerec* b = hole(0, {{30, 1}, {20, 2}, {0, 2}});
  boreholerec* single = hole(50, {{5, 1}});
  const IntPoint2d top = screen(at(b, 1)), middle = screen(at(b, 2)), bottom = screen(at(b, 3));
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  // Dragged from the box's first corner to its second, then released there.
  const auto box = [](IntPoint2d from, IntPoint2d to) {
    drTrackInput leave, end, up;
    // The first step goes 5 pixels toward the second corner on both axes, with its sign taken from
    // the direction, so a box can be dragged any way.
    leave.x = from.x + (to.x > from.x ? 5 : -5), leave.y = from.y + (to.y > from.y ? 5 : -5);
    leave.buttons = end.buttons = kTrackLeftButton;
    end.x = up.x = to.x, end.y = up.y = to.y;
    up.kind = kTrackLeftUp;
    // The events are captured by value, because they are locals of this lambda and the factory
    // runs after it has returned.
    drSetTrackWindowFactory([=](drDrawingRecord*) {
      // The window has seen the cursor leave the click area with the button down, as a tool's drag has.
      auto drag = std::make_unique<ScriptedDrag>(std::deque{leave, end, up});
      drTrackInput first;
      // Reading one event here uses up the step out of the click area, so the selection code goes
      // on with the far corner.
      drag->next(first);
      return drag;
    });
  };
  // The lower edge lies halfway between the contacts at 20 and 0, at elevation 10. The upper two
  // contacts are inside and the lowest is not.
  const IntPoint2d upperFrom{top.x - 5, top.y - 5}, upperTo{top.x + 5, (middle.y + bottom.y) / 2};
  const IntPoint2d allFrom{-100, -100}, allTo{100, 100};
  const struct {
    const char* what;
    IntPoint2d from, to;
    // Segments are given by their upper contact. The lowest contact of b and the lone contact at x
    // 50 start none, so they appear among the contacts but not here.
    std::set<contactrec*> contacts, segments;
    std::set<boreholerec*> boreholes;
  } cases[] = {
      {"the upper part of a borehole", upperFrom, upperTo, {at(b, 1), at(b, 2)}, {at(b, 1)}, {}},
      {"everything", allFrom, allTo, {at(b, 1), at(b, 2), at(b, 3), at(single, 1)}, {at(b, 1), at(b, 2)}, {b}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seClearBoreholeSelections(true);
    box(c.from, c.to);
    // A false result means that a box was dragged and handled, so the caller has nothing left to
    // pick.
    EXPECT_FALSE(seDragSelectInterfaces(c.from.x, c.from.y));
    box(c.from, c.to);
    EXPECT_FALSE(seDragSelectBhRegions(c.from.x, c.from.y));
    box(c.from, c.to);
    EXPECT_FALSE(seDragSelectBoreholes(c.from.x, c.from.y, false));
    const std::vector<contactrec*>& contacts = seSelectedInterfaces();
    const std::vector<contactrec*>& segments = seSelectedBhRegions();
    const std::vector<boreholerec*> boreholes = seSelectedBoreholeRecords();
    EXPECT_EQ(std::set<contactrec*>(contacts.begin(), contacts.end()), c.contacts);
    EXPECT_EQ(std::set<contactrec*>(segments.begin(), segments.end()), c.segments);
    EXPECT_EQ(std::set<boreholerec*>(boreholes.begin(), boreholes.end()), c.boreholes);
  }
  // A release where the button went down is a click: the caller picks instead.
  seClearBoreholeSelections(true);
  // The release comes without any move before it and lies exactly on the top contact. The list
  // staying empty shows that the function leaves the pick to its caller.
  drTrackInput up;
  up.kind = kTrackLeftUp, up.x = top.x, up.y = top.y;
  drSetTrackWindowFactory([=](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{up}); });
  EXPECT_TRUE(seDragSelectInterfaces(top.x, top.y));
  EXPECT_TRUE(seSelectedInterfaces().empty());
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}
