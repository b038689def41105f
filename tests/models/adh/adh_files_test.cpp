// The ADH boundary-condition file and the super file: what the writers put down, how the readers
// take it back and report bad cards, and a whole simulation saved and reopened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/project/ProjectState.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/adh/AdhBcFile.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/AdhSuperFile.h"
#include "plots/series/XYSeries.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// Runs the ADH writers and readers against real files in a temporary folder and compares file
// text, messages and the global simulation record. The record, the series lists, the project flags
// and the mesh file hooks are shared by the whole process, so they are reset before and after a
// test. A test fills the record or puts a hand-written file down, calls one writer or reader, then
// checks text, messages and record. The mesh hooks must be set before a super file is written or
// read with its geometry.
class AdhFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adSimulation() = adhsimrec{};
    setProjectModifiedFlags(PM_ALL, 0);
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the name, which is why the folder is removed before it is created.
    folder = fs::temp_directory_path() / ("zelt-adh-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The hook for reading reports success as true, while daRead3DMeshData returns zero for it, so
    // the lambda negates the result.
    adSetMeshFiles({daWrite3DMeshFile, [](std::FILE* f, const std::string& p) { return !daRead3DMeshData(f, p); }});
  }
  void TearDown() override {
    // Empty hooks take the mesh functions out again, so a later test in this process does not
    // inherit them.
    adSetMeshFiles({});
    xyDeleteAllSeries();
    adSimulation() = adhsimrec{};
    setProjectModifiedFlags(PM_ALL, 0);
    fs::remove_all(folder);
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // Reads in binary mode so the line ends are compared as they stand in the file. A file that
  // cannot be opened gives an empty string.
  static std::string text(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The temporary stream is destroyed at the end of the statement, so the content is flushed and
  // the file closed before a reader opens it.
  void put(const std::string& name, const std::string& content) const { std::ofstream(path(name)) << content; }
  // Puts the set id into the one field that fits the type: 15 takes an edge set, 6 to 11 and 14 a
  // face set, the rest a node set. So condition(8, "c", 4, s) fills faceSetId with 4 and leaves
  // the other two ids at their defaults.
  static adhbcrec condition(int type, const std::string& name, int set, int series) {
    adhbcrec bc;
    bc.type = type;
    bc.name = name;
    (type == 15 ? bc.edgeSetId : (type >= 6 && type <= 11) || type == 14 ? bc.faceSetId : bc.nodeSetId) = set;
    bc.series1 = series;
    return bc;
  }
  // Counts the series cards by searching on from one character past the last hit until nothing is
  // found.
  static int seriesIn(const std::string& content) {
    int n = 0;
    for (size_t at = content.find("XYS "); at != std::string::npos; at = content.find("XYS ", at + 1)) ++n;
    return n;
  }
  RecordingUserInterface ui;
  fs::path folder;
};

TEST_F(AdhFilesTest, AFaceSetWithoutConditionsWritesOneBasedFacesAndAnEmptySeriesBlock) {
  // The record holds faces, elements, id and name in that order, so face 0 belongs to element 1
  // and face 3 to element 2.
  adSimulation().faceSets.push_back({{0, 3}, {1, 2}, 5, "top"});
  ASSERT_TRUE(adWriteBCFile(path("a.adb")));
  // A card gives element, face and set id. Faces count from 0 in the record and from 1 in the
  // file, so 0 becomes 1 and 3 becomes 4. The set's name does not appear here; the super file
  // carries it.
  EXPECT_EQ(text(path("a.adb")), "OP NS\nFCS 1 1 5\nFCS 2 4 5\nBEGTS\nLEND\n");
}

TEST_F(AdhFilesTest, ConditionsWithoutTheirSetAreRefusedOnceAndSharedSeriesWrittenOnce) {
  adhsimrec& sim = adSimulation();
  sim.nodeSets.push_back({{1}, 1, "n"});
  sim.faceSets.push_back({{0}, {1}, 2, "f"});
  // Both series are in the ADH list, but the conditions below refer to the first one alone.
  const int series = xyNewSeries(kAdhSeriesList, {0, 1}, {1, 2}, "q");
  xyNewSeries(kAdhSeriesList, {0, 1}, {5, 6}, "unused");
  // The first condition asks for face set 0, which does not exist, while node set 1 and face set 2
  // do. All three name the same series.
  sim.bcs = {condition(8, "in", 0, series), condition(1, "p", 1, series), condition(14, "flux", 2, series)};
  ASSERT_TRUE(adWriteBCFile(path("a.adb")));
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"There is no face set for BC \"in\"This BC will not be written to the file."});
  const std::string content = text(path("a.adb"));
  // The two conditions that are written share one block, and the unused series adds none, although
  // it is in the same list.
  EXPECT_EQ(seriesIn(content), 1);
  // The card holds the set id and then the series id itself, not the position of the series in the
  // file.
  EXPECT_NE(content.find("DB PRS 1 " + std::to_string(series) + " \"p\"\n"), std::string::npos) << content;
  EXPECT_NE(content.find("NB FLW 2 " + std::to_string(series) + " \"flux\"\n"), std::string::npos) << content;
  EXPECT_EQ(content.find("\"in\""), std::string::npos);
}

