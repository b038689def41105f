// Interpolate -> Active TIN without windows: which set is the source, what reaches the dialog, and
// what the TIN holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scatter/InterpolateToTin.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/VertexList.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"

namespace {

class InterpolateToTinTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    gInterpOptions2D() = EInterpOptions(true, false);
    tnGetDisplayOptions().contours.SetOn(0);
    setProjectModifiedFlags(PM_ALL, 0);
    // Plays the user: an empty answer is Cancel, anything else is typed over the proposed name and
    // confirmed. The proposal is logged first, so a cancelled dialog is still counted.
    scSetInterpToObjectDialog([this](const std::string& caption, EInterpOptions&, int kind, std::string& name) {
      asked.push_back(caption + "|" + std::to_string(kind) + "|" + name);
      if (answer.empty()) return false;
      name = answer;
      return true;
    });
  }
  void TearDown() override {
    scSetInterpToObjectDialog(nullptr);
    tnDeleteAllTins();
    tnGetDisplayOptions().contours.SetOn(0);
    setProjectModifiedFlags(PM_ALL, 0);
    ScatterFilesTest::TearDown();
  }
  // z = x + 2y + 1 on a 3 x 3 grid of points, one step of "head".
  void readHead() {
    read2D(write("grid.xy", "SCAT2D\nXYD 9 grid 1 head\n0 0 1\n1 0 2\n2 0 3\n0 1 3\n1 1 4\n2 1 5\n"
                            "0 2 5\n1 2 6\n2 2 7\n"));
  }
  // Builds a TIN of bare vertices without triangles, which is all the interpolation needs as
  // targets, and makes it active because the command under test takes no TIN argument.
  tinrec* makeTin(const std::vector<std::pair<double, double>>& points) {
    tinrec* tin = tnNewTin(false, nullptr, "target");
    for (const auto& [x, y] : points) {
      vertexrec* v = nullptr;
      vrAddVertex(tin->vertices, v, true);
      v->x = x, v->y = y;
    }
    tnSetActiveTin(tin);
    return tin;
  }
  static std::vector<float> values(functionrec* dataSet) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    dataSet->GetScalarValues(0, v, active);
    return v;
  }

  std::vector<std::string> asked;
  std::string answer;
};

TEST_F(InterpolateToTinTest, TheConfirmedNameBecomesATinDataSetWithContoursOn) {
  readHead();
  // Three vertices on data points, in an order that differs from the file's: the plane gives 2 + 2
  // * 2 + 1 = 7, then 1, then 6, so values stored in another order would fail.
  tinrec* tin = makeTin({{2, 2}, {0, 0}, {1, 2}});
  answer = "heads";
  scInterpolateToActiveTin(false, SCATTER_KIND_2D, false);

  ASSERT_EQ(asked, std::vector<std::string>{"Interpolate to TIN|5|head_idw_grad"});
  ASSERT_EQ(tin->vertices.scalars.count(), 1);
  functionrec* made = tin->vertices.scalars.head();
  EXPECT_EQ(made->GetName(), "heads");
  EXPECT_EQ(tin->vertices.scalars.GetActive(false), made);
  // A target on a data point takes that point's value, one value per vertex in vertex order.
  const std::vector<float> got = values(made);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[0], 7.0, 1e-4);
  EXPECT_NEAR(got[1], 1.0, 1e-4);
  EXPECT_NEAR(got[2], 6.0, 1e-4);
  EXPECT_TRUE(tnGetDisplayOptions().contours.IsOn());
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
}

TEST_F(InterpolateToTinTest, CancelNoTinOrNoSetLeaveEverythingAsItWas) {
  readHead();
  tinrec* tin = makeTin({{1, 1}});
  answer.clear();  // Cancel
  scInterpolateToActiveTin(false, SCATTER_KIND_2D, false);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(tin->vertices.scalars.count(), 0);

  tnDeleteAllTins();
  // A non-empty answer would accept a dialog if one opened, so the unchanged count shows that the
  // command stops before asking.
  answer = "x";
  scInterpolateToActiveTin(false, SCATTER_KIND_2D, false);
  EXPECT_EQ(asked.size(), 1u) << "no TIN: no dialog";

  makeTin({{1, 1}});
  scInterpolateToActiveTin(false, SCATTER_KIND_3D, false);  // the 3D list is empty
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(tnGetDisplayOptions().contours.IsOn());
  EXPECT_FALSE(testProjectModifiedFlags(0x1));
}

TEST_F(InterpolateToTinTest, WithoutADialogTheProposedNameIsTaken) {
  readHead();
  tinrec* tin = makeTin({{0.5, 0.5}, {1.5, 1.5}});
  // The log option shows in the proposed name as a suffix. The data run from 1 to 7, so each value
  // has a logarithm.
  gInterpOptions2D().useLog = true;
  scInterpolateToActiveTin(true, SCATTER_KIND_2D, false);
  EXPECT_TRUE(asked.empty());
  ASSERT_EQ(tin->vertices.scalars.count(), 1);
  EXPECT_EQ(tin->vertices.scalars.head()->GetName(), "head_idw_grad_log");
}

// One row of the source rule: which sets are marked and which of the three must be picked.
struct SourceCase {
  const char* name;
  int kind;
  std::vector<int> marked;  // positions in list order (0 = head)
  int expected;             // position, -1 for the active set
};

class InterpolationSourceTest : public ScatterFilesTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(InterpolationSourceTest, MarkedSetOrActiveSetIsTheSource) {
  const SourceCase& c = GetParam();
  scatterlisttype& list = scGetScatterList(c.kind);
  EXPECT_EQ(sciGetInterpolationScatterSet(false, c.kind == SCATTER_KIND_2D), nullptr) << "empty list";
  for (int i = 0; i < 3; ++i)
    c.kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
  const std::vector<scatterrec*> sets = scGetScatterSets(list);
  for (int i : c.marked) sets[i]->selected = 1;
  // The active set sits in the middle and is marked in none of the cases, so a marked choice
  // cannot be confused with the fallback.
  scSetActiveScatterSet(list, sets[1]);
  scatterrec* expected = c.expected < 0 ? sets[1] : sets[c.expected];
  EXPECT_EQ(sciGetInterpolationScatterSet(false, c.kind == SCATTER_KIND_2D), expected);
  // The marks set above have no say in a call made for the explorer, so this expects the active
  // set even in the rows where the call before it returned a marked one.
  EXPECT_EQ(sciGetInterpolationScatterSet(true, c.kind == SCATTER_KIND_2D), sets[1])
      << "from the explorer with no set selected there: the active set";
}

// With positions 0 and 2 both marked, the 2D lookup must return the one nearer the head and the 3D
// lookup the one farther from it. The single3D row marks position 0 alone, which shows that 3D
// looks for the last marked set and not simply the last set.
INSTANTIATE_TEST_SUITE_P(
    Lists, InterpolationSourceTest,
    ::testing::Values(SourceCase{"none2D", SCATTER_KIND_2D, {}, -1}, SourceCase{"none3D", SCATTER_KIND_3D, {}, -1},
                      SourceCase{"newestOf2D", SCATTER_KIND_2D, {0, 2}, 0},
                      SourceCase{"oldestOf3D", SCATTER_KIND_3D, {0, 2}, 2},
                      SourceCase{"single3D", SCATTER_KIND_3D, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
