// The 1D initial condition's starting stage file: generated only with a chosen scatter set and
// data set, refused for a 1D mesh without nodes and elements, named by the record after it was made
// while the level's file switch stays the user's, and written in pieces that add up to the whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/text/FormatReal.h"
#include "data/DataSetList.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "models/wash123d/WashOptions.h"
#include "models/wash123d/WashStageFile.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The project tree, scatter module, 1D mesh and interpolation function are shared by all tests, so
// the fixture resets them. The process id in the folder name keeps test programs that run side by
// side out of each other's files.
class WashStageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    folder = std::filesystem::temp_directory_path() / ("zelt-wash-stage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ic.outputPath = (folder / "site").string();
    ic.generateFromScatter = true;
  }
  void TearDown() override {
    wsSetStageInterpolation(nullptr);
    meSet1DMesh(nullptr);
    scResetScatterModule();
    ptResetTree();
    std::filesystem::remove_all(folder);
  }
  // A river of the given points joined in a chain, and a 2D scatter set with the data set "stage".
  void makeSources(int points) {
    auto river = std::make_unique<E1DMeshWASH>();
    river->modelKind = 1;
    for (int i = 0; i < points; ++i) river->AddPoint(i, 0, 0);
    // A chain of n points has n - 1 segments: 3 points give the 2 elements that the stage file
    // later reports as NC.
    for (int i = 0; i + 1 < points; ++i) river->AddSegment(i, i + 1);
    // One point would leave the chain without segments. Joining it to itself gives the mesh an
    // element, so the refusal must come from the node count and not from missing elements.
    if (points == 1) river->AddSegment(0, 0);
    meSet1DMesh(std::move(river));
    scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
    // The corners are not in line, so they form one triangle, and it encloses the river points
    // that the tests use, (0,0) to (2,0).
    for (auto [x, y] : {std::pair{-1.0, -1.0}, {10.0, -1.0}, {0.0, 10.0}}) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x, v->y = y;
    }
    vrNumberVertices(set->points);
    EDataSetList::ScalarSteps steps;
    steps.name = "stage";
    // One time step with a value per vertex, in the order the vertices were added; times, minima
    // and maxima hold one entry for each step.
    steps.values = {{1, 2, 3}};
    steps.times = {0};
    steps.minima = {1};
    steps.maxima = {3};
    scNewScatterDataSet(*set, steps);
    // The record refers to its source by the set's id and the data set's name, so clearing the
    // name is enough to undo the choice.
    ic.scatterSetId = set->guid;
    ic.scatterDatasetName = "stage";
  }
  // Runs the real writer on a temporary file and returns the cards it wrote. Any stage file is a
  // separate file in the test folder, and ic itself may be changed by the call.
  std::string write() {
    std::FILE* file = std::tmpfile();
    ic.Write(file, 1);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
  }
  std::filesystem::path stagePath() const { return folder / "site.1stg"; }

  RecordingUserInterface ui;
  std::filesystem::path folder;
  EWs1DFlowInitConds ic;
};

TEST_F(WashStageFileTest, WithoutAChosenSetTheCardsAreWrittenFromTheRecord) {
  makeSources(3);
  ic.scatterDatasetName.clear();
  ic.levelValue = 4.5;
  // The expected record is copied before writing, with outputPath emptied, because Write clears
  // that path in the record and must leave all else as it was.
  const EWs1DFlowInitConds before = [this] {
    EWs1DFlowInitConds copy = ic;
    copy.outputPath.clear();
    return copy;
  }();
  EXPECT_EQ(write(), "ICH 0 0 4.5\nICU 0 0.0\nICS 0\nICT 0.0\nICF 0\n");
  EXPECT_EQ(ic, before) << "the writer's settings are dropped afterwards";
  EXPECT_FALSE(std::filesystem::exists(stagePath()));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WashStageFileTest, AMeshOfOneNodeIsRefused) {
  makeSources(1);
  // The cards are ignored here; what counts is the message, the absent file and the unchanged file
  // name.
  write();
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Unable to generate 1D initial condition. 1D mesh must "
                                                              "have nodes and elements. Aborting."});
  EXPECT_FALSE(std::filesystem::exists(stagePath()));
  EXPECT_EQ(ic.levelFile, "Not Specified");
}

TEST_F(WashStageFileTest, WithoutTheRiverInterpolationNoStageFileIsLeft) {
  makeSources(3);
  // No interpolation function is set in this test, so no values can be made: the card keeps 0 and
  // the level is not read from a file.
  EXPECT_EQ(write().rfind("ICH 0 ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(stagePath()));
  EXPECT_EQ(ic.levelFile, "Not Specified");
}

TEST_F(WashStageFileTest, AGeneratedFileIsNamedByTheRecordAndReadByTheCards) {
  makeSources(3);
  // A simple replacement for the river interpolation: node i gets i / 2, so the three nodes yield
  // 0.0, 0.5 and 1.0. It also checks that it is handed a finished triangulation and the values of
  // the chosen data set.
  wsSetStageInterpolation([](const EWs1DFlowInitConds&, const E1DMeshWASH& mesh, scatterrec&, trianglelistrec& triangles,
                             const std::vector<float>& values, std::vector<double>& out) {
    EXPECT_NE(triangles.head, nullptr);
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3}));
    for (std::size_t i = 0; i < mesh.points.size(); ++i) out.push_back(0.5 * static_cast<double>(i));
    // The values may outnumber the nodes: the file lists 7.0 as a fourth value while ND stays 3.
    out.push_back(7.0);  // one lake
    return true;
  });
  // The leading 1 makes the card read the level from the file, although levelFromFile in the
  // record is still false afterwards.
  EXPECT_EQ(write().rfind("ICH 1 0 0.0\n", 0), 0u);
  EXPECT_EQ(ic.levelFile, stagePath().string());
  EXPECT_FALSE(ic.levelFromFile) << "the user's switch stays";
  std::ifstream file(stagePath());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(),
            "DATASET\nOBJTYPE \"mesh1d\"\nBEGSCL\nND 3\nNC 2\nName \"starting stage-depth\"\nTS 0 0.0\n"
            "0.0\n0.5\n1.0\n7.0\nENDDS\n");
}

TEST_F(WashStageFileTest, ALargeFileIsWrittenInPiecesThatMakeTheWhole) {
  std::vector<double> values(10000);
  // Dividing by 7 gives values with long fractions, so the lines are long enough to need several
  // pieces.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = 1000.0 + static_cast<double>(i) / 7.0;
  std::vector<std::string> pieces;
  wsiFormatStageFile(10000, 9999, values, [&](const std::string& piece) { pieces.push_back(piece); });
  ASSERT_GT(pieces.size(), 2u);
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  std::string expected = "DATASET\nOBJTYPE \"mesh1d\"\nBEGSCL\nND 10000\nNC 9999\nName \"starting stage-depth\"\nTS 0 0.0\n";
  std::ostringstream lines;
  for (double v : values) lines << ouFormatReal(v, -1, 15, 0) << "\n";
  EXPECT_EQ(whole, expected + lines.str() + "ENDDS\n");
  // The last piece is left out, as it holds whatever remains. The loop puts an upper bound on the
  // size of the others.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_LT(pieces[i].size(), 50100u);
}

}  // namespace