TEST_F(AdhFilesTest, ReadsConditionsAndReportsBadCards) {
  put("a.adb",
      "op gw\n"                    // 1
      "fcs 1 2 4\n"                // 2
      "EGS 1 2 6\n"                // 3
      "BEGTS\n"                    // 4
      "XYS 3 2 \"t\"\n0 1\n1 2\n"  // 5-7
      "LEND\n"                     // 8
      "nb vel 4 3 0.002 \"v\"\n"   // 9
      "DB XXX 1 3 \"bad\"\n"       // 10
      "NB OTW 6 3 \"tail\"\n"      // 11
      "NB PRS 4 9 \"lost\"\n"      // 12
      "unknown card\n");           // 13
  ASSERT_TRUE(adiReadADHBCFile(path("a.adb")));
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"Error reading line 10. Incorrect format for BC.",
                                      "Error on line 12. Could not find timeseries #9 for lost BC. BC will not be read."}));
  const adhsimrec& sim = adSimulation();
  EXPECT_TRUE(sim.groundwater);
  ASSERT_EQ(sim.bcs.size(), 2u);
  // In "nb vel 4 3 0.002" the set id comes first, then the series, then the roughness, which
  // stands before the name.
  EXPECT_EQ(sim.bcs[0].type, 7);
  EXPECT_EQ(sim.bcs[0].faceSetId, 4);
  EXPECT_DOUBLE_EQ(sim.bcs[0].roughness, 0.002);
  // The file's series number 3 has to be resolved to a series of the program, so the check goes by
  // name.
  EXPECT_EQ(xyGetSeriesName(sim.bcs[0].series1), "t");
  EXPECT_EQ(sim.bcs[1].type, 15);
  EXPECT_EQ(sim.bcs[1].edgeSetId, 6);
  EXPECT_EQ(sim.bcs[1].name, "tail");
  ASSERT_EQ(sim.faceSetFaceLists.size(), 1u);
  // The pair is element and face: "fcs 1 2 4" names element 1 and face 2, stored from zero as 1.
  EXPECT_EQ(sim.faceSetFaceLists[0], (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(AdhFilesTest, AMemberCardInABadFormEndsTheReadAndDropsTheConditions) {
  put("a.adb", "NDS 1 1\nBEGTS\nXYS 1 1 \"s\"\n0 1\nLEND\nDB PRS 1 1 \"p\"\nNDS 5\nNDS 2 1\n");
  EXPECT_FALSE(adiReadADHBCFile(path("a.adb")));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Error reading line 7. Incorrect format for node set."});
  EXPECT_TRUE(adSimulation().bcs.empty());
  ASSERT_EQ(adSimulation().nodeSets.size(), 1u);
  EXPECT_EQ(adSimulation().nodeSets[0].nodes, std::vector<int>{1});
}

TEST_F(AdhFilesTest, FlagsOfNodesBeyondTheFlagBytesAreIgnored) {
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  adSimulation().nodeFlags.emplace(2, 0);  // made before the mesh grew
  // Node 8 exists in the mesh but lies beyond the two flag bytes, and node 99 is in neither. Both
  // must be passed over without a write past the end.
  put("a.adb", "BNS 1\nGNS 2\nBNS 8\nGNS 99\n");
  ASSERT_TRUE(adiReadADHBCFile(path("a.adb")));
  // The flags of node n are at index n - 1. The reader leaves the size at 2, where adSetNodeFlags
  // would grow it to the mesh.
  EXPECT_EQ(*adSimulation().nodeFlags, (std::vector<unsigned char>{ADH_BORDER_NODE, ADH_GHOST_NODE}));
}

TEST_F(AdhFilesTest, SuperFileNamesItsFilesBesideItAndTheSets) {
  adhsimrec& sim = adSimulation();
  sim.exists = true;
  // Twelve members against id 1 make it plain which number on the NSET card is the id and which
  // the count.
  sim.nodeSets.push_back({std::vector<int>(12, 1), 1, "inflow"});
  ASSERT_TRUE(adWriteADHFiles(path("dam.ads")));
  // The files take the base name of the super file and are named without a folder, so the group
  // can be moved together.
  EXPECT_EQ(text(path("dam.ads")), "ADHSUP\nADHGEO \"dam.3dm\"\nADHBC \"dam.adb\"\nNSET 1 \"inflow\" 12\n");
  EXPECT_TRUE(fs::exists(path("dam.adb")));
}

TEST_F(AdhFilesTest, SuperFileReading) {
  put("ok.adb", "NDS 3 1\nBEGTS\nXYS 1 1 \"s\"\n0 1\nLEND\n");
  // There is no geometry card here, so no mesh file is needed. Set 7 has no member cards in ok.adb
  // and is known from the super file alone.
  put("lower.ads", "adhsup\nadhbc \"ok.adb\"\nnset 1 \"in\" 1\neset 7 \"empty\" 0\n");
  ASSERT_TRUE(adReadSuperFile(path("lower.ads"), true));
  // Member cards carry no name. The name comes from the nset card and is matched to the set by id
  // 1.
  EXPECT_EQ(adSimulation().nodeSets[0].name, "in");
  // A set saved without members comes back empty.
  ASSERT_EQ(adSimulation().edgeSets.size(), 1u);
  EXPECT_EQ(adSimulation().edgeSets[0].name, "empty");
  EXPECT_EQ(adGetSimulationPath(), path("lower.ads"));
  // What was just read equals what is on disk, so there is nothing to save.
  EXPECT_EQ(testProjectModifiedFlags(PM_ADH), 0);
  std::vector<int> series;
  xyGetSeriesInList(kAdhSeriesList, series);
  ASSERT_EQ(series.size(), 1u);

  // A bad file keeps the simulation there, with its series.
  struct Case {
    const char* content;
    const char* message;
  };
  // The three files fail at different depths: at the header, at the mesh file, and at a set card
  // after ok.adb was named. The last one could leave a second copy of series "s" or replace the
  // sets if the reader did not restore the old state.
  for (const Case& c : {Case{"ADHBC \"ok.adb\"\n", "This is not an ADH superfile."},
                        Case{"ADHSUP\nADHGEO \"none.3dm\"\n",
                             "Could not open the file: none.3dm. Cannot finish reading ADH superfile."},
                        Case{"ADHSUP\nADHBC \"ok.adb\"\nNSET\n", "Can not read line 3 containing node set."}}) {
    put("bad.ads", c.content);
    EXPECT_FALSE(adReadSuperFile(path("bad.ads"), false));
    EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.message});
    ASSERT_EQ(adSimulation().nodeSets.size(), 1u) << c.content;
    EXPECT_EQ(adGetSimulationPath(), path("lower.ads"));
    std::vector<int> kept;
    xyGetSeriesInList(kAdhSeriesList, kept);
    // Equal id lists mean that the old series was not lost and that none from the failed read was
    // left over.
    EXPECT_EQ(kept, series) << c.content;
  }
}

