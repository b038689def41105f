// The SEEP2D input file: hand-written files of the wide and the narrow layout read in both modes,
// what the writer refuses or asks, and the writer's files read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Seep2dProfile.h"
#include "data/materials/Material.h"
#include "models/seep2d/Seep2dInputFile.h"

namespace {

namespace fs = std::filesystem;

// Title, header, two materials, five nodes, two elements and two flux lines; materials and nodes
// hold their reals in fields of 15 columns. The third number of a node line is its condition: 1 a
// head, 2 an exit face, -1 a flow rate, 0 none. A triangle repeats its third node in the fourth
// place, as element 2 does with node 3.
const std::vector<std::string> kWide = {
    "Wide dam",
    "    5    2    2    2 PLNE       1.5    F      62.4    1",
    "    1          0.001         0.0005             30          0.001             -2",
    "    2              2              4              0           0.01             -1",
    "    1 0  1              0              0           12.5",
    "    2 0  0             10              0",
    "    3 0  2             10             10",
    "    4 0 -1              0             10           0.75",
    "    5 0  0             20              0",
    "    1    1    2    3    4    1",
    "    2    2    5    3    3    2",
    "    1    2       0.5",
    "    2    7       0.9",  // node 7 is not in the file
};

// The same order of lines with reals in fields of 10 columns; a material ends after its angle,
// without kro and ho, and there is no flux line.
const std::vector<std::string> kNarrow = {
    "Narrow dam",
    "    3    1    1    0 AXSY        -2    N      9.81    0",
    "    1      0.25     0.125        45",
    "    1 0  1         0         0       7.5",
    "    2 0  0        10         0",
    "    3 0 -1         5         8     0.125",
    "    1    1    2    3    3    1",
};

// A test writes a file to path and reads it into the project, or lets the writer make it and looks
// at its lines.
class Seep2dInputFileTest : public Seep2dTest {
 protected:
  void TearDown() override {
    fs::remove_all(folder);
    Seep2dTest::TearDown();
  }
  std::string write(const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
    return path;
  }
  // -1 says the file did not open, apart from the reader's own 0 for success and 1 for a refused
  // file.
  int read(int mode) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    return file ? spiReadSeep(file, mode) : -1;
  }
  std::vector<std::string> lines() {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }
  static const seep2dmatrec& material(int id) { return *mlFindMaterialById(id)->seep2d; }
  static int nodesOf(int elementId) { return elFindElementById(&me2DMesh().elements, elementId)->numNodes; }

  // The process id keeps test programs running at the same time out of each other's files.
  fs::path folder = fs::temp_directory_path() / ("seep2d-input-" + std::to_string(getpid()));
  // Members are set up in the order they are declared, so folder has its value here, and the comma
  // makes the directory before the path is formed.
  std::string path = (fs::create_directories(folder), (folder / "dam.s2d").string());
};

TEST_F(Seep2dInputFileTest, TheWideLayoutBuildsTheMeshWithItsConditions) {
  write(kWide);
  ASSERT_EQ(read(SEEP_READ_MESH), 0);
  const meshrec& mesh = me2DMesh();
  EXPECT_EQ(mesh.nodes.numNodes, 5);
  EXPECT_EQ(mesh.elements.count, 2);
  EXPECT_EQ(mesh.elements.head->id, 1) << "the file's order";
  EXPECT_EQ(nodesOf(1), 4);
  EXPECT_EQ(nodesOf(2), 3);
  EXPECT_EQ(nodeId(5)->x, 20.0);
  EXPECT_EQ(nodeId(3)->y, 10.0);
  EXPECT_EQ(nodeId(1)->seep2dBc->type, SEEP_BC_HEAD);
  EXPECT_EQ(nodeId(1)->seep2dBc->value, 12.5);
  EXPECT_EQ(nodeId(3)->seep2dBc->type, SEEP_BC_EXIT_FACE);
  EXPECT_EQ(nodeId(4)->seep2dBc->type, SEEP_BC_FLOW_RATE);
  EXPECT_EQ(nodeId(4)->seep2dBc->value, 0.75);
  EXPECT_FALSE(nodeId(2)->seep2dBc);
  const seep2danalysisrec& a = spAnalysis();
  EXPECT_EQ(a.title, "Wide dam");
  EXPECT_EQ(a.problemType, 0);
  EXPECT_EQ(a.datum, 1.5);
  EXPECT_EQ(a.computeFlowLines, 1);
  EXPECT_EQ(a.unitWeight, 62.4);
  EXPECT_EQ(a.modelType, SEEP_UNCONFINED);
  EXPECT_EQ(a.unconfinedModel, SEEP_LINEAR_FRONT);
  EXPECT_EQ(material(1).k1, 0.001);
  EXPECT_EQ(material(1).k2, 0.0005);
  EXPECT_EQ(material(1).angle, 30.0);
  EXPECT_EQ(material(1).kro, 0.001);
  EXPECT_EQ(material(1).ho, -2.0);
  EXPECT_EQ(material(2).kro, 0.01);
  ASSERT_EQ(edgeCount(), 1) << "the flux line naming a missing node is skipped";
  EXPECT_EQ(spGetMeshEdges()->node1, nodeId(1));
  EXPECT_EQ(spGetMeshEdges()->node2, nodeId(2));
  EXPECT_EQ(spGetMeshEdges()->value, 0.5);
}

