/*
 * Checks how contacts and regions of boreholes are selected, deleted and hit on the screen. The
 * selection tests build small boreholes from lists of HGU IDs, start from a seed contact and
 * compare the matches as name@elevation strings. The deletion test runs two deletions on the same
 * borehole, so the second meets the contact count the first left behind. The pick-box test changes
 * the shared view record and resets it at its end.
 */
#include "geom/borehole/ContactSelection.h"

#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "core/view/ViewRecord.h"
#include "geom/borehole/BoreholeDisplayOptions.h"

namespace {

class ContactSelectionTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    bhExchangeDisplayOptions(2);  // units are HGU IDs
  }
  // A borehole whose contacts, top down at z 100, 90, ..., carry the HGU IDs given.
  static boreholerec* hole(const std::string& name, std::vector<int> units) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    b->SetName(name, false);
    double z = 100;
    for (int unit : units) bhAddContact(b, 0, 0, z, unit, unit, 0), z -= 10;
    bhSetEndPoints(b);
    return b;
  }
  static std::vector<std::string> selected(const std::vector<contactrec*>& selection) {
    std::vector<std::string> names;
    for (const contactrec* c : selection) names.push_back(c->borehole->name + "@" + std::to_string(int(c->z)));
    return names;
  }
};

TEST_F(ContactSelectionTest, MatchesTakeTheFirstPairFromTheChosenEndOfVisibleOtherHoles) {
  boreholerec* seedHole = hole("seed", {1, 2, 3});
  // The pair 1 over 2 occurs twice, at z 90 and 70, so the two search directions give different
  // contacts.
  hole("twice", {1, 2, 1, 2, 5});
  boreholerec* hidden = hole("hidden", {1, 2, 5});
  hidden->visible = false;
  // Its 2 is the top contact with no unit above, so it can match only when the unit above is not
  // compared.
  hole("top", {2, 3});
  contactrec* seed = bhGetContactAtRow(seedHole, 2);  // unit 1 above, its own 2
  struct Case {
    const char* name;
    bhAutoSelectOptions options;
    std::vector<std::string> expected;  // most recent first
  };
  const Case cases[] = {
      {"both from top", {true, true, false, BH_SEARCH_FROM_TOP}, {"twice@90", "seed@90"}},
      {"both from bottom", {true, true, false, BH_SEARCH_FROM_BOTTOM}, {"twice@70", "seed@90"}},
      {"below only", {false, true, false, BH_SEARCH_FROM_TOP}, {"twice@90", "top@100", "seed@90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Flags set by one case would carry over to the next; clearing them on the hidden borehole as
    // well makes the check below speak for the current case alone.
    for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
      for (contactrec* k = b->contacts; k; k = k->below) k->flags = 0;
    std::vector<contactrec*> selection;
    ASSERT_TRUE(bhAutoSelectMatches(seed, c.options, selection));
    EXPECT_EQ(selected(selection), c.expected);
    EXPECT_TRUE(hidden->contacts->below->flags == 0) << "hidden holes never change";
  }
  std::vector<contactrec*> none;
  // With neither unit compared there is nothing to match on, so the call fails and the selection
  // stays empty.
  EXPECT_FALSE(bhAutoSelectMatches(seed, {false, false, false, BH_SEARCH_FROM_TOP}, none));
  EXPECT_TRUE(none.empty());
}

TEST_F(ContactSelectionTest, TheSeedsPlaceSetsTheDefaults) {
  boreholerec* b = hole("A", {1, 2, 3});
  const bhAutoSelectOptions top = bhAutoSelectDefaults(b->contacts);
  EXPECT_TRUE(top.matchBelow);
  EXPECT_EQ(top.direction, BH_SEARCH_FROM_TOP);
  const bhAutoSelectOptions bottom = bhAutoSelectDefaults(b->contacts->below->below);
  EXPECT_FALSE(bottom.matchBelow);
  EXPECT_EQ(bottom.direction, BH_SEARCH_FROM_BOTTOM);

  // A top seed with both checks matches only top contacts (unit above -1) of the other holes.
  hole("B", {7, 1, 3});
  // C has its 1 at the top and matches; B has its 1 at z 90 under a 7, so it does not.
  hole("C", {1, 9});
  std::vector<contactrec*> selection;
  ASSERT_TRUE(bhAutoSelectMatches(b->contacts, top, selection));
  EXPECT_EQ(selected(selection), (std::vector<std::string>{"C@100"}));
}

TEST_F(ContactSelectionTest, SegmentsAreDeletedWhileThreeContactsRemain) {
  boreholerec* b = hole("A", {1, 2, 3});
  std::vector<contactrec*> contacts;
  std::vector<contactrec*> segments{b->contacts->below};
  bhDeleteSelectedRegions(segments, contacts);
  EXPECT_EQ(bhCountBoreholeContacts(b), 2);
  EXPECT_TRUE(ui.messages.empty());
  // Two contacts are left, fewer than the three a deletion needs: the count stays, one message
  // appears and the selection is emptied all the same.
  segments = {b->contacts};
  bhDeleteSelectedRegions(segments, contacts);
  EXPECT_EQ(bhCountBoreholeContacts(b), 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "One or more of the selections could not be deleted.  A borehole must have at least 3 contacts (2 "
            "regions) to delete a contact or region.");
  EXPECT_TRUE(segments.empty());
}

TEST_F(ContactSelectionTest, PickBoxesFlattenWithTheViewAngle) {
  maGetView().dip[kCurrentView] = 90;  // looking down: a disc shows round
  // The box starts half its size, in whole pixels, before the centre: 100 - 4 = 96, and 96 + 9 =
  // 105.
  const bhPickRect contact = bhiContactPickRect(100, 50, 9);
  EXPECT_EQ(contact.left, 96);
  EXPECT_EQ(contact.right, 105);
  EXPECT_EQ(contact.top, 46);
  EXPECT_EQ(contact.bottom, 55);
  maGetView().dip[kCurrentView] = 30;  // half as high
  // At a dip of 30 the height is 10 * sin 30 = 5, so the box runs from 10 - 2 = 8 to 60 - 2 + 5 =
  // 63, while the width of 10 is unchanged.
  const bhPickRect segment = bhiSegmentPickRect(120, 10, 100, 60, 10);
  EXPECT_EQ(segment.left, 95);
  EXPECT_EQ(segment.right, 125);
  EXPECT_EQ(segment.top, 8);
  EXPECT_EQ(segment.bottom, 63);
  // An inclined borehole seen from above may run up the screen: the box still spans both ends.
  const bhPickRect upward = bhiSegmentPickRect(100, 60, 120, 10, 10);
  EXPECT_EQ(upward.left, 95);
  EXPECT_EQ(upward.right, 125);
  EXPECT_EQ(upward.top, 8);
  EXPECT_EQ(upward.bottom, 63);
  maResetViewRecord();
}

}  // namespace
