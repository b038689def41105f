/*
 * Tests the velocity and mass flux calculations without dialogs, on small datasets whose results
 * can be worked out by hand. BoxGrid supplies the point positions from which head gradients are
 * taken; velocity then follows from conductivity, porosity and anisotropy, and flux from velocity
 * times concentration. Each calculation returns the new vector dataset, with a "_Mag" scalar
 * beside it in the grid's lists, or null with a message when the inputs don't fit together.
 */
#include <cmath>
#include <limits>

#include "DataSetItemsFixture.h"
#include "data/tools/VelocityFlux.h"

namespace {

// A rectilinear grid of cells 10 wide whose local axes are the world's.
class BoxGrid : public EFlowGrid {
 public:
  BoxGrid(std::array<int, 3> cells, std::array<int, 3> order, bool cellCentred = true)
      : cells_(cells), order_(order), cellCentred_(cellCentred) {}
  bool IsCellCentred() const override { return cellCentred_; }
  std::array<int, 3> GetCellCounts() const override { return cells_; }
  std::array<int, 3> GetOrder() const override { return order_; }
  // order_[d] names, counted from 1, the local axis that index direction d runs along. With order
  // {2, 1, 3}, cell (2, 0, 0) lies at local (5, 25, 5). The sign is dropped, so a negative entry
  // gives the same position as a positive one. Nodes of a mesh-centred grid start at 0 instead of
  // 5.
  std::array<double, 3> GetLocalPosition(int i, int j, int k) const override {
    const double offset = cellCentred_ ? 5.0 : 0.0;
    std::array<double, 3> local{};
    const int at[3] = {i, j, k};
    for (int d = 0; d < 3; ++d) local[std::abs(order_[d]) - 1] = at[d] * 10.0 + offset;
    return local;
  }
  std::array<double, 3> LocalToWorld(const std::array<double, 3>& v) const override { return v; }

 private:
  std::array<int, 3> cells_, order_;
  bool cellCentred_;
};

class VelocityFluxTest : public DataSetItemsFixture {
 protected:
  // Makes a steady dataset: one time step holding n copies of the value.
  functionrec* uniform(const char* name, std::size_t n, float value) {
    return scalar(name, root, {std::vector<float>(n, value)});
  }
  static std::vector<EVector3f> vectors(functionrec* d, int step = 0) {
    std::vector<EVector3f> v;
    std::vector<unsigned char> f;
    d->GetVectorValues(step, v, f);
    return v;
  }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
};

TEST_F(VelocityFluxTest, VelocityFollowsTheHeadGradientAlongEachDirection) {
  struct Case {
    const char* what;
    std::array<int, 3> cells, order;
    bool cellCentred;
    std::vector<float> head;
    double anisotropy;
    EVector3f expected;  // at every point
  };
  // K 5, porosity 0.25: a head drop of 1 per 10 gives 2.
  const std::vector<Case> cases = {
      {"uniform head", {3, 1, 1}, {1, 2, 3}, true, {7, 7, 7}, 0.5, {0, 0, 0}},
      {"along x", {3, 1, 1}, {1, 2, 3}, true, {10, 9, 8}, 0.5, {2, 0, 0}},
      {"one cell thick, anisotropy ignored", {3, 1, 1}, {1, 2, 3}, true, {10, 9, 8}, 100.0, {2, 0, 0}},
      {"along z with anisotropy", {1, 1, 3}, {1, 2, 3}, true, {10, 9, 8}, 0.5, {0, 0, 1}},
      {"first direction along y", {3, 1, 1}, {2, 1, 3}, true, {8, 9, 10}, 1.0, {0, -2, 0}},
      {"nodes of a mesh-centred grid", {1, 1, 1}, {1, 2, 3}, false, {10, 9, 10, 9, 10, 9, 10, 9}, 1.0, {2, 0, 0}},
  };
  // How the rows get their results: with anisotropy 0.5 the flow of 2 along z is halved to 1,
  // while flow along x keeps its 2 even at 100. Heads rising 8, 9, 10 along y push the flow back,
  // hence -2. On the mesh-centred cell the heads alternate 10, 9 with i running fastest, so they
  // drop along x and nowhere else.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The local grid hides the fixture's member of the same name, which is why the dataset lists
    // are reached through this->grid.
    BoxGrid grid(c.cells, c.order, c.cellCentred);
    // Taken from the heads and not the cell counts, since a mesh-centred grid holds values at
    // nodes: its single cell has 8.
    const std::size_t n = c.head.size();
    functionrec* v = fnComputeVelocityDataSet(grid, c.anisotropy, "velocity", scalar("head", root, {c.head}),
                                              uniform("K", n, 5), uniform("n", n, 0.25f));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetName(), "velocity");
    for (const EVector3f& value : vectors(v)) {
      EXPECT_NEAR(value.x, c.expected.x, 1e-5);
      EXPECT_NEAR(value.y, c.expected.y, 1e-5);
      EXPECT_NEAR(value.z, c.expected.z, 1e-5);
    }
    functionrec* magnitude = fnFindDataSetByName(&this->grid.scalars, "velocity_Mag");
    ASSERT_NE(magnitude, nullptr);
    const float length = std::sqrt(c.expected.x * c.expected.x + c.expected.y * c.expected.y +
                                   c.expected.z * c.expected.z);
    // Every point has the same vector, so the maximum magnitude is the length of that vector.
    EXPECT_NEAR(magnitude->GetTimestepMax(0), length, 1e-5);
    EXPECT_EQ(this->grid.vectors.GetActive(false), v);
    // Both lists are emptied for each case; otherwise the search by name could find the
    // "velocity_Mag" of an earlier one.
    fnDeleteFunctionList(this->grid.scalars);
    fnDeleteFunctionList(this->grid.vectors);
  }
}