TEST_F(Seep2dInputFileTest, TheNarrowLayoutReadsTenColumnFields) {
  write(kNarrow);
  ASSERT_EQ(read(SEEP_READ_MESH), 0);
  EXPECT_EQ(material(1).k1, 0.25);
  EXPECT_EQ(material(1).k2, 0.125);
  EXPECT_EQ(material(1).angle, 45.0);
  EXPECT_EQ(nodeId(3)->x, 5.0);
  EXPECT_EQ(nodeId(3)->y, 8.0);
  EXPECT_EQ(nodeId(3)->seep2dBc->value, 0.125);
  EXPECT_EQ(nodeId(1)->seep2dBc->value, 7.5);
  EXPECT_EQ(nodesOf(1), 3);
  const seep2danalysisrec& a = spAnalysis();
  EXPECT_EQ(a.problemType, 1);
  EXPECT_EQ(a.computeFlowLines, 0);
  EXPECT_EQ(a.unitWeight, 9.81);
  EXPECT_EQ(a.modelType, SEEP_CONFINED);
}

TEST_F(Seep2dInputFileTest, AnExitFaceMakesAConfinedHeaderUnconfined) {
  std::vector<std::string> file = kNarrow;
  // Index 4 is the line of node 2, after the title, the header, one material and node 1. Its
  // condition 2, an exit face, overrides the header, with which the unchanged file reads as
  // confined.
  file[4] = "    2 0  2        10         0";
  write(file);
  ASSERT_EQ(read(SEEP_READ_MESH), 0);
  EXPECT_EQ(spAnalysis().modelType, SEEP_UNCONFINED);
  EXPECT_EQ(spAnalysis().unconfinedModel, SEEP_DEFORMING_MESH);
  EXPECT_EQ(nodeId(2)->seep2dBc->type, SEEP_BC_EXIT_FACE);
}

// Conditions only: the project's mesh keeps its nodes and elements, in either layout.
TEST_F(Seep2dInputFileTest, ConditionsOnlyPutTheConditionsOnTheProjectsMesh) {
  for (const auto* file : {&kWide, &kNarrow}) {
    SCOPED_TRACE((*file)[0]);
    buildProfile();
    write(*file);
    ASSERT_EQ(read(SEEP_READ_CONDITIONS), 0);
    EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
    EXPECT_EQ(me2DMesh().elements.count, 4);
    EXPECT_EQ(nodeId(1)->seep2dBc->type, SEEP_BC_HEAD);
    EXPECT_EQ(nodeId(1)->seep2dBc->value, file == &kWide ? 12.5 : 7.5);
    EXPECT_EQ(nodeId(file == &kWide ? 4 : 3)->seep2dBc->type, SEEP_BC_FLOW_RATE);
    EXPECT_EQ(nodeId(file == &kWide ? 4 : 3)->seep2dBc->value, file == &kWide ? 0.75 : 0.125);
    EXPECT_EQ(edgeCount(), file == &kWide ? 2 : 0) << "node 7 is in the project's mesh";
    // The flux edges point at nodes, so the conditions go while the nodes still exist.
    spiFreeAllBCs();
    daDelete2DMeshData();
  }
}

