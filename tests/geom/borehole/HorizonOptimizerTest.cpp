// The horizon optimiser's search: what survives between lifts, the best complete table, the
// progress lines, and stopping from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <thread>

#include "core/project/ProjectState.h"
#include "geom/borehole/HorizonGrid.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "geom/borehole/horizons/HorizonOptimizer.h"

namespace {

struct Line {
  int lift = 0;
  double error = 0.0;
  std::string choices;
};

// Stores what the search reports. onLine runs inside Run, on the thread of the search and after
// the line is stored, so a test can react while the search is under way.
class RecordingView : public EHorizonOptimizerView {
 public:
  void AddLine(const std::string& line) override {
    lines.push_back(line);
    if (onLine) onLine();
  }
  void AddPoint(int iteration, double error) override { points.emplace_back(iteration, error); }
  void ResetPlot() override { ++resets; }

  // Lift, error (exact, from the plot) and choices of every line.
  std::vector<Line> Parsed() const {
    std::vector<Line> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::string& text = lines[n];
      std::vector<std::string> fields;
      // Fields are parted by a comma, a tab and a blank, hence the step of 3. After the last field
      // next is the length of the text, so at passes the end and the loop stops.
      for (std::size_t at = 0, next; at <= text.size(); at = next + 3) {
        next = text.find(",\t ", at);
        if (next == std::string::npos) next = text.size();
        fields.push_back(text.substr(at, next - at));
      }
      Line line;
      line.lift = std::stoi(fields[0]);
      // The error in the text is rounded, so the exact one comes from the plot; this needs one
      // point for each line, in the same order.
      line.error = points[n].second;
      line.choices = fields[5].substr(fields[5].find(", ") + 2);
      out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> lines;
  std::vector<std::pair<int, double>> points;
  int resets = 0;
  std::function<void()> onLine;
};

EAutoHorSettings liftSettings(int rowsPerLift, int overlap, int retained) {
  EAutoHorSettings s;
  s.rowsPerLift = rowsPerLift;
  s.rowsOverlapped = overlap;
  s.setsRetained = retained;
  s.gapWeight = 1.0;
  s.slopeWeight = 1.0;
  s.averageSlope = 1.0;
  s.startFromScratch = 0;
  return s;
}

// A table ready for the search, as the command hands it over.
EHorizonTable prepared(std::initializer_list<const char*> columns) {
  EHorizonTable t = grid(columns);
  t.Validate();
  return t;
}

}  // namespace

TEST(HorizonOptimizer, TableWithoutInvalidRowsIsEvaluatedOnceAndKept) {
  EHorizonOptimizer optimizer(prepared({"12", "12"}), liftSettings(5, 1, 3));
  RecordingView view;
  optimizer.Run(view);
  // Five gaps at weight 1 and no slopes, as no neighbour pairs are given, make the error 5.0. The
  // choices at the end are empty because no row had to be settled.
  EXPECT_EQ(view.lines, (std::vector<std::string>{"1,\t 1,\t 5,\t 0.00,\t 5.0,\t 1, "}));
  ASSERT_NE(optimizer.Best(), nullptr);
  EXPECT_EQ(layout(*optimizer.Best()), (std::vector<std::string>{"12", "12"}));
  EXPECT_EQ(view.points, (std::vector<std::pair<int, double>>{{1, 5.0}}));
  EXPECT_EQ(view.resets, 0);
}

class HorizonOptimizerCommandTest : public HorizonTableTest {
 protected:
  // The table's columns on boreholes, every two of them neighbours; cells fall faster from column to
  // column, so that where a cell goes changes the slopes.
  EHorizonTable sloped(std::initializer_list<const char*> columns, EAutoHorSettings& settings) {
    EHorizonTable t = grid(columns);
    for (std::size_t k = 0; k < t.columns.size(); ++k) {
      t.columns[k].borehole = hole("H" + std::to_string(k), double(k), {{1, 1, 0}, {0, 1, 0}});
      // Column k falls by k + 1 per row: in row 1, column 0 has 99 and column 1 has 98. The loop
      // stops one short to leave the bottom cell alone.
      for (std::size_t i = 0; i + 1 < t.columns[k].cells.size(); ++i)
        if (!t.columns[k].cells[i].IsEmpty()) t.columns[k].cells[i].value = 100.0 - double(i * (k + 1));
      // Pairs each column with those before it, so four columns add six pairs. They go into the
      // caller's settings, so this call must come before an optimiser is built from those
      // settings.
      for (std::size_t j = 0; j < k; ++j) settings.pairs.push_back({t.columns[j].borehole, t.columns[k].borehole, 10.0});
    }
    t.Validate();
    return t;
  }
};

// One lift per row: each lift keeps the first of its best leaves, whose choice the next lift's lines
// carry; every other leaf is gone.
TEST_F(HorizonOptimizerCommandTest, EachLiftCarriesOnlyItsFirstBestLeafWhenOneSetIsRetained) {
  // Guards the test against proving nothing: if the leaves of each lift shared one error, keeping
  // the first would look the same as keeping the best.
  bool errorsDiffered = false;
  for (auto columns : {std::initializer_list<const char*>{"1", "2"},
                       std::initializer_list<const char*>{"12", "2.", "23"},
                       std::initializer_list<const char*>{"13", "31", "3."},
                       std::initializer_list<const char*>{"123", "312", "231", "3.."}}) {
    EAutoHorSettings settings = liftSettings(1, 0, 1);
    EHorizonTable table = sloped(columns, settings);
    SCOPED_TRACE(layout(table)[0] + " " + layout(table)[1]);
    EHorizonOptimizer optimizer(table, settings);
    RecordingView view;
    optimizer.Run(view);
    const std::vector<Line> lines = view.Parsed();
    ASSERT_FALSE(lines.empty());
    for (int lift = 1; lift < lines.back().lift; ++lift) {
      const Line* kept = nullptr;
      for (const Line& line : lines) {
        if (line.lift != lift) continue;
        if (kept && line.error != kept->error) errorsDiffered = true;
        // The strict comparison keeps the earlier of two equal errors, which is the leaf the
        // search is expected to carry on.
        if (!kept || line.error < kept->error) kept = &line;
      }
      ASSERT_NE(kept, nullptr);
      for (const Line& line : lines)
        if (line.lift == lift + 1) { EXPECT_EQ(line.choices.substr(0, kept->choices.size()), kept->choices); }
    }
    ASSERT_NE(optimizer.Best(), nullptr);
    EXPECT_TRUE(optimizer.retained.empty());
  }
  EXPECT_TRUE(errorsDiffered) << "the cases must give leaves of different errors";
}

TEST(HorizonOptimizer, OfTwoLeavesOfEqualErrorTheFirstIsRetained) {
  // Keeping HGU 1 or HGU 2 in the top row gives tables of one error.
  EHorizonOptimizer optimizer(prepared({"1", "2"}), liftSettings(1, 0, 3));
  RecordingView view;
  optimizer.Run(view);
  const std::vector<Line> lines = view.Parsed();
  // Three sets may be retained, yet lift 2 gives a single line: the second table of the same error
  // is not kept alongside the first.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].choices, "1 ");
  EXPECT_EQ(lines[1].choices, "2 ");
  EXPECT_EQ(lines[0].error, lines[1].error);
  EXPECT_EQ(lines[2].lift, 2);
  EXPECT_EQ(lines[2].choices, "1 ");
  // The plot is reset once, between the two lifts; the search with a single lift resets nothing.
  EXPECT_EQ(view.resets, 1);
}

TEST(HorizonOptimizer, AStopEndsTheSearchAtTheNextRowVisit) {
  EHorizonOptimizer stoppedFirst(prepared({"1", "2"}), liftSettings(5, 0, 3));
  // Run does not clear a stop requested before it starts, so no table is evaluated and there is no
  // best one.
  stoppedFirst.Stop();
  RecordingView quiet;
  stoppedFirst.Run(quiet);
  EXPECT_TRUE(quiet.lines.empty());
  EXPECT_EQ(stoppedFirst.Best(), nullptr);

  // Stopped from the first report on: the recursion returns without another evaluation.
  EHorizonOptimizer optimizer(prepared({"1234", "2341", "3412", "4123"}), liftSettings(2, 0, 3));
  RecordingView view;
  view.onLine = [&optimizer] { optimizer.Stop(); };
  optimizer.Run(view);
  EXPECT_EQ(view.lines.size(), 1u);
}

TEST(HorizonOptimizer, StoppingFromAnotherThreadEndsALongSearch) {
  std::vector<std::string> columns;
  // Column k starts k steps further in the cycle 1 2 3 4, so each row holds all four HGUs and is
  // invalid; having to settle every row is what makes the search long.
  for (int k = 0; k < 6; ++k) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += char('1' + (i + k) % 4);
    columns.push_back(text);
  }
  EHorizonTable table = grid({columns[0].c_str(), columns[1].c_str(), columns[2].c_str(), columns[3].c_str(),
                              columns[4].c_str(), columns[5].c_str()});
  table.Validate();
  EHorizonOptimizer optimizer(table, liftSettings(6, 1, 4));
  RecordingView view;
  // Counted on the worker thread and read on this one, so it must be atomic; view.lines is not
  // protected, and this thread leaves it alone.
  std::atomic<int> reported{0};
  view.onLine = [&reported] { ++reported; };
  std::thread worker([&] { optimizer.Run(view); });
  while (reported.load() < 3) std::this_thread::yield();
  // Three reports have come in, so the search has begun when it is stopped; join then returns only
  // once Run has ended.
  optimizer.Stop();
  worker.join();
  EXPECT_TRUE(optimizer.Stopped());
}

