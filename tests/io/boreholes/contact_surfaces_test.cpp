// Selected contacts to surface data: Contacts -> TIN refuses with its reason and otherwise triangulates;
// added contacts move the vertex below them; contacts become a 2D scatter set.
#include <string>
#include <vector>

#include "app/borehole/ContactSurfaces.h"
#include "data/DataSet.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "support/TextAnswers.h"

namespace {

class ContactSurfacesTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    tnResetTinModule();
    scResetScatterModule();
  }
  void TearDown() override {
    scResetScatterModule();
    tnResetTinModule();
    BoreholeTest::TearDown();
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
  // The TIN of the bottom contacts of boreholes at (0, 0), (10, 0) and (0, 10).
  tinrec* threeContactTin() {
    std::vector<contactrec*> selection;
    for (const Point3d& p : {Point3d{0, 0, 0}, Point3d{10, 0, 0}, Point3d{0, 10, 0}})
      selection.push_back(addBorehole("b", p.x, p.y, {10, 0})->contacts->below);
    tinrec* tin = bhContactsToTin(selection);
    EXPECT_TRUE(selection.empty());
    return tin;
  }
};

TEST_F(ContactSurfacesTest, RefusalsSayWhyAndMakeNoTin) {
  const struct {
    int boreholes;              // at (0, 0), (10, 0), (0, 10), (10, 10)
    std::vector<int> selected;  // top contacts of these boreholes
    bool twinOfFirst;           // one more borehole at the first one's x and y, its top selected too
    const char* message;
  } cases[] = {
      {3, {}, false, "You must select some contacts first."},
      {2, {0, 1}, false, "Must have at least three boreholes."},
      {3, {0, 1}, false, "Must have at least three contacts selected."},
      {3,
       {0, 1, 2},
       true,
       "Selected interfaces have same XY location at X=0, Y=0.  (Duplicate boreholes possibly exist)."},
  };
  const double xs[] = {0, 10, 0, 10}, ys[] = {0, 0, 10, 10};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    bhDeleteAllBoreholes();
    ui.messages.clear();
    std::vector<boreholerec*> holes;
    for (int i = 0; i < c.boreholes; ++i) holes.push_back(addBorehole("b" + std::to_string(i), xs[i], ys[i], {10, 0}));
    std::vector<contactrec*> selection;
    for (int i : c.selected) selection.push_back(holes[i]->contacts);
    if (c.twinOfFirst) selection.push_back(addBorehole("twin", 0, 0, {5, 0})->contacts);
    EXPECT_EQ(bhContactsToTin(selection), nullptr);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(tnGetTinCount(), 0);
  }
}

TEST_F(ContactSurfacesTest, ThreeContactsOfThreeBoreholesMakeOneTriangle) {
  tinrec* tin = threeContactTin();
  ASSERT_NE(tin, nullptr);
  EXPECT_EQ(tin->name, "tin (1)");
  EXPECT_EQ(tnGetActiveTin(), tin);
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->triangles.count, 1);
  EXPECT_EQ(tin->vertices.head->z, 0);
  // Its properties and its marker show the centre of the three contacts.
  EXPECT_DOUBLE_EQ(tin->centroid.x, 10.0 / 3.0);
  EXPECT_DOUBLE_EQ(tin->centroid.y, 10.0 / 3.0);
}

// A contact exactly above a vertex moves that vertex; one inside the TIN splits its triangle. The
// mesh-to-TIN caller's mode 1 inserts the same points; both leave the TIN writer at full precision.
TEST_F(ContactSurfacesTest, AddingContactsMovesTheVertexBelowOrInsertsANewOne) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    bhDeleteAllBoreholes();
    tnResetTinModule();
    tinrec* tin = threeContactTin();
    ASSERT_NE(tin, nullptr);
    tnSetWritePrecision(false);
    std::vector<contactrec*> selection = {addBorehole("above", 10, 0, {4, 0})->contacts,
                                          addBorehole("inside", 2, 2, {6, 0})->contacts};
    bhAddContactsToTin(selection, mode);
    EXPECT_TRUE(selection.empty());
    EXPECT_TRUE(tnGetWritePrecision());
    EXPECT_EQ(tin->vertices.count, 4);
    EXPECT_EQ(tin->triangles.count, 3);
    std::vector<double> zAt10;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next)
      if (v->x == 10 && v->y == 0) zAt10.push_back(v->z);
    EXPECT_EQ(zAt10, (std::vector<double>{4}));
  }
}

// A second contact TIN leaves the first TIN's datasets as they are: a concentration shown on it
// keeps its values rather than taking the first TIN's elevations.
TEST_F(ContactSurfacesTest, ANewContactTinKeepsTheValuesShownOnAnotherTin) {
  tinrec* first = threeContactTin();
  ASSERT_NE(first, nullptr);
  float value = 1;
  for (vertexrec* v = first->vertices.head; v; v = v->next) v->scalarValue = value++;
  functionrec* concentration = vrBuildFuncFromScalars(first->vertices, "concentration", MK_TIN, first->treeItem);
  ASSERT_NE(concentration, nullptr);
  // Made active in the explorer, it becomes the TIN's second active dataset as well.
  first->vertices.scalars.SetActive(concentration);
  first->vertices.scalars.setSecondActive(concentration);
  std::vector<contactrec*> selection;
  for (const Point3d& p : {Point3d{20, 0, 0}, Point3d{30, 0, 0}, Point3d{20, 10, 0}})
    selection.push_back(addBorehole("c", p.x, p.y, {10, 0})->contacts);
  ASSERT_NE(bhContactsToTin(selection), nullptr);
  EXPECT_EQ(values(concentration), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(first->vertices.scalars.GetActive(false), concentration);
}

TEST_F(ContactSurfacesTest, ContactsBecomeA2DSetWithTheirElevationsAsValues) {
  std::vector<contactrec*> selection = {addBorehole("a", 0, 0, {10, 0})->contacts,
                                        addBorehole("b", 5, 5, {8, 0})->contacts->below};
  TextAnswers asker;
  asker.answer = "levels";
  setQuestionAsker(&asker);
  scatterrec* set = bhContactsToScatter(selection);
  setQuestionAsker(nullptr);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "levels");
  EXPECT_TRUE(selection.empty());
  ASSERT_EQ(set->points.count, 2);
  EXPECT_EQ((std::vector<double>{set->points.head->x, set->points.head->next->x}), (std::vector<double>{0, 5}));
  functionrec* active = set->points.scalars.GetActive(true);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetName(), "borehole_contacts");
  EXPECT_EQ(values(active), (std::vector<float>{10, 0}));
}

}  // namespace