TEST_F(Seep2dInputFileTest, ABrokenFileKeepsTheMeshAndNamesWhy) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string error;
  } cases[] = {
      {"short", {kWide.begin(), kWide.end() - 3}, "line 11 is missing."},
      {"title only", {"Dam"}, "line 2 is missing."},
      {"negative count", {"Dam", "   -1    0    0    0 PLNE"}, "the counts on line 2 must lie between 0 and 99999."},
      {"missing element node",
       {kNarrow[0], kNarrow[1], kNarrow[2], kNarrow[3], kNarrow[4], kNarrow[5], "    1    1    2    9    9    1"},
       "the element on line 7 names a node the file does not hold."},
  };
  buildProfile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.lines);
    EXPECT_EQ(read(SEEP_READ_MESH), 1);
    EXPECT_EQ(texts().back(), "Error reading the SEEP2D input file: " + c.error);
    EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
    // Still the default: each file has a title line of its own, but nothing read is kept after an
    // error.
    EXPECT_EQ(spAnalysis().title, "KVX SEEP2D Simulation");
  }
}

TEST_F(Seep2dInputFileTest, WrittenTrianglesAndQuadrilateralsReadBackAsSuch) {
  buildProfile();
  noderec* tip = mesh2D.nodes({{30, 0, 0}})[0];
  mesh2D.element({nodeId(3), tip, nodeId(6)}, 2);
  condition(7, SEEP_BC_HEAD, 10.0);
  condition(9, SEEP_BC_EXIT_FACE, 0.0);
  spAnalysis().modelType = SEEP_UNCONFINED;
  ASSERT_EQ(spWriteSeep2DFile(path), 1);
  daDelete2DMeshData();
  ASSERT_EQ(read(SEEP_READ_MESH), 0);
  EXPECT_EQ(me2DMesh().elements.count, 5);
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(nodesOf(id), id == 5 ? 3 : 4) << id;
  // The tip is the tenth node made and the second corner of its triangle; both its id and the
  // corner order have to survive.
  EXPECT_EQ(elFindElementById(&me2DMesh().elements, 5)->nodes[1], nodeId(10));
  EXPECT_EQ(nodeId(10)->x, 30.0);
  EXPECT_EQ(nodeId(7)->seep2dBc->value, 10.0);
  EXPECT_EQ(nodeId(9)->seep2dBc->type, SEEP_BC_EXIT_FACE);
}

// The header's columns, one material line per id up to the largest, and the node and flux lines.
TEST_F(Seep2dInputFileTest, TheWriterKeepsToItsColumns) {
  buildProfile();
  // Leaves id 3 without a material, so the writer has a gap to fill.
  mlEnsureMaterial(4);
  mlFindMaterialById(1)->seep2d->k1 = 0.5;
  condition(1, SEEP_BC_HEAD, 10.0);
  condition(3, SEEP_BC_FLOW_RATE, -0.25);
  spAnalysis().datum = -1.5;
  string({1, 2});
  spiSetFluxes(meGet2DNodeStrings(), 0.5);
  ASSERT_EQ(spWriteSeep2DFile(path), 1);
  const std::vector<std::string> file = lines();
  // Title and header, materials 1 to 4, nine nodes, four elements and one flux edge: 20 lines,
  // with nodes from index 6, elements from 15 and the edge at 19.
  ASSERT_EQ(file.size(), 2u + 4 + 9 + 4 + 1);
  EXPECT_EQ(file[0], "KVX SEEP2D Simulation");
  EXPECT_EQ(file[1], "    9    4    4    1 PLNE      -1.5    F      62.4    0");
  EXPECT_EQ(file[2].substr(0, 5), "    1");
  EXPECT_EQ(file[3].substr(0, 5), "    2");
  EXPECT_EQ(file[4], "    3            1.0            1.0            0.0") << "an id without a material";
  EXPECT_EQ(file[6], "    1 0  1            0.0            0.0           10.0");
  EXPECT_EQ(file[8], "    3 0 -1           20.0            0.0          -0.25");
  EXPECT_EQ(file[15], "    1    1    2    5    4    1");
  EXPECT_EQ(file[19], "    1    2       0.5");
}

