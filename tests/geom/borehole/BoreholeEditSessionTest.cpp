/*
 * Edits boreholes through a session that works on copies, and checks what reaches the project.
 * AddCopy takes a borehole into the session, the edit calls change the copies, and then either
 * Discard drops them or Commit puts them into the borehole list. The tests compare contacts,
 * explorer nodes and sample values, which are stored for all boreholes together in shared
 * datasets.
 */
#include "geom/borehole/editor/BoreholeEditSession.h"

#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeServices.h"

namespace {

class BoreholeEditSessionTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    // The base fixture leaves materials alone, so they are cleared here before the test and again
    // after it.
    mlDeleteAllMaterials();
  }
  void TearDown() override {
    BoreholeTest::TearDown();
    mlDeleteAllMaterials();
  }

  // Two sample points each, values 1, 2 for a and 3, 4 for b in one dataset "p".
  static void addTwoSamplesEach(boreholerec* a, boreholerec* b) {
    bhiAddSamplePoints(samplesDown(a, 2), a);
    bhiAddSamplePoints(samplesDown(b, 2), b);
    // The values of a take up places 0 and 1 of the dataset, so those of b begin at 2.
    b->firstSampleIndex = 2;
    ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2, 3, 4}}, {"p"}));
  }

  // Holds what the tests compare of a contact. The defaulted operator compares member by member,
  // which lets whole vectors be checked with one EXPECT_EQ.
  struct Contact {
    double z;
    int soil, hgu;
    bool operator==(const Contact&) const = default;
  };
  static std::vector<Contact> contacts(const boreholerec* b) {
    std::vector<Contact> all;
    for (const contactrec* c = b->contacts; c; c = c->below) all.push_back({c->z, c->soilId, c->hguId});
    return all;
  }
};

TEST_F(BoreholeEditSessionTest, ContactsAreInsertedDeletedAndKeptDescending) {
  addBorehole("A", 0, 0, {5, -10});
  EBoreholeEditSession session;
  boreholerec* b = session.AddCopy(bhGetBoreholeList());

  session.InsertContact(b, 1);  // above the top: 10 higher, the new top
  EXPECT_EQ(contacts(b), (std::vector<Contact>{{15, 1, 1}, {5, 1, 1}, {-10, 2, 2}}));
  EXPECT_EQ(b->top.z, 15);
  session.InsertContact(b, 0);  // no row: 10 below the bottom, IDs 2
  EXPECT_EQ(b->bottom.z, -20);
  // Rows count from 1, so row 3 is the contact at -10. With 5 above it the new one lies at (5 -
  // 10) / 2 = -2.5 and takes the IDs of the contact above.
  session.InsertContact(b, 3);  // halfway to the contact above
  EXPECT_EQ(contacts(b), (std::vector<Contact>{{15, 1, 1}, {5, 1, 1}, {-2.5, 1, 1}, {-10, 2, 2}, {-20, 2, 2}}));

  // Elevations must fall strictly from row to row, so even an equal value is refused. The top has
  // no neighbour above it and may rise to 40.
  contactrec* second = bhGetContactAtRow(b, 2);
  EXPECT_FALSE(session.SetContactZ(second, 15)) << "equal to the contact above";
  EXPECT_FALSE(session.SetContactZ(second, -2.5)) << "equal to the contact below";
  EXPECT_TRUE(session.SetContactZ(bhGetContactAtRow(b, 1), 40));
  EXPECT_EQ(b->top.z, 40);

  // The contacts shrink from 40, 5, -2.5, -10, -20 to 5, -2.5, -10, -20, then to 5, -2.5, -10, and
  // finally to 5, -10. Row 0 stands for the last contact.
  EXPECT_TRUE(session.DeleteContact(b, 1));
  EXPECT_EQ(b->top.z, 5) << "the next contact is the top";
  EXPECT_TRUE(session.DeleteContact(b, 0));
  EXPECT_EQ(b->bottom.z, -10);
  EXPECT_TRUE(session.DeleteContact(b, 2));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(session.DeleteContact(b, 0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There must be at least two contacts per borehole.");
  EXPECT_EQ(bhCountBoreholeContacts(b), 2);
}

TEST_F(BoreholeEditSessionTest, DiscardLeavesTheProjectAsItWas) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0}, true);
  boreholerec* b = addBorehole("B", 5, 5, {10, 0}, true);
  addTwoSamplesEach(a, b);
  const std::vector<Contact> before = contacts(a);
  {
    // The inner scope ends the session before the checks, so they also cover its destruction.
    EBoreholeEditSession session;
    boreholerec* copyA = session.AddCopy(a);
    boreholerec* copyB = session.AddCopy(b);
    EXPECT_EQ(copyA->name, "A");
    session.InsertContact(copyA, 0);
    session.DeleteHole(copyB);
    session.NewHole(nullptr);
    session.CopyHole(copyA, nullptr, 0.0);
    session.Discard();
  }
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 2);
  EXPECT_EQ(contacts(a), before);
  EXPECT_EQ(a->treeItem->GetName(), "A");
  EXPECT_EQ(b->firstSampleIndex, 2);
  ASSERT_EQ(bhGetSampleDataSets().count(), 1);
  EXPECT_EQ(values(bhGetSampleDataSets().head()), (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(BoreholeEditSessionTest, CommitPutsTheCopiesInPlaceWithTheNodes) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0}, true);
  boreholerec* b = addBorehole("B", 5, 5, {10, 0}, true);
  addTwoSamplesEach(a, b);
  // Node, folder and GUID are fetched before Commit, because copyA then takes the place of a.
  ETreeItem* nodeA = a->treeItem;
  ETreeItem* folder = ptGetParentItem(nodeA);
  const Guid guidA = a->guid;

  EBoreholeEditSession session;
  boreholerec* copyA = session.AddCopy(a);
  // Deleting the copy is what removes B from the project, and this takes effect at Commit.
  session.DeleteHole(session.AddCopy(b));
  session.InsertContact(copyA, 0);
  boreholerec* made = session.NewHole(folder);
  session.Commit();

  ASSERT_EQ(bhGetBoreholeList(), copyA);
  EXPECT_EQ(copyA->next, made);
  EXPECT_EQ(copyA->guid, guidA);
  EXPECT_EQ(copyA->treeItem, nodeA) << "the node now shows the copy";
  EXPECT_EQ(bhGetItemBorehole(nodeA), copyA);
  ASSERT_NE(made->treeItem, nullptr);
  EXPECT_EQ(ptGetParentItem(made->treeItem), folder);
  // A and B are already there, so the number in a default name is not a count of boreholes.
  EXPECT_EQ(made->name, "borehole (1)");
  EXPECT_EQ(bhCountBoreholeContacts(copyA), 3);
  ASSERT_EQ(bhGetSampleDataSets().count(), 1);
  EXPECT_EQ(values(bhGetSampleDataSets().head()), (std::vector<float>{1, 2})) << "B's slice went with B";
  EXPECT_EQ(copyA->sampleValues, (std::vector<float>{1, 2}));
}

}  // namespace
