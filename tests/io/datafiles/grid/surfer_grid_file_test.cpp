// Surfer ASCII grids: the file's points become the nodes of a mesh-centred 2D grid with the dataset
// "Z" in the file's order, whatever the line layout; a bad file is refused with its message before
// the old 2D grid is touched.
#include "io/datafiles/grid/SurferGridFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"

namespace {

// Drives the Surfer import end to end: text is written to a temporary file, imported, and then
// checked through the global 2D grid, its active dataset and the recorded messages. Most tests use
// the same 3 by 2 grid, so one list of six expected values serves them all. The grid outlives an
// import, so a test that imports repeatedly deletes it between cases or answers the replacement
// question first. The last test calls the reader directly, filling a plain record, to watch its
// progress reports.
const std::vector<float> kSixValues = {-5.0f, 1.0f, 2.0f, 3.0f, 4.0f, 9.0f};

class SurferGridFileTest : public GridFixture {
 protected:
  // The file is removed last and may never have been written; remove then just returns false.
  void TearDown() override {
    GridFixture::TearDown();
    std::filesystem::remove(path);
  }
  // The temporary stream is closed at the end of its statement, so the text is on disk before the
  // path is returned. Binary mode keeps CR LF pairs and NUL bytes as given, and each call replaces
  // the previous content.
  const std::string& Write(const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    ui.messages.clear();
    return texts;
  }
  // Without an active dataset the list is empty, so a comparison fails instead of dereferencing
  // null. The active flags are fetched only because the call needs them.
  static std::vector<float> ZValues() {
    functionrec* z = ge2DGrid().scalarData.GetActive(false);
    std::vector<float> values;
    std::vector<unsigned char> active;
    if (z) z->GetScalarValues(0, values, active);
    return values;
  }