// However large or small, a real keeps to its field; a field of 10 holds three digits of the extremes.
TEST_F(Seep2dInputFileTest, RealsKeepToTheirFields) {
  buildProfile();
  for (double value : {1e300, -1.2345678901234e-200, 123456789012.0, -0.000123456789, 62.4, 0.0}) {
    SCOPED_TRACE(value);
    // The opposite signs try each size both as a positive and as a negative number in a field of
    // 10.
    spAnalysis().datum = value, spAnalysis().unitWeight = -value;
    nodeId(5)->x = value;
    ASSERT_EQ(spWriteSeep2DFile(path), 1);
    const std::vector<std::string> file = lines();
    // Four counts of 5, the type in 5, the datum in 10, the flag in 5, the weight in 10 and the
    // last number in 5 make 55.
    EXPECT_EQ(file[1].size(), 55u) << file[1];
    // Index 8 is node 5, after two materials and four nodes: 10 columns of integers and two
    // coordinates of 15, with no value because the node has no condition.
    EXPECT_EQ(file[8].size(), 40u) << file[8];
    spAnalysis() = seep2danalysisrec{};
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(spiReadSeep(stream, SEEP_READ_CONDITIONS), 0);
    // Rounding to three digits is off by at most half of the last one, 0.005 in 1.00, hence 5e-3
    // of the value; for 0 the margin is 0 and the match exact.
    EXPECT_NEAR(spAnalysis().datum, value, std::abs(value) * 5e-3);
    EXPECT_NEAR(spAnalysis().unitWeight, -value, std::abs(value) * 5e-3);
  }
}

TEST_F(Seep2dInputFileTest, AnEdgeWhoseNodeLeftTheMeshIsLeftOut) {
  buildProfile();
  // A node of a second mesh stands for one that has left the project's mesh: the pointer is good,
  // but the project's node list does not hold it.
  meshrec elsewhere(3);
  noderec* gone = noNewNode(&elsewhere.nodes, true, false);
  string({1, 2});
  spiSetFluxes(meGet2DNodeStrings(), 0.5);
  meshedgerec* stale = spNewMeshEdge(spGetMeshEdges());
  stale->node1 = nodeId(3), stale->node2 = gone;
  ASSERT_EQ(spWriteSeep2DFile(path), 1);
  const std::vector<std::string> file = lines();
  // Columns 16 to 20 of the header count the flux edges: 1, though the list holds two, so the
  // count agrees with the lines written.
  EXPECT_EQ(file[1].substr(15, 5), "    1");
  EXPECT_EQ(file.back(), "    1    2       0.5");
}

TEST_F(Seep2dInputFileTest, AWideBandwidthIsAskedAbout) {
  // Each case: the node ids of one triangle, the largest id, and whether the question comes.
  const struct {
    // The bandwidth is the element's largest id minus its smallest plus 1: 50 - 26 + 1 = 25. The
    // limit is 0.4 times the largest node id, not the number of nodes, which is 3 here; a width
    // equal to the limit passes, as 20 does.
    int ids[3];
    bool asks;
  } cases[] = {
      {{26, 50, 30}, true},    // bandwidth 25 over 0.4 x 50 = 20
      {{31, 50, 40}, false},   // bandwidth 20
      {{80, 100, 70}, false},  // bandwidth 31, not above 0.4 x 100
      {{49, 50, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ids[0]);
    std::vector<noderec*> corners = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    for (int k = 0; k < 3; ++k) corners[k]->id = c.ids[k];
    mesh2D.element(corners, 1);
    ui.messages.clear();
    // Queued even where no question is expected: should one come, the write would be cancelled and
    // return 0 instead of 1.
    ui.queueAnswer(IDCANCEL);
    fs::remove(path);
    EXPECT_EQ(spWriteSeep2DFile(path), c.asks ? 0 : 1);
    EXPECT_EQ(!texts().empty() && texts()[0] == "Bandwidth unusually high, do you wish to continue saving file?",
              c.asks);
    EXPECT_EQ(fs::exists(path), !c.asks);
    daDelete2DMeshData();
  }
}

TEST_F(Seep2dInputFileTest, WhatTheFileCannotHoldIsRefused) {
  buildProfile();
  // One more than the largest number a five-column field can hold.
  nodeId(9)->id = 100000;
  EXPECT_EQ(spWriteSeep2DFile(path), 0);
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_NE(texts()[0].find("at most 99999"), std::string::npos);
  // Puts the id back so that the next refusal can come only from the six-node element.
  nodeId(100000)->id = 9;
  std::vector<noderec*> six = mesh2D.nodes({{40, 0, 0}, {50, 0, 0}, {60, 0, 0}});
  six.insert(six.end(), {nodeId(3), nodeId(6), nodeId(9)});
  const int quadratic = mesh2D.element(six, 1)->id;
  EXPECT_EQ(spWriteSeep2DFile(path), 0);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(texts().back(), "The SEEP2D input file holds triangles and quadrilaterals of 3 and 4 nodes only; element " +
                                std::to_string(quadratic) + " has 6. Nothing was written.");
  daDelete2DMeshData();
  EXPECT_EQ(spWriteSeep2DFile(path), 0);
  EXPECT_EQ(texts().back(), "There is nothing to save.");
}

}  // namespace
