// Calibration targets through a recording canvas: the symbol's beam, bar, colours and arrow, the
// mean target size of a coverage and the order and mode of a coverage's targets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "FakeObservations.h"
#include "display/ObservationDisplay.h"
#include "map/features/FeatureRecords.h"
#include "map/targets/CoverageTargets.h"
#include "map/targets/TargetSettings.h"
#include "core/settings/SettingsStore.h"

namespace {

// Checks calibration targets from the symbol's geometry up to the drawing of a whole coverage. The
// recording canvas maps world to screen unchanged, so a test reads the positions it set up
// directly from the recorded calls. A fake source of target values supplies intervals and
// deviations, from which the mean target size is computed into the shared settings as the
// normaliser that scales the symbols. Those settings outlive a test, so the fixture puts them
// back; the last tests also take them through a settings file.
struct RecordingCanvas : ETargetCanvas {
  void ToScreen(const Point3d& world, double* px, double* py) override {
    *px = world.x, *py = world.y;
    at.push_back(world);
  }
  void Draw(const obTargetShape& shape) override { shapes.push_back(shape); }
  void SetProjectionMode(int mode) override { modes.push_back(mode); }
  std::vector<Point3d> at;
  std::vector<obTargetShape> shapes;
  std::vector<int> modes;
};

// Only red, green and blue count; the fourth value of a colour is not compared.
bool same(const drColor& a, const drColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
drColor standard(int n) {
  drColor c;
  drGetStandardColor(n, &c);
  return c;
}

class TargetsTest : public ::testing::Test {
 protected:
  // The settings and both services are global, so a test that skipped this would hand its
  // normaliser or its fake to the next one.
  void TearDown() override {
    obTargetSettings() = {};
    obSetObservationTargets(nullptr);
    obSetObservationServices(nullptr);
  }
};

// The error is (first - second) / interval, held between -2 and 2: (8 - 5) / 2 = 1.5 fits, while
// (25 - 5) / 2 = 10 is cut to 2 and gets the arrow. No difference means no bar. The colour follows
// the size of the error and not its sign.
TEST_F(TargetsTest, TheBarMeasuresTheErrorInIntervals) {
  obTargetSettings().normaliser = 2.0;  // h = 20 x interval / 2
  const struct {
    double first, second;
    bool bar, arrow;
    double error;
    int colour;
  } cases[] = {{5, 5, false, false, 0, 15}, {8, 5, true, false, 1.5, 3}, {25, 5, true, true, 2, 6},
               {-15, 5, true, true, -2, 6}, {6, 5, true, false, 0.5, 15}};
  for (const auto& c : cases) {
    const obTargetShape s = BuildTargetSymbol(100, 50, c.first, c.second, 2.0, false, nullptr, 1, 1);
    const double h = 20.0;
    EXPECT_EQ(s.bar, c.bar) << c.first;
    EXPECT_EQ(s.arrow, c.arrow) << c.first;
    EXPECT_DOUBLE_EQ(s.error, c.error) << c.first;
    EXPECT_TRUE(same(s.barColour, standard(c.colour))) << c.first;
    EXPECT_TRUE(same(s.beamColour, standard(1)));
    ASSERT_EQ(s.beam.size(), 3u);
    EXPECT_DOUBLE_EQ(s.beam[0].y0, 50 - h) << "the beam spans one interval up and down";
    EXPECT_DOUBLE_EQ(s.beam[2].x0, 100 - (5 + 4)) << "left of the point";
    EXPECT_EQ(s.centre.width, 2);
    if (c.bar) {
      // Screen y grows downwards, so a positive error ends at a smaller y: 50 - 1.5 x 20 = 20.
      EXPECT_DOUBLE_EQ(s.barCorners[1].y, std::round(50 - c.error * h)) << c.first;
    }
  }
  const obTargetShape up = BuildTargetSymbol(100, 50, 25, 5, 2.0, false, nullptr, 1, 1);
  // The bar stops at two intervals, 2 x 20 = 40 pixels from the point, and the tip lies 12 further
  // on.
  EXPECT_DOUBLE_EQ(up.arrowHead[2].y, 50 - 40 - 12) << "the arrow's tip above the beam";
  const obTargetShape down = BuildTargetSymbol(100, 50, -15, 5, 2.0, false, nullptr, 1, 1);
  EXPECT_DOUBLE_EQ(down.arrowHead[2].y, 50 + 40 + 12);
}

// The two scales multiply: the half width of 4 becomes 4 x 1.5 x 1 = 6, or 12 at a display scale
// of 2. The height grows by the same factor, from 20 to 30 or 60 on each side.
TEST_F(TargetsTest, TheMapDisplayScaleSizesTheTargetWithTheirOwnScale) {
  obTargetSettings().normaliser = 2.0;
  obTargetSettings().scale = 1.5;
  const struct {
    double displayScale, halfWidth;
  } cases[] = {{1.0, 6.0}, {2.0, 12.0}};
  for (const auto& c : cases) {
    dpObservationDisplay().calibrationTargetScale = c.displayScale;
    const obTargetShape s = BuildTargetSymbol(100, 50, 5, 5, 2.0, false, nullptr, 1, 1);
    ASSERT_EQ(s.beam.size(), 3u);
    EXPECT_DOUBLE_EQ(s.beam[0].x1 - s.beam[0].x0, 2 * c.halfWidth) << c.displayScale;
    EXPECT_DOUBLE_EQ(s.beam[2].y1 - s.beam[2].y0, 2 * 20.0 * c.halfWidth / 4.0) << c.displayScale;
  }
  // The fixture resets the target settings only, so the display scale is put back here.
  dpObservationDisplay() = {};
}

TEST_F(TargetsTest, LightColoursAGivenColourAndANormaliserOfZero) {
  const obTargetShape light = BuildTargetSymbol(0, 0, 8, 5, 2.0, true, nullptr, 1, 1);
  EXPECT_TRUE(same(light.barColour, {255, 255, 150, 0}));
  EXPECT_TRUE(same(light.beamColour, standard(17)));
  const drColor blue{0, 0, 255, 0};
  // A given colour wins over both the light flag and the colour the error would choose, for bar
  // and beam alike.
  const obTargetShape given = BuildTargetSymbol(0, 0, 25, 5, 2.0, true, &blue, 1, 1);
  EXPECT_TRUE(same(given.barColour, blue));
  EXPECT_TRUE(same(given.beamColour, blue));
  // A normaliser of zero gives a beam without height, both ends at the point's own y, instead of a
  // division by zero.
  obTargetSettings().normaliser = 0.0;
  const obTargetShape flat = BuildTargetSymbol(0, 10, 8, 5, 2.0, false, nullptr, 1, 1);
  EXPECT_DOUBLE_EQ(flat.beam[0].y0, 10.0);
  EXPECT_DOUBLE_EQ(flat.beam[1].y0, 10.0);
}

class FakeTargets : public EObservationTargets {
 public:
  void ObsPointIntervals(const coveragerec*, std::vector<double>& i, std::vector<double>& d) const override {
    i = intervals, d = deviations;
  }
  // Matching on x = 10 lets one point of a list have a target while the others answer with an
  // empty value.
  obTargetValues PointTarget(const fpointrec* p) const override { return p->x == 10 ? hit : obTargetValues{}; }
  obTargetValues ArcTarget(const farcrec*) const override { return hit; }
  obTargetValues PolygonTarget(const fpolyrec*) const override { return hit; }
  std::vector<double> intervals, deviations;
  obTargetValues hit{true, 5.0, 7.0, 1.0, false, "MODFLOW"};
};

TEST_F(TargetsTest, MeanTargetSizeAndTheOrderOfACoveragesTargets) {
  auto fake = std::make_unique<FakeTargets>();
  // The service takes ownership below; this pointer stays usable for changing the fake's lists
  // until the service is replaced.
  FakeTargets* targets = fake.get();
  obSetObservationTargets(std::move(fake));
  coveragerec coverage;
  fpointrec p1, p2;
  p2.x = 10, p2.y = 20;  // only the second point has a target
  p1.next = &p2;
  coverage.points.head = &p1;
  farcrec arc;
  arc.labelPoint = {30, 40, 0};
  coverage.arcs.head = &arc;
  fpolyrec polygon;
  polygon.labelPoint = {50, 60, 0};
  coverage.polygons.head = &polygon;

  // Statistic 0 takes the mean interval, (2 + 4 + 6) / 3 = 4. Statistic 1 takes twice the mean
  // deviation, 2 x (1 + 2 + 3) / 3 = 4. The nines fill the list that must not be read, and empty
  // lists give 0.
  const struct {
    int statistic;
    std::vector<double> intervals, deviations;
    double mean;
  } cases[] = {{0, {2, 4, 6}, {9, 9, 9}, 4.0}, {1, {9, 9, 9}, {1, 2, 3}, 4.0}, {0, {}, {}, 0.0}};
  for (const auto& c : cases) {
    obTargetSettings().statistic = c.statistic;
    targets->intervals = c.intervals, targets->deviations = c.deviations;
    ComputeMeanTargetSize(&coverage);
    EXPECT_DOUBLE_EQ(obTargetSettings().normaliser, c.mean) << c.statistic;
  }

  RecordingCanvas canvas;
  // The last case above left statistic 0 and empty lists in place.
  DrawCoverageTargets(&coverage, nullptr, canvas);  // no observation points: mean 0, targets still drawn
  EXPECT_DOUBLE_EQ(obTargetSettings().normaliser, 0.0);
  // The order is points, then arcs, then polygons. The first point has no target and must not
  // reach the canvas at all.
  ASSERT_EQ(canvas.at.size(), 3u) << "point 2, the arc, the polygon";
  EXPECT_DOUBLE_EQ(canvas.at[0].x, 10);
  EXPECT_DOUBLE_EQ(canvas.at[1].y, 40);
  EXPECT_DOUBLE_EQ(canvas.at[2].x, 50);
  EXPECT_EQ(canvas.modes, (std::vector<int>{1, 0})) << "pixels for the overlay, world again after";
  EXPECT_DOUBLE_EQ(canvas.shapes[0].error, 2.0) << "computed 7 against observed 5 in an interval of 1";
}

// Without a coverage the drawing returns before it switches the projection mode, and the mean of 3
// survives both calls.
TEST_F(TargetsTest, NoCoverageDrawsNothingAndKeepsTheMean) {
  obTargetSettings().normaliser = 3.0;
  RecordingCanvas canvas;
  DrawCoverageTargets(nullptr, nullptr, canvas);
  ComputeMeanTargetSize(nullptr);
  EXPECT_TRUE(canvas.modes.empty());
  EXPECT_DOUBLE_EQ(obTargetSettings().normaliser, 3.0);
}

TEST_F(TargetsTest, ArcGroupsAndMeasurementNames) {
  fpointrec end;
  end.x = 7, end.y = 8, end.z = 9;
  farcrec arc;
  arc.endNode = &end;
  farcgrouplink link{&arc, nullptr};
  farcgrouprec group;
  group.arcLinks = &link;
  // An arc group is placed at the end node of its arc.
  const Point3d at = GetTargetLocation({nullptr, nullptr, &group, nullptr});
  EXPECT_DOUBLE_EQ(at.x, 7);
  EXPECT_DOUBLE_EQ(at.z, 9);
  group.arcLinks = nullptr;  // the links are the test's own
  auto fake = std::make_unique<FakeObservations>();
  FakeObservations* obs = fake.get();
  obs->coverages.push_back({"obs", {"Head", "Flow"}, {false, false}, {}});
  obSetObservationServices(std::move(fake));
  const coveragerec* coverage = FakeObservations::Handle(obs->coverages[0]);
  EXPECT_EQ(FindMeasurementIndex(coverage, "Flow"), 1);
  // An unknown name gives 0, the same index as the first measurement, so the result alone does not
  // tell a miss from "Head".
  EXPECT_EQ(FindMeasurementIndex(coverage, "Level"), 0);
}

// The "Observation Tools" settings are written in their section and read back; a reset gives the
// defaults and the normaliser 1, which is never stored.
TEST_F(TargetsTest, ObservationToolsSettingsAreWrittenAndReadBack) {
  // The process id keeps test runs at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zelt-targets-" + std::to_string(::getpid()) + ".txt");
  // Each value differs from its default, so a setting that was not written or not read shows up.
  obTargetSettings() = {false, 1, 2.5, 7.0};
  ASSERT_TRUE(stOpenTextExport(path.string()));
  // The argument picks the direction: 1 writes, 2 resets to the defaults and 0 reads.
  ExchangeObservationTools(1);
  stCloseSettings();
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str(), "[Observation Tools]\nObTarget Display=0\nObTarget Stat=1\nObTarget Scale=2.5\n");
  // Reset before reading, so the values checked at the end can only come from the file.
  ExchangeObservationTools(2);
  EXPECT_TRUE(obTargetSettings().show);
  EXPECT_EQ(obTargetSettings().statistic, 0);
  EXPECT_EQ(obTargetSettings().scale, 1.0);
  EXPECT_EQ(obTargetSettings().normaliser, 1.0);
  ASSERT_TRUE(stReadSettingsFile(path.string()));
  ExchangeObservationTools(0);
  stClearSettings();
  EXPECT_FALSE(obTargetSettings().show);
  EXPECT_EQ(obTargetSettings().statistic, 1);
  EXPECT_EQ(obTargetSettings().scale, 2.5);
  EXPECT_EQ(obTargetSettings().normaliser, 1.0);
  std::filesystem::remove(path);
}

// A table that lacks the section (an older project, a settings file) reads as the defaults, not as
// the values the last project left.
TEST_F(TargetsTest, ATableWithoutObservationToolsReadsAsTheDefaults) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zelt-targets-none-" + std::to_string(::getpid()) + ".txt");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(path) << "[Version]\nINI Version=1536\n";
  obTargetSettings() = {false, 1, 2.5, 7.0};
  ASSERT_TRUE(stReadSettingsFile(path.string()));
  ExchangeObservationTools(0);
  stClearSettings();
  std::filesystem::remove(path);
  EXPECT_TRUE(obTargetSettings().show);
  EXPECT_EQ(obTargetSettings().statistic, 0);
  EXPECT_EQ(obTargetSettings().scale, 1.0);
  EXPECT_EQ(obTargetSettings().normaliser, 1.0);
}

}  // namespace