  // The process id keeps test processes running at the same time from sharing a file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("zelt-surfer-" + std::to_string(::getpid()) + ".grd")).string();
};

// Three columns over x 0 to 10 give nodes 10 / (3 - 1) = 5 apart, two rows over y 0 to 5 also 5.
// The z range 1 to 2 is deliberately narrower than the values, -5 to 9, so a range taken from the
// values would show.
constexpr const char* kHeader3x2 = "DSAA\n3 2\n0 10\n0 5\n1 2\n";

TEST_F(SurferGridFileTest, PointsBecomeNodesAndValuesTheDataSetZ) {
  ASSERT_TRUE(daiImportSurferAsciiGridFile(Write(std::string(kHeader3x2) + "-5 1 2\n3 4 9\n")));
  gridrec& g = ge2DGrid();
  // Points are nodes, so the cells number (3 - 1) * (2 - 1) = 2.
  EXPECT_EQ(g.NumCells(), 2);
  EXPECT_EQ(g.NumNodes(), 6);
  EXPECT_EQ(g.gridType, kMeshCentred);
  EXPECT_EQ(g.edgesX, (std::vector<double>{0.0, 5.0, 10.0}));
  EXPECT_EQ(g.edgesY, (std::vector<double>{0.0, 5.0}));
  // Node ids follow the file: the first row at ymin from xmin, so the fifth node is (5, 5).
  Point3d fifth;
  // Ids count from 1: nodes 1 to 3 are the row at y = 0, so 5 is the middle of the second row.
  geGet2DNodeLocation(&fifth, 5);
  EXPECT_DOUBLE_EQ(fifth.x, 5.0);
  EXPECT_DOUBLE_EQ(fifth.y, 5.0);
  EXPECT_DOUBLE_EQ(fifth.z, 1.0) << "the grid lies at zmin";

  functionrec* z = g.scalarData.GetActive(false);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(g.scalarData.count(), 1);
  EXPECT_EQ(z->GetName(), "Z");
  EXPECT_EQ(z->GetNumTimesteps(), 1);
  EXPECT_DOUBLE_EQ(z->GetTime(0), 0.0);
  EXPECT_DOUBLE_EQ(z->GetRefTime(), DATASET_NONE);
  EXPECT_DOUBLE_EQ(z->GetTimestepMin(0), 1.0) << "the header's zmin, not the values' minimum";
  EXPECT_DOUBLE_EQ(z->GetTimestepMax(0), 2.0);
  EXPECT_EQ(ZValues(), kSixValues);
  ASSERT_NE(z->GetTreeItem(), nullptr);
  const ETreeItem* item = ptGetFirstChildItem(g.treeItem);
  ASSERT_NE(item, nullptr) << "the dataset's item stands under the 2D grid's root";
  EXPECT_EQ(ptGetItemText(item), "Z");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SurferGridFileTest, AnyLineLayoutGivesTheSameValues) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Values are taken as one stream across line ends, but each header line gives only its leading
  // numbers: the 8 8 after the z range must not become the first two values.
  const Case cases[] = {
      {"a row over two lines", "DSAA\n3 2\n0 10\n0 5\n1 2\n-5 1\n2\n3\n4 9\n"},
      {"two rows on one line", "DSAA\n3 2\n0 10\n0 5\n1 2\n-5 1 2 3 4 9\n"},
      {"extra values after the last row", "DSAA\n3 2\n0 10\n0 5\n1 2\n-5 1 2\n3 4 9\n7 7 7\n"},
      {"a title line first", "grid of heads\nDSAA\n3 2\n0 10\n0 5\n1 2\n-5 1 2\n3 4 9\n"},
      {"the card inside a line", "made DSAA today\n3 2\n0 10\n0 5\n1 2\n-5 1 2\n3 4 9\n"},
      {"text after the header numbers", "DSAA\n3 2 cols rows\n0 10 x\n0 5 y\n1 2 z 8 8\n-5 1 2\n3 4 9\n"},
      {"commas, tabs and CR LF", "DSAA\r\n3,2\r\n0\t10\r\n0 5\r\n1 2\r\n-5,1,2\r\n3\t4 9\r\n"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(daiImportSurferAsciiGridFile(Write(c.text))) << c.name;
    EXPECT_EQ(ZValues(), kSixValues) << c.name;
    EXPECT_EQ(ge2DGrid().NumNodes(), 6) << c.name;
    // A grid left here would make the next import ask about replacing it, and with no answer
    // queued that import returns false.
    daDelete2DGridData();
  }
}

// Each bad file shows its warning after OK to the replacement, and the old grid stays.
TEST_F(SurferGridFileTest, BadFilesAreRefusedAndKeepTheOldGrid) {
  const std::string noCard =
      "Could not find the DSAA card.  Make sure this is an ASCII (not binary) Surfer grid file.  Import aborted.";
  const std::string counts = "Error reading nCol and nRow info.  Import aborted.";
  const std::string xs = "Error reading xmin and xmax info.  Import aborted.";
  const std::string ys = "Error reading ymin and ymax info.  Import aborted.";
  const std::string zs = "Error reading zmin and zmax info.  Import aborted.";
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  // The explicit length 10 keeps the NUL bytes, where a plain literal would end at the first. The
  // y extent case has finite ends, but their difference, 2e308, overflows a double.
  const Case cases[] = {
      {"binary grid", std::string("DSBB\x03\x00\x02\x00\x00\x00", 10) + std::string(40, '\x01'), noCard},
      {"empty file", "", noCard},
      {"counts missing", "DSAA\n3\n0 10\n0 5\n1 2\n", counts},
      {"one column: no cell size", "DSAA\n1 2\n0 10\n0 5\n1 2\n1 2\n", counts},
      {"more cells than a grid holds", "DSAA\n30000 30000\n0 10\n0 5\n1 2\n", counts},
      {"xmax not a number", "DSAA\n3 2\n0 ten\n0 5\n1 2\n1 2 3 4 5 6\n", xs},
      {"x not increasing", "DSAA\n3 2\n10 10\n0 5\n1 2\n1 2 3 4 5 6\n", xs},
      {"y infinite", "DSAA\n3 2\n0 10\n0 inf\n1 2\n1 2 3 4 5 6\n", ys},
      {"y extent beyond the doubles", "DSAA\n3 2\n0 10\n-1e308 1e308\n1 2\n1 2 3 4 5 6\n", ys},
      {"x cells too thin to tell apart", "DSAA\n3 2\n0 1e-310\n0 5\n1 2\n1 2 3 4 5 6\n", xs},
      {"header cut short", "DSAA\n3 2\n0 10\n0 5\n", zs},
      {"z not a number", "DSAA\n3 2\n0 10\n0 5\nnan 2\n1 2 3 4 5 6\n", zs},
      // Lines 1 to 11 hold the card, the header and five values: the sixth is missing.
      {"values missing", "DSAA\n3 2\n0 10\n0 5\n1 2\n1\n2\n3\n4\n5\n\n",
       "Premature end of file on line 12.  Import aborted."},
      // Far more values than the file could hold: refused without allocating them all.
      {"counts beyond the file", "DSAA\n4000 4000\n0 10\n0 5\n1 2\n1 2 3\n",
       "Premature end of file on line 7.  Import aborted."},
  };
  for (const Case& c : cases) {
    // The old grid has 4 cells and a good import 2, so the count tells which one is present.
    build2D(2, 2);
    // Drops whatever building the grid reported, leaving only the import's messages to compare.
    Messages();
    ui.queueAnswer(IDOK);
    EXPECT_FALSE(daiImportSurferAsciiGridFile(Write(c.text))) << c.name;
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Only one 2D grid can be displayed.  Delete existing grid?",
                                                    c.message}))
        << c.name;
    EXPECT_EQ(ge2DGrid().NumCells(), 4) << c.name;
    daDelete2DGridData();
  }
}

