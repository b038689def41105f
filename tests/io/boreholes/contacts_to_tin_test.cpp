// Contacts -> TIN: its refusals leave the TINs alone; three contacts of three boreholes make one
// triangle.
#include <string>
#include <vector>

#include "app/borehole/ContactsToTin.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"

namespace {

// Checks the step from selected contacts to a TIN through its outcomes: a null result with a
// message and no TIN, or one active TIN with the selection emptied. Each test builds boreholes
// through the fixture, collects contact pointers from them and passes the vector to
// bhContactsToTin. The TIN module is global, so it is reset before and after each test to keep the
// TIN count and the name "tin (1)" predictable.
class ContactsToTinTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    tnResetTinModule();
  }
  void TearDown() override {
    tnResetTinModule();
    BoreholeTest::TearDown();
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

TEST_F(ContactsToTinTest, RefusalsSayWhyAndMakeNoTin) {
  const struct {
    int boreholes;                  // at (0, 0), (10, 0), (0, 10), (10, 10)
    std::vector<int> selected;      // top contacts of these boreholes
    bool twinOfFirst;               // one more borehole at the first one's x and y, its top selected too
    const char* message;
  } cases[] = {
      {3, {}, false, "You must select some contacts first."},
      {2, {0, 1}, false, "Must have at least three boreholes."},
      {3, {0, 1}, false, "Must have at least three contacts selected."},
      {3, {0, 1, 2}, true, "Selected interfaces have same XY location at X=0, Y=0.  (Duplicate boreholes possibly exist)."},
  };
  const double xs[] = {0, 10, 0, 10}, ys[] = {0, 0, 10, 10};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Boreholes left from the previous case would count too: the second case's two would become
    // five, and the borehole refusal would not come.
    bhDeleteAllBoreholes();
    ui.messages.clear();
    std::vector<boreholerec*> holes;
    for (int i = 0; i < c.boreholes; ++i) holes.push_back(addBorehole("b" + std::to_string(i), xs[i], ys[i], {10, 0}));
    std::vector<contactrec*> selection;
    for (int i : c.selected) selection.push_back(holes[i]->contacts);
    // Four contacts from four boreholes pass both count checks, so only the shared position (0, 0)
    // can cause this refusal.
    if (c.twinOfFirst) selection.push_back(addBorehole("twin", 0, 0, {5, 0})->contacts);
    EXPECT_EQ(bhContactsToTin(selection), nullptr);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(tnGetTinCount(), 0);
  }
}

TEST_F(ContactsToTinTest, ThreeContactsOfThreeBoreholesMakeOneTriangle) {
  std::vector<contactrec*> selection;
  // The lower contact is at elevation 0, the top one at 10, so the z check below tells them apart.
  for (const Point3d& p : {Point3d{0, 0, 0}, Point3d{10, 0, 0}, Point3d{0, 10, 0}})
    selection.push_back(addBorehole("b", p.x, p.y, {10, 0})->contacts->below);
  tinrec* tin = bhContactsToTin(selection);
  ASSERT_NE(tin, nullptr);
  EXPECT_EQ(tin->name, "tin (1)");
  EXPECT_EQ(tnGetActiveTin(), tin);
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->triangles.count, 1);
  EXPECT_EQ(tin->vertices.head->z, 0);
  EXPECT_TRUE(selection.empty());
}

}  // namespace