// The options dialog says "Run..." and the optimiser is aborted before it reached a bottom row.
class AbortedSearch : public EAutoHorDialogs {
 public:
  bool RunOptions(EAutoHorSettings&, EHorizonTable&) override { return true; }
  bool RunOptimizer(EHorizonTable& table, EAutoHorSettings& settings, EHorizonTable& best) override {
    EHorizonOptimizer optimizer(table, settings);
    optimizer.Stop();
    RecordingView view;
    optimizer.Run(view);
    // Without a complete table best stays untouched, and false tells the command to write nothing.
    if (!optimizer.Best()) return false;
    best = *optimizer.Best();
    return true;
  }
};

TEST_F(HorizonOptimizerCommandTest, AbortBeforeAnyBottomRowWritesNothing) {
  boreholerec* a = hole("A", 0, {{10, 1, 4}, {5, 2, 0}, {0, 3, 0}});
  boreholerec* b = hole("B", 10, {{10, 2, 0}, {5, 1, 4}, {0, 3, 0}});
  // Cleared once the boreholes exist, so that a flag found set at the end could only come from the
  // auto-assignment.
  setProjectModifiedFlags(PM_DATA, 0);
  AbortedSearch dialogs;
  EAutoHorSettings preferences = liftSettings(3, 1, 2);
  EXPECT_FALSE(bhAutoAssignHorizons({a, b}, preferences, dialogs));
  // The bottom contacts are 0 as before, not the marker that building the table gives them.
  EXPECT_EQ(horizonIds(a), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(horizonIds(b), (std::vector<int>{0, 4, 0}));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);
}