TEST_F(SurferGridFileTest, TheReplacementQuestionDecides) {
  Write(std::string(kHeader3x2) + "-5 1 2\n3 4 9\n");
  build2D(2, 2);
  // No answer is queued, so the question counts as cancelled.
  EXPECT_FALSE(daiImportSurferAsciiGridFile(path)) << "Cancel";
  EXPECT_EQ(ge2DGrid().NumCells(), 4);
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(daiImportSurferAsciiGridFile(path));
  EXPECT_EQ(ge2DGrid().NumCells(), 2);
  EXPECT_EQ(ZValues(), kSixValues);
}

TEST_F(SurferGridFileTest, AMissingFileIsAnError) {
  // Nothing is ever written under this name.
  EXPECT_FALSE(daiImportSurferAsciiGridFile(path + ".gone"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"The file could not be opened for reading."}));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_FALSE(ge2DGrid().exists());
}

// Keeps the positions it is sent, so the test can see how far the reading got.
struct RecordingProgress : ProgressControl {
  void setRange(int, int) override {}
  void setPosition(int position) override { positions.push_back(position); }
  bool setVisible(bool) override { return false; }
  std::vector<int> positions;
};

// A file above 30000 bytes reports its reading under its name, a smaller one does not; every value
// is stored, none is taken as blank.
TEST_F(SurferGridFileTest, ALargeFileShowsProgressAndKeepsEveryValue) {
  RecordingProgress control;
  utSetProgressWindow(&control);
  std::string text = "DSAA\n100 80\n0 99\n0 79\n0 1.70141e38\n";
  // Every seventh value is 1.70141e38, the first included; 7999 leaves remainder 5 and stays an
  // ordinary number. Ten values a line spread each row of 100 over ten lines.
  for (int n = 0; n < 8000; ++n) text += (n % 7 == 0 ? "1.70141e38" : std::to_string(n)) + (n % 10 == 9 ? "\n" : " ");
  // Guards the premise: a shorter text would show no progress and fail further down for a
  // misleading reason.
  ASSERT_GT(text.size(), 30000u);
  SurferGrid grid;
  {
    EProgress progress;
    ASSERT_TRUE(daReadSurferAsciiGrid(Write(text), grid, progress));
  }
  ASSERT_EQ(grid.values.size(), 8000u);
  EXPECT_FLOAT_EQ(grid.values[0], 1.70141e38f);
  EXPECT_FLOAT_EQ(grid.values[7999], 7999.0f);
  ASSERT_FALSE(ui.statusTexts.empty());
  EXPECT_EQ(ui.statusTexts.front().text, "Reading Surfer file \"" + std::filesystem::path(path).filename().string() +
                                             "\". (0%)");
  EXPECT_GT(control.positions.back(), 50) << "the progress follows the values read";

  // Cleared so that the check below sees only what the small file reports.
  ui.statusTexts.clear();
  {
    EProgress progress;
    ASSERT_TRUE(daReadSurferAsciiGrid(Write(std::string(kHeader3x2) + "-5 1 2\n3 4 9\n"), grid, progress));
  }
  EXPECT_TRUE(ui.statusTexts.empty());
  // The control is local to this test, so the global pointer to it is withdrawn before it goes.
  utSetProgressWindow(nullptr);
  utResetProgress();
}

}  // namespace