TEST_F(VelocityFluxTest, ZeroPorosityGivesANullVelocityNotInfinity) {
  BoxGrid grid({3, 1, 1}, {1, 2, 3});
  functionrec* v = fnComputeVelocityDataSet(grid, 1.0, "velocity", scalar("head", root, {{10, 9, 8}}),
                                            uniform("K", 3, 5), scalar("n", root, {{0.25f, 0.0f, 0.25f}}));
  ASSERT_NE(v, nullptr);
  const std::vector<EVector3f> values = vectors(v);
  // Point 1 has porosity 0, where dividing would give infinity, so it gets a zero vector.
  EXPECT_EQ(values[1], (EVector3f{0, 0, 0}));
  // Its neighbour is unaffected: a drop of 1 over 10, times 5, over 0.25 gives 2.
  EXPECT_NEAR(values[0].x, 2.0f, 1e-5);
  EXPECT_TRUE(std::isfinite(v->GetTimestepMax(0)));
  EXPECT_NEAR(v->GetTimestepMin(0), 0.0, 1e-6);
}

TEST_F(VelocityFluxTest, EveryHeadStepGivesAVelocityStepAtItsTime) {
  BoxGrid grid({2, 1, 1}, {1, 2, 3});
  functionrec* head = scalar("head", root, {{1, 1}, {2, 1}, {3, 1}}, nullptr, {0, 5, 9});
  functionrec* v = fnComputeVelocityDataSet(grid, 1.0, "velocity", head, uniform("K", 2, 1), uniform("n", 2, 1));
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetNumTimesteps(), 3);
  EXPECT_EQ(v->GetTime(2), 9.0);
  // Step 2 has heads 3 and 1, a drop of 2 over 10, and with K and porosity both 1 the velocity is
  // 0.2.
  EXPECT_NEAR(vectors(v, 2)[0].x, 0.2f, 1e-6);
}

TEST_F(VelocityFluxTest, DatasetsOfAnotherSizeAreRefused) {
  BoxGrid grid({3, 1, 1}, {1, 2, 3});
  // The head has two values for three cells, while the other two datasets fit.
  EXPECT_EQ(fnComputeVelocityDataSet(grid, 1.0, "velocity", scalar("head", root, {{1, 2}}), uniform("K", 3, 1),
                                     uniform("n", 3, 1)),
            nullptr);
  EXPECT_EQ(lastMessage(), FLOW_SIZE_TEXT);
  // The refusal comes before anything is added, so no partial result remains in the list.
  EXPECT_EQ(this->grid.vectors.count(), 0);
}

TEST_F(VelocityFluxTest, SteadyVelocityTimesTransientConcentrationGivesItsSteps) {
  functionrec* velocity = vector("velocity", root, 1);
  functionrec* c = scalar("c", root, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, nullptr, {10, 20, 30, 40, 50});
  // The single velocity step is reused for each of the five concentration steps, whose times the
  // flux takes over.
  functionrec* flux = fnComputeMassFluxDataSet("flux", velocity, c);
  ASSERT_NE(flux, nullptr);
  ASSERT_EQ(flux->GetNumTimesteps(), 5);
  std::vector<double> times;
  flux->GetTimes(times);
  EXPECT_EQ(times, (std::vector<double>{10, 20, 30, 40, 50}));
  // The velocity's step: (1,0,0) and (0,2,3).
  EXPECT_EQ(vectors(flux, 3), (std::vector<EVector3f>{{4, 0, 0}, {0, 4, 6}}));
  EXPECT_NE(fnFindDataSetByName(&grid.scalars, "flux_Mag"), nullptr);
}

// With no transient dataset the one flux step stands at the velocity's time, whichever order the
// two steady datasets' times come in.
TEST_F(VelocityFluxTest, TwoSteadyDatasetsGiveAStepAtTheVelocitysTime) {
  // One time lies after the velocity's 0 and one before it, so taking the earlier or the later of
  // the two would fail in one pass.
  for (const double concentrationTime : {7.0, -3.0}) {
    functionrec* velocity = vector("velocity", root, 1);  // time 0
    functionrec* c = scalar("c", root, {{2, 2}}, nullptr, {concentrationTime});
    functionrec* flux = fnComputeMassFluxDataSet("flux", velocity, c);
    ASSERT_NE(flux, nullptr);
    ASSERT_EQ(flux->GetNumTimesteps(), 1);
    EXPECT_EQ(flux->GetTime(0), 0.0) << concentrationTime;
    EXPECT_EQ(vectors(flux), (std::vector<EVector3f>{{2, 0, 0}, {0, 4, 6}}));
  }
}

TEST_F(VelocityFluxTest, TransientDatasetsWithDifferentTimesAreRefused) {
  functionrec* velocity = vector("velocity", root, 3);  // times 0, 5, 10
  // Only the last times differ, 10 against 11, so a comparison of step counts or first times would
  // not notice.
  functionrec* c = scalar("c", root, {{1, 1}, {1, 1}, {1, 1}}, nullptr, {0, 5, 11});
  // Counted beforehand because the input velocity is itself in the list.
  const int vectorsBefore = grid.vectors.count();
  EXPECT_EQ(fnComputeMassFluxDataSet("flux", velocity, c), nullptr);
  EXPECT_EQ(lastMessage(), FLUX_TIMES_TEXT);
  EXPECT_EQ(grid.vectors.count(), vectorsBefore);
}

}  // namespace
