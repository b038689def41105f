// The driver over a scatter set read from a card file: values per target and step, log values,
// excluded targets, the warnings of a missing source, and the progress texts of the steps.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/io/UniqueFileName.h"
#include "data/DataSetImport.h"
#include "data/DataSetList.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"
#include "support/SilentProgressBar.h"

namespace {

class InterpDriverTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    // z = x + 2y + 1 on a 3 x 3 grid, as two datasets: "head" and "positive" (a copy of head).
    read2D(write("grid.xy",
                 "SCAT2D\nXYD 9 grid 2 head positive\n0 0 1 1\n1 0 2 2\n2 0 3 3\n0 1 3 3\n1 1 4 4\n2 1 5 5\n"
                 "0 2 5 5\n1 2 6 6\n2 2 7 7\n"));
    options.method = IN_LINEAR;
  }
  EInterpOptions options{true, false};

  // Adds a dataset of the nine points with one step at each time to the set read in SetUp.
  void addTransientDataSet(const std::string& name, const std::vector<const char*>& times) {
    scatterrec* set = scGet2DScatterList().head;
    ASSERT_NE(set, nullptr);
    std::string text = "DATASET\nBEGSCL\nND 9\nNAME \"" + name + "\"\n";
    for (const char* time : times) text += std::string("TS 0 ") + time + "\n1\n2\n3\n3\n4\n5\n5\n6\n7\n";
    text += "ENDDS\n";
    const std::string file = ioUniqueFileName(".dat");
    std::ofstream(file, std::ios::binary) << text;
    const DataSetImportTarget target{&set->points.scalars, &set->points.vectors, -1, 9, 0, nullptr, {}};
    ASSERT_TRUE(daReadAsciiDatasetFile(file, target));
    std::filesystem::remove(file);
  }

  // A 3D set "cloud" of 30 random points in the unit cube with the value x + y + z.
  void readCloud() {
    std::string cloud = "SCAT3D\nXYZD 30 cloud 1 conc\n";
    std::mt19937 random(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 30; ++i) {
      const double x = u(random), y = u(random), z = u(random);
      cloud += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
               std::to_string(x + y + z) + "\n";
    }
    read3D(write("cloud.xyz", cloud));
  }
};

// A bar for a run's texts, taken away again with the natural-neighbour hooks however the test ends.
struct InstalledBar {
  ~InstalledBar() { inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {}); }
  InstalledSilentProgressBar bar;
};

TEST_F(InterpDriverTest, LinearValuesLogBackTransformAndExclusions) {
  std::vector<double> targets = {0.5, 0.5, 0, 1.5, 1.25, 0, 9, 9, 0};
  std::vector<unsigned char> excluded = {0, 1, 0};
  options.defaultExtrapolation = -1;
  sciInterpRequest request;
  request.targets = &targets;
  request.excluded = &excluded;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = true;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  ASSERT_FALSE(abort);
  ASSERT_EQ(results.steps, 1);
  ASSERT_EQ(results.values[0].size(), 3u);
  EXPECT_NEAR(results.values[0][0], 0.5 + 1 + 1, 1e-5);
  EXPECT_EQ(results.values[0][1], -1.0f);  // excluded: the default value as it is
  EXPECT_EQ(results.values[0][2], -1.0f);  // outside the points' hull
  EXPECT_TRUE(results.errors.empty());
  EXPECT_EQ(results.max[0][0], results.values[0][0]);
  EXPECT_EQ(results.min[0][0], -1.0f);

  sciFreeInterpScalarArrays(results);
  options.useLog = true;
  options.defaultExtrapolation = 0;
  request.excluded = nullptr;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  // Log-linear between the corners, raised back: 10^((log 1 + log 2 + log 3 + log 4) / 4) at (0.5, 0.5)...
  EXPECT_GT(results.values[0][0], 0.0f);
  EXPECT_LT(results.values[0][0], 2.5f);
  EXPECT_FLOAT_EQ(results.values[0][2], 1e-6f);  // outside: log10 of the minimum, raised back
}

TEST_F(InterpDriverTest, MissingSourcesWarnAndMakeNothing) {
  std::vector<double> targets = {0.5, 0.5, 0};
  sciInterpRequest request;
  request.targets = &targets;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = false;
  options.dataSetName = "head";
  options.time = 10.0;  // the steady dataset has no step at 10
  EXPECT_FALSE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_EQ(results.steps, 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "No data defined for data set head. Cannot continue.");

  scResetScatterModule();
  options.scatterSetName.clear();
  EXPECT_FALSE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_EQ(ui.messages.back().text, "No scatter set. Can not continue.");
}

