/*
 * Checks copying a scatter set, merging the selected sets of a list, choosing another dataset for
 * a set, and reading the value range of the active set's current time step. Points are added with
 * their z as scalar value, and the copy and merge tests expect these values back as a dataset of
 * the new set. Merging asks for a name, so the fixture installs an asker whose reply and answer
 * decide whether the merge goes ahead. The dataset tests install the scatter module before they
 * create their sets.
 */
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterCopy.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterModule.h"
#include "ScatterFixture.h"
#include "wingui/dialogs/Questions.h"

namespace {

// Answers every text question with the proposed text, or cancels.
class NameAsker : public QuestionAsker {
 public:
  // Records title and prompt as one string. A null reply leaves the proposed text as it is, and
  // the reply is written even when the answer is a cancel.
  bool askText(const std::string& title, const std::string& prompt, std::string& text) override {
    asked.push_back(title + "|" + prompt);
    if (reply) text = reply;
    return answer;
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
  std::vector<std::string> asked;
  // False stands for Cancel.
  bool answer = true;
  const char* reply = nullptr;  // the text typed over the proposed one
};

// Adds the name asker to the scatter fixture, along with helpers that flatten a dataset or a point
// list into a vector for comparison.
class ScatterCopyTest : public ScatterTest {
 protected:
  void SetUp() override {
    ScatterTest::SetUp();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    setQuestionAsker(nullptr);
    ScatterTest::TearDown();
  }
  // Reads the first time step. The activity flags come with the values and are dropped.
  static std::vector<float> values(functionrec* d) {
    std::vector<float> v;
    std::vector<unsigned char> flags;
    EXPECT_TRUE(d->GetScalarValues(0, v, flags));
    return v;
  }
  static std::vector<double> xs(const scatterrec& set) {
    std::vector<double> x;
    for (const vertexrec* v = set.points.head; v; v = v->next) x.push_back(v->x);
    return x;
  }
  NameAsker asker;
};

TEST_F(ScatterCopyTest, ADuplicateKeepsThePointsAndCarriesTheirValuesAsData) {
  scatterrec* source = scCreateScatterSet(scGet2DScatterList(), false);
  scSetScatterSetName(source, "wells");
  addPoints(*source, {{1, 0, 5}, {2, 0, -1}, {3, 0, 7}});
  // New sets start visible, so a hidden copy can only have taken this from its source.
  source->visible = 0;
  scatterrec* copy = scCopyScatterSet(source, SCATTER_KIND_2D);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "set (1)");  // the next free name, not one made from "wells"
  EXPECT_EQ(xs(*copy), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(copy->visible, 0);
  ASSERT_EQ(copy->points.scalars.count(), 1);
  functionrec* data = copy->points.scalars.GetActive(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetName(), "data");
  EXPECT_EQ(values(data), (std::vector<float>{5, -1, 7}));
  // The points show the dataset's values as well, not just the dataset itself.
  EXPECT_EQ(copy->points.head->next->scalarValue, -1.0f);
  // The middle of x 1 to 3.
  EXPECT_DOUBLE_EQ(copy->center.x, 2.0);
  EXPECT_EQ(scGet2DScatterList().active, copy);
  // A kind the copy does not know gives null.
  EXPECT_EQ(scCopyScatterSet(source, 7), nullptr);
}

TEST_F(ScatterCopyTest, MergingDropsCommonPointsAndReportsThem) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* a = scCreateScatterSet(list, false);
  addPoints(*a, {{0, 0, 1}, {1000, 0, 2}});
  scatterrec* b = scCreateScatterSet(list, false);
  // 1e-12 from a's first point: a duplicate at extents of 1000; 1 away is not.
  addPoints(*b, {{1e-12, 1e-12, 1}, {500, 1, 3}});
  // Its point at 7, 7 must not turn up in the merged set.
  scatterrec* unselected = scCreateScatterSet(list, false);
  addPoints(*unselected, {{7, 7, 7}});
  a->selected = b->selected = 1;