TEST_F(AdhFilesTest, ASimulationComesBackWhole) {
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  // The simulation is made after the mesh so that it gets its node flags, one byte per node. The
  // dereferences of nodeFlags below depend on that.
  adNewSimulation();
  adhsimrec& sim = adSimulation();
  sim.groundwater = true;
  sim.nodeSets.push_back({{1, 2, 3, 4}, 3, "bottom"});
  sim.faceSets.push_back({{5}, {1}, 4, "top"});
  // This list runs parallel to faceSets, and its pairs are element and face: (1, 5) repeats face 5
  // of element 1 from the set above.
  sim.faceSetFaceLists.push_back({{1, 5}});
  sim.edgeSets.push_back({{{1, 2}, {2, 3}}, 9, "rim"});
  const int s1 = xyNewSeries(kAdhSeriesList, {0, 1}, {1.5, 2.5}, "head");
  const int s2 = xyNewSeries(kAdhSeriesList, {0, 2, 4}, {3, 4, 5}, "conc");
  // Types 1, 8 and 15 cover a node, a face and an edge set, and the first and third condition
  // share one series.
  sim.bcs = {condition(1, "p", 3, s1), condition(8, "c", 4, s2), condition(15, "tw", 9, s1)};
  (*sim.nodeFlags)[0] = (*sim.nodeFlags)[1] = ADH_BORDER_NODE;
  (*sim.nodeFlags)[2] = ADH_GHOST_NODE;
  // This has to be a copy: sim refers to the global record, which is emptied before the
  // comparison.
  const adhsimrec saved = sim;
  ASSERT_TRUE(adWriteADHFiles(path("round.ads")));

  adDeleteSimulation();
  xyDeleteAllSeries();
  ASSERT_TRUE(adReadSuperFile(path("round.ads"), false));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{});
  const adhsimrec& back = adSimulation();
  EXPECT_TRUE(back.exists);
  EXPECT_TRUE(back.groundwater);
  // The count must be 8 and not 16: nodes from the file must not be added to those the mesh held
  // before.
  EXPECT_EQ(me3DMesh().nodes.numNodes, 8);
  EXPECT_EQ(*back.nodeFlags, *saved.nodeFlags);
  ASSERT_EQ(back.nodeSets.size(), 1u);
  EXPECT_EQ(back.nodeSets[0].nodes, saved.nodeSets[0].nodes);
  EXPECT_EQ(back.nodeSets[0].name, "bottom");
  ASSERT_EQ(back.faceSets.size(), 1u);
  EXPECT_EQ(back.faceSets[0].faces, saved.faceSets[0].faces);
  EXPECT_EQ(back.faceSets[0].elements, saved.faceSets[0].elements);
  EXPECT_EQ(back.faceSets[0].name, "top");
  EXPECT_EQ(back.faceSetFaceLists, saved.faceSetFaceLists);
  ASSERT_EQ(back.edgeSets.size(), 1u);
  EXPECT_EQ(back.edgeSets[0].edges, saved.edgeSets[0].edges);
  EXPECT_EQ(back.edgeSets[0].id, 9);
  EXPECT_EQ(back.edgeSets[0].name, "rim");
  ASSERT_EQ(back.bcs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.bcs[i].type, saved.bcs[i].type);
    EXPECT_EQ(back.bcs[i].name, saved.bcs[i].name);
    EXPECT_EQ(back.bcs[i].nodeSetId, saved.bcs[i].nodeSetId);
    EXPECT_EQ(back.bcs[i].faceSetId, saved.bcs[i].faceSetId);
    EXPECT_EQ(back.bcs[i].edgeSetId, saved.bcs[i].edgeSetId);
  }
  std::vector<double> y;
  // The series are compared by values and name, since the conditions need not get their old series
  // ids back.
  xyGetYValues(back.bcs[0].series1, y);
  EXPECT_EQ(y, (std::vector<double>{1.5, 2.5}));
  // One series used twice must come back as one, not as two copies with equal values.
  EXPECT_EQ(back.bcs[2].series1, back.bcs[0].series1);
  // The vector still holds the two values read above, so the comparison also needs xyGetYValues to
  // replace its contents.
  xyGetYValues(back.bcs[1].series1, y);
  EXPECT_EQ(y, (std::vector<double>{3, 4, 5}));
  EXPECT_EQ(xyGetSeriesName(back.bcs[1].series1), "conc");
}

}  // namespace