TEST_F(InterpDriverTest, DefaultDatasetNames) {
  options.method = IN_IDW;
  options.idw.nodalFunction = 1;
  EXPECT_EQ(options.GetDefaultDataSetName(), "positive_idw_grad");
  options.useLog = true;
  EXPECT_EQ(options.GetDefaultDataSetName(), "positive_idw_grad_log");
  EXPECT_EQ(options.scatterSetName, "grid");
}

// A transient source names its results after the interpolated time, or "_all" for every step.
TEST_F(InterpDriverTest, TransientDefaultDatasetNames) {
  addTransientDataSet("conc", {"0", "10"});
  if (HasFatalFailure()) return;
  struct Case {
    int method, nodal;
    bool allSteps, log;
    const char* name;
  };
  const Case cases[] = {
      {IN_IDW, 1, false, false, "conc_10.00idw_grad"},   {IN_IDW, 1, true, false, "conc_idw_grad_all"},
      {IN_NATURAL_NEIGHBOR, 2, false, false, "conc_10.00nn_quad"}, {IN_KRIGING, 1, true, true, "conc_krig_all_log"},
      {IN_LINEAR, 0, false, true, "conc_10.00linear_log"},
  };
  for (const Case& c : cases) {
    options.dataSetName = "conc";
    options.time = 10.0;
    options.method = c.method;
    options.idw.nodalFunction = c.nodal;
    options.natNeigh.nodalFunction = c.nodal;
    options.allTimeSteps = c.allSteps;
    options.useLog = c.log;
    EXPECT_EQ(options.GetDefaultDataSetName(), c.name);
  }
}

TEST_F(InterpDriverTest, TooFewPointsStopTheRunAndFreeTheResults) {
  read2D(write("two.xy", "SCAT2D\nXYD 2 two 1 head\n0 0 1\n1 0 2\n"));
  options.scatterSetName = "two";
  std::vector<double> targets = {0.5, 0, 0};
  sciInterpRequest request;
  request.targets = &targets;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = false;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_TRUE(abort);
  EXPECT_TRUE(results.values.empty());
}

// Memory running out while a step's points are gathered is reported, and the step gets no points
// (the point-count check then stops the run) rather than a throw or a part of them.
TEST_F(InterpDriverTest, MemoryRunningOutForAStepsPointsLeavesThemOut) {
  scatterrec* set = scGet2DScatterList().head;
  functionrec* head = set->points.scalars.head();
  ASSERT_NE(head, nullptr);
  options.recordWeights = true;
  for (long n = 1;; ++n) {
    ui.messages.clear();
    failAllocationAfter(n);
    std::unique_ptr<vertexlistrec> list;
    EXPECT_NO_THROW(list = sciCreateTempVertexlist(*set, *head, 0, options)) << "allocation " << n;
    const bool ranOut = allocationFailed();
    failAllocationAfter(0);
    ASSERT_NE(list, nullptr) << "allocation " << n;
    if (!ranOut) {
      EXPECT_EQ(list->count, 9);
      EXPECT_EQ(scPointIndexMap().size(), 9u);
      break;
    }
    EXPECT_EQ(list->count, 0) << "allocation " << n;
    EXPECT_TRUE(scPointIndexMap().empty()) << "allocation " << n;
    ASSERT_EQ(ui.messages.size(), 1u) << "allocation " << n;
    EXPECT_EQ(ui.messages[0].text, utOutOfMemoryText("sciCreateTempVertexlist"));
  }
}