  ASSERT_TRUE(scMergeSelectedScatterPointSets(SCATTER_KIND_2D, false));
  // New sets go in at the head of the list, so the merged one is found there.
  scatterrec* merged = list.head;
  EXPECT_EQ(merged->name, "New Merged Set");
  EXPECT_EQ(asker.asked, (std::vector<std::string>{"Scatter Point Set Name|New scatter point set name:"}));
  // Sets in list order (b before a), points in order: a's first point repeats b's first and is skipped.
  EXPECT_EQ(xs(*merged), (std::vector<double>{1e-12, 500, 1000}));
  functionrec* data = merged->points.scalars.GetActive(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetName(), "merged data sets");
  // The values follow their points: 1 and 3 from b, then 2 from a's second point. The value of the
  // skipped point is dropped with it.
  EXPECT_EQ(values(data), (std::vector<float>{1, 3, 2}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "1 duplicate points encountered and removed.");
  EXPECT_EQ(list.count, 4);  // the merged sets stay
  // Merging clears the selection of its sources and leaves the new set unselected.
  for (const scatterrec* s = list.head; s; s = s->next) EXPECT_EQ(s->selected, 0);
}

TEST_F(ScatterCopyTest, ACancelledOrBlankNameMergesNothing) {
  // A null reply accepts the proposed name, so the first case fails through the cancel alone; the
  // others are confirmed but carry a blank name.
  const struct {
    bool confirmed;
    const char* reply;
  } cases[] = {{false, nullptr}, {true, ""}, {true, "   "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply ? std::string("reply '") + c.reply + "'" : std::string("cancelled"));
    // Each round starts from empty lists, so the count of 1 below is the round's own source set.
    scResetScatterModule();
    asker.answer = c.confirmed;
    asker.reply = c.reply;
    scatterrec* a = scCreateScatterSet(scGet2DScatterList(), false);
    addPoints(*a, {{0, 0, 1}});
    a->selected = 1;
    EXPECT_FALSE(scMergeSelectedScatterPointSets(SCATTER_KIND_2D, false));
    EXPECT_EQ(scGet2DScatterList().count, 1);
  }
}

}  // namespace

namespace {

TEST_F(ScatterCopyTest, ChoosingAnotherDatasetGivesThePointsItsValuesAndA2DSetItsElevations) {
  scInstallScatterModule();
  for (int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    scatterrec* set = scCreateScatterSet(scGetScatterList(kind), false);
    // Both points start at z 9, a value found in neither dataset, so a changed elevation must come
    // from the refresh.
    addPoints(*set, {{0, 0, 9}, {1, 0, 9}});
    EDataSetList::ScalarSteps first, second;
    first.name = "a", first.values = {{1.0f, 2.0f}}, first.times = {0.0};
    second.name = "b", second.values = {{3.0f, 4.0f}}, second.times = {0.0};
    // The second point is inactive in b, which has to reach the point's VERTEX_ACTIVE bit.
    second.flags = {{1, 0}};
    second.nc = 2;
    functionrec* b = scNewScatterDataSet(*set, second);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(scNewScatterDataSet(*set, first), nullptr);
    // Cleared so that the last expectation shows the refresh itself asking for the rebuild.
    set->rebuildLists = 0;
    set->points.scalars.SetActive(b);
    // Making b active only changes the dataset list; this call carries b's values and flags over
    // to the points.
    fnGetDataSetItemServices().refreshActive(false, kind);
    const vertexrec* point = set->points.head->next;
    EXPECT_EQ(point->scalarValue, 4.0f) << kind;
    EXPECT_FALSE(point->flags & VERTEX_ACTIVE);
    // A 2D set shows the dataset as its elevation. A 3D point has a real z, which must stay at 9.
    EXPECT_EQ(point->z, kind == SCATTER_KIND_2D ? 4.0 : 9.0);
    EXPECT_EQ(set->rebuildLists, SCATTER_REBUILD_ALL);
  }
}

}  // namespace

namespace {

// The range of the current step of the active set's active dataset, of the 2D or the 3D list; 1 and 0
// with true when there is none to read.
TEST_F(ScatterCopyTest, TheActiveSetsCurrentStepGivesTheScatterDataRange) {
  // The dataset has two steps, -2 to 5 and 10 to 30, so step 1 has to give 30 and 10. The last
  // case fills the 2D list and asks for the 3D one, which must not fall back to the other list.
  const struct Case {
    const char* what;
    int setKind;  // 0: no set
    bool dataset;
    int step;  // made current
    int askedKind;
    bool none;
    double maximum, minimum;
  } cases[] = {
      {"no set", 0, false, 0, SCATTER_KIND_2D, true, 1.0, 0.0},
      {"set without a dataset", SCATTER_KIND_2D, false, 0, SCATTER_KIND_2D, true, 1.0, 0.0},
      {"first step of a 2D set", SCATTER_KIND_2D, true, 0, SCATTER_KIND_2D, false, 5.0, -2.0},
      {"second step of a 3D set", SCATTER_KIND_3D, true, 1, SCATTER_KIND_3D, false, 30.0, 10.0},
      {"no current step", SCATTER_KIND_2D, true, -1, SCATTER_KIND_2D, true, 1.0, 0.0},
      {"the other list", SCATTER_KIND_2D, true, 0, SCATTER_KIND_3D, true, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scResetScatterModule();
    // The explorer tree is emptied along with the sets, so no node of an earlier case is left
    // over.
    ptResetTree();
    scInstallScatterModule();
    if (c.setKind) {
      scatterrec* set = scCreateScatterSet(scGetScatterList(c.setKind), false);
      addPoints(*set, {{0, 0, 0}, {1, 0, 0}});
      if (c.dataset) {
        EDataSetList::ScalarSteps steps;
        steps.name = "d", steps.values = {{-2.0f, 5.0f}, {10.0f, 30.0f}}, steps.times = {0.0, 1.0};
        functionrec* d = scNewScatterDataSet(*set, steps);
        ASSERT_NE(d, nullptr);
        // A step of -1 leaves the dataset without a current step; the range is then reported as
        // missing although the dataset has values.
        d->SetCurrentTimestep(c.step);
      }
    }
    // Neither a default nor a data value, so an output that the call leaves untouched shows up.
    double maximum = -7.0, minimum = -7.0;
    EXPECT_EQ(fnGetScatterDataRange(maximum, minimum, c.askedKind), c.none);
    EXPECT_EQ(maximum, c.maximum);
    EXPECT_EQ(minimum, c.minimum);
  }
}

}  // namespace