// Memory running out anywhere in a run, schemes included, is reported and stops the run: nothing is
// thrown at the command, the results are all there or all gone, and no step stays the current one.
// Inverse distance weighting over all points, so that no triangulation takes part.
TEST_F(InterpDriverTest, MemoryRunningOutDuringARunStopsItCleanly) {
  const std::string outOfMemory = utOutOfMemoryText("");
  const std::string prefix = outOfMemory.substr(0, outOfMemory.size() - 2);
  for (bool recordWeights : {false, true}) {
    SCOPED_TRACE(recordWeights);
    options.method = IN_IDW;
    options.idw.nodalFunction = 0;
    options.idw.interpolationWeights = 1;
    options.idw.nodalSubset.searchScheme = options.idw.weightsSubset.searchScheme = 0;
    options.recordWeights = recordWeights;
    options.scatterSetName = "grid";
    options.dataSetName = "head";
    bool sawAStop = false;
    for (long n = 1;; ++n) {
      std::vector<double> targets = {0.5, 0.5, 0, 1.5, 0.25, 0, 1, 1.75, 0};
      sciInterpRequest request;
      request.targets = &targets;
      request.showProgress = false;
      sciInterpResults results;
      bool abort = false, ran = false;
      ui.messages.clear();
      failAllocationAfter(n);
      EXPECT_NO_THROW(ran = sciInterpolateToPoints(request, options, results, abort)) << "allocation " << n;
      const bool ranOut = allocationFailed();
      failAllocationAfter(0);
      EXPECT_EQ(sciCurrentSourceStep().dataSet, nullptr) << "allocation " << n;
      const bool complete = ran && !abort;
      if (complete) {
        ASSERT_EQ(results.values.size(), 1u) << "allocation " << n;
        EXPECT_EQ(results.values[0].size(), 3u) << "allocation " << n;
      } else {
        EXPECT_TRUE(results.values.empty()) << "allocation " << n;
        // Told first that memory ran out (a step left without points then fails its point count).
        ASSERT_FALSE(ui.messages.empty()) << "allocation " << n;
        EXPECT_EQ(ui.messages.front().text.rfind(prefix, 0), 0u) << "allocation " << n << ": " << ui.messages.front().text;
        sawAStop = true;
      }
      if (!ranOut) {
        EXPECT_TRUE(complete);
        break;
      }
    }
    EXPECT_TRUE(sawAStop);
  }
}

TEST_F(InterpDriverTest, OutsideCallersGetTheAbortFlagAsZeroOrOne) {
  read2D(write("two.xy", "SCAT2D\nXYD 2 two 1 head\n0 0 1\n1 0 2\n"));
  const struct {
    const char* set;
    unsigned char expected;  // 1: stopped (too few points)
  } cases[] = {{"grid", 0}, {"two", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    options.scatterSetName = c.set;
    std::vector<double> targets = {0.5, 0.5, 0};
    sciInterpRequest request;
    request.targets = &targets;
    request.showProgress = false;
    sciInterpResults results;
    unsigned char abort = 7;
    ASSERT_TRUE(scInterpolateToPoints(request, options, results, abort));
    EXPECT_EQ(abort, c.expected);
    EXPECT_EQ(results.values.empty(), c.expected == 1);
  }
}

// Each step of a transient run shows its own "Interpolating timestep" text, and the display closes
// with the run, however many steps it had.
TEST_F(InterpDriverTest, EveryStepShowsItsTextAndTheProgressDisplayEndsWithTheRun) {
  addTransientDataSet("steps", {"0", "1", "2"});
  if (HasFatalFailure()) return;

  const InstalledBar installed;
  options.dataSetName = "steps";
  options.allTimeSteps = true;
  std::vector<double> targets = {0.5, 0.5, 0};
  sciInterpRequest request;
  request.targets = &targets;
  request.showProgress = true;
  sciInterpResults results;
  bool abort = true;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_FALSE(abort);
  EXPECT_EQ(results.steps, 3);
  std::vector<std::string> begun;
  for (const auto& shown : ui.statusTexts)
    if (shown.text.find("(0%)") != std::string::npos) begun.push_back(shown.text);
  EXPECT_EQ(begun, (std::vector<std::string>{"Interpolating timestep : 0.00 (0%)", "Interpolating timestep : 1.00 (0%)",
                                             "Interpolating timestep : 2.00 (0%)"}));
  EXPECT_FALSE(utShowProgress(0.5, "after", 1)) << "the progress display is still open after the run";

  // In 3D the tessellation and the natural-neighbour set-up show their own progress; the step's text
  // comes back after each.
  readCloud();
  inInstallNaturalNeighborScheme();
  EInterpOptions nn{false, false};
  nn.method = IN_NATURAL_NEIGHBOR;
  nn.scatterSetName = "cloud";
  std::vector<double> inside = {0.5, 0.5, 0.5};
  request.targets = &inside;
  sciInterpResults nnResults;
  ui.statusTexts.clear();
  ASSERT_TRUE(sciInterpolateToPoints(request, nn, nnResults, abort));
  ASSERT_FALSE(abort) << (ui.messages.empty() ? "" : ui.messages.back().text);
  std::vector<std::string> shown;  // each text once, without its percentage
  for (const auto& status : ui.statusTexts) {
    const std::string text = status.text.substr(0, status.text.rfind(" ("));
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Interpolating timestep : 0.00", "Tesselating Mesh Nodes ...",
                                             "Interpolating timestep : 0.00",
                                             "Initializing natural neighbor interpolation...",
                                             "Interpolating timestep : 0.00"}));
  EXPECT_FALSE(utShowProgress(0.5, "after", 1));
}

// The natural-neighbour set-up in 3D runs a display of its own; once it is done the step's display
// shows again, fills and starts again from nothing, so the set-up's full bar and text do not stand
// over the first targets.
TEST_F(InterpDriverTest, TheStepsProgressStartsAgainAfterTheNaturalNeighbourSetUp) {
  const InstalledBar installed;
  readCloud();
  inInstallNaturalNeighborScheme();
  EInterpOptions nn{false, false};
  nn.method = IN_NATURAL_NEIGHBOR;
  nn.scatterSetName = "cloud";
  std::vector<double> targets;
  for (int i = 0; i < 100; ++i) targets.insert(targets.end(), {0.3 + 0.004 * i, 0.5, 0.5});
  sciInterpRequest request;
  request.targets = &targets;
  sciInterpResults results;
  bool abort = true;
  ui.statusTexts.clear();
  ASSERT_TRUE(sciInterpolateToPoints(request, nn, results, abort));
  ASSERT_FALSE(abort) << (ui.messages.empty() ? "" : ui.messages.back().text);
  std::vector<std::string> afterSetUp;
  bool setUpShown = false;
  for (const auto& status : ui.statusTexts) {
    if (status.text.rfind("Initializing natural neighbor interpolation...", 0) == 0) {
      setUpShown = true;
      afterSetUp.clear();
    } else if (setUpShown && afterSetUp.size() < 3) {
      afterSetUp.push_back(status.text);
    }
  }
  ASSERT_TRUE(setUpShown);
  EXPECT_EQ(afterSetUp, (std::vector<std::string>{"Interpolating timestep : 0.00 (0%)",
                                                  "Interpolating timestep : 0.00 (100%)",
                                                  "Interpolating timestep : 0.00 (0%)"}));
}

// Under anisotropy the natural-neighbour window takes the target object as the run sees its
// targets: every target of the object lies inside the window's corners, so none is reported outside
// the hull, and gradient nodal functions carry the data's plane out to the object's edges.
TEST_F(InterpDriverTest, AnisotropicNaturalNeighboursCoverTheWholeTargetObject) {
  struct Restore {
    ~Restore() {
      nbSetTargetExtentsSource(nullptr);
      inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
    }
  } restore;
  inInstallNaturalNeighborScheme();
  const int grid2D = 4;
  nbSetTargetExtentsSource([grid2D](int kind, nbTargetExtents& extents) {
    if (kind != grid2D) return false;
    extents = {{-2, -2, 0}, {4, 4, 0}};  // the data lie over [0, 2]^2
    return true;
  });
  const struct {
    double ratio, azimuth;
  } cases[] = {{1, 0}, {3, 0}, {0.25, 0}, {3, 30}, {5, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << " at " << c.azimuth);
    EInterpOptions nn{true, false};
    nn.method = IN_NATURAL_NEIGHBOR;
    nn.scatterSetName = "grid";
    nn.dataSetName = "head";
    nn.anisotropyRatio = c.ratio;
    nn.anisotropyAzimuth = c.azimuth;
    const std::vector<double> corners = {4, 4, 0, -2, -2, 0, 4, -2, 0, -2, 4, 0, 1, 1, 0};
    std::vector<double> targets = corners;
    sciInterpRequest request;
    request.targets = &targets;
    request.targetKind = grid2D;
    request.showProgress = false;
    sciInterpResults results;
    bool abort = true;
    ui.messages.clear();
    ASSERT_TRUE(sciInterpolateToPoints(request, nn, results, abort));
    ASSERT_FALSE(abort);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    for (size_t t = 0; t < corners.size() / 3; ++t)
      EXPECT_NEAR(results.values[0][t], corners[3 * t] + 2 * corners[3 * t + 1] + 1, 1e-4) << "target " << t;
  }
}

}  // namespace
