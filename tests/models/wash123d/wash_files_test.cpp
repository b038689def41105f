// The WASH123D input files a save writes, on small fixtures: which files the domains give, the super
// file's cards, the numbering and writing of the boundary-condition curves, the global file's cards
// and units, the card forms of the domain and mesh files, and the conveyance curves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WashMeshes.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashSimulation.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

namespace fs = std::filesystem;

// Choices for gnSelectUnits, each counted within its own dimension. The fixture resets the units,
// so a test starts from days and feet unless it selects others.
enum { kTimeYears = 0, kLengthMetres = 2 };

// Each test changes the one global simulation and the global meshes, writes the whole set as
// "site.*" into a temporary folder and compares the text of the files. Messages to the user are
// collected in ui and not shown.
class WashFilesTest : public ::testing::Test {
 protected:
  // The messages are cleared last, so whatever making the simulation reports does not enter a test
  // that counts them.
  void SetUp() override {
    fs::create_directories(folder);
    gnResetUnits();
    xyDeleteAllSeries();
    ASSERT_TRUE(wsNewSimulation(prefix));
    ui.messages.clear();
  }
  // The simulation, meshes, tree, materials, series, units and project state outlive the fixture
  // object, so each is reset here; a series left over, for example, would shift the curve numbers
  // the next test expects.
  void TearDown() override {
    wsSimulation.reset();
    me2DMesh().Reset();
    me3DMesh().Reset();
    meSet1DMesh(nullptr);
    ptResetTree();
    mlClearMaterials();
    xyDeleteAllSeries();
    gnResetUnits();
    daResetProjectState();
    fs::remove_all(folder);
  }
  EWsSimulation& sim() { return *wsSimulation; }
  bool write() { return wsiWriteAllFiles(sim(), prefix); }
  // A missing file reads as an empty string, so a check that some text is absent also passes when
  // the file was not written; the tests check write() or has() for that. Binary mode keeps the
  // line ends as written.
  std::string text(const char* extension) const {
    std::ifstream in(prefix + extension, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool has(const char* extension) const { return fs::exists(prefix + extension); }
  // The search moves on by one character after each hit, so overlapping occurrences count too.
  static std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  // The process id keeps test programs that run at the same time out of each other's files. The
  // prefix is built from the folder, so it has to stay declared after it.
  const fs::path folder = fs::temp_directory_path() / ("zelt-wash-files-" + std::to_string(::getpid()));
  const std::string prefix = (folder / "site").string();
  RecordingUserInterface ui;
};

// A new simulation models 3D flow only. No mesh, materials or boundary conditions are set here, so
// the domain files show what is written for an empty project.
TEST_F(WashFilesTest, ThreeDFlowAloneWritesItsFilesAndASuperFileWithoutAMap) {
  ASSERT_TRUE(write());
  for (const char* extension : {".glb", ".3dm", ".3bc", ".wss"}) EXPECT_TRUE(has(extension)) << extension;
  for (const char* extension : {".wmap", ".3tp", ".2bc", ".1bc", ".2dm", ".1dm", ".geo"})
    EXPECT_FALSE(has(extension)) << extension;
  const std::string glb = text(".glb");
  // rfind with position 0 can match only at the start, so this compares the beginning of the file.
  EXPECT_EQ(glb.rfind("PLVGLB\nT1\nT2\nT3\nOP1 0 0 1\nOP2 10 10 10\nWT1 0.5 0.0 0.0 0.0 0.0 0.0\n", 0), 0u) << glb;
  EXPECT_EQ(glb.substr(glb.size() - 5), "\nEND\n");
  EXPECT_NE(glb.find("UN1 4 2 0.0 0.0\n"), std::string::npos) << "days and feet";
  EXPECT_EQ(text(".3dm"), "PLV3DM\nT1\nT2\nT3\nEND\n");
  // The whole super file is compared, so a new card or a changed order fails here. The line of the
  // conveyance curves stands after END.
  EXPECT_EQ(text(".wss"),
            "WASHSUP\nGLOB \"site.glb\"\nGO3D \"site.3dm\"\nBC3F \"site.3bc\"\nPRT3 \"site_3.out\"\n"
            "SHD3 \"site_3.phd\"\nSMC3 \"site_3.mc\"\nSVL3 \"site_3.vel\"\n"
            "MODEL_TRANSIENT 0\nREFTIME 2.000000\nUSEDATE 0\nEND\n1D_CONVEYANCE_CURVES 1 10 1.0\n");
  const std::string bc = text(".3bc");
  EXPECT_EQ(bc, "PLV3BC\nT1\nT2\nT3\nOP2 0 0 1 11 1\nOP3 0.0\nIP1 100 0.01 0.01 0.01 0.001\nICH 0 0 0.0\n"
                "ICU 0 0.0 0.0 0.0\nICM 0 0.0\nICS 0\nICT 0.0\nICF 0\nMP1 0\nEND\n");
}

TEST_F(WashFilesTest, ZopaGeometryWithEveryDomainIsNamedOnce) {
  sim().saveGeometryZopa = true;
  sim().model3DTransport = sim().model2DFlow = sim().model1DFlow = true;
  ASSERT_TRUE(write()) << (ui.messages.empty() ? "" : ui.messages.back().text);
  const std::string wss = text(".wss");
  // The geometry of the three domains goes into one file, so the card must not be repeated for
  // each of them.
  EXPECT_EQ(count(wss, "HDFGEO \"site.geo\""), 1u);
  for (const char* card : {"GO3D", "GO2D", "GO1D"}) EXPECT_EQ(wss.find(card), std::string::npos) << card;
  // find gives npos, the largest value, for a card that is missing, so a missing MAPF fails here;
  // HDFGEO is already known to be there from the count above.
  EXPECT_LT(wss.find("MAPF \"site.wmap\""), wss.find("HDFGEO"));
  EXPECT_TRUE(has(".geo"));
  EXPECT_FALSE(has(".3dm"));
  for (const char* extension : {".3bc", ".3tp", ".2bc", ".1bc"}) EXPECT_TRUE(has(extension)) << extension;
}

// The super file names the files of the domains the run models and no other; every file of the set
// ends its last line.
TEST_F(WashFilesTest, EachSimulationTypeNamesItsOwnFilesAndEveryFileEndsItsLastLine) {
  makeWashFan2DMesh();
  makeWash1DMesh({{0, 0, 0}, {5, 0, 0}}, {{0, 1}}, {1});
  // MAPF is expected only where 3D and 2D flow run together, not for 2D with 1D. BC3F is expected
  // for transport alone as well, since the super file names the flow boundary file in that case
  // too.
  const struct {
    const char* type;
    bool flow3D, transport3D, flow2D, flow1D;
    std::vector<const char*> present, absent;
  } cases[] = {
      {"3D flow", true, false, false, false, {"BC3F", "SHD3", "SVL3"}, {"BC3T", "SCN3", "BC2F", "BC1F", "MAPF"}},
      {"3D transport", false, true, false, false, {"BC3F", "BC3T", "SCN3"}, {"BC2F", "BC1F", "MAPF"}},
      {"3D flow and transport", true, true, false, false, {"BC3F", "BC3T", "SCN3"}, {"BC2F", "MAPF"}},
      {"2D flow", false, false, true, false, {"GO2D", "BC2F", "SWD2"}, {"GO3D", "BC3F", "SHD3", "SCN3", "MAPF"}},
      {"3D and 2D flow", true, false, true, false, {"MAPF", "BC3F", "BC2F"}, {"BC3T", "SCN3", "BC1F"}},
      {"2D and 1D flow", false, false, true, true, {"BC2F", "BC1F", "SWD1"}, {"MAPF", "BC3F", "SCN3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The folder is emptied for each case; files left by the case before would otherwise be read
    // in the loop over the folder. The simulation is kept, and only its four switches change.
    fs::remove_all(folder);
    fs::create_directories(folder);
    sim().model3DFlow = c.flow3D, sim().model3DTransport = c.transport3D;
    sim().model2DFlow = c.flow2D, sim().model1DFlow = c.flow1D;
    ASSERT_TRUE(write()) << (ui.messages.empty() ? "" : ui.messages.back().text);
    const std::string wss = text(".wss");
    // A present card has to be followed by a blank and a quoted name, while an absent one must not
    // occur in any form.
    for (const char* card : c.present) EXPECT_NE(wss.find(std::string(card) + " \""), std::string::npos) << card;
    for (const char* card : c.absent) EXPECT_EQ(wss.find(card), std::string::npos) << card << " in\n" << wss;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // The observation file of a project without observation points is empty.
      if (written.empty()) continue;
      EXPECT_EQ(written.back(), '\n') << entry.path().filename();
    }
  }
}

// Nodes 1 and 2 have the same constant 5.0 and share curve 10001. The 2D source is 5.0 too, but it
// is written to another file, so it gets a curve of its own with the next number, 10002.
TEST_F(WashFilesTest, ConstantsShareACurveWithinAFileAndNumberOnAcrossFiles) {
  sim().model2DFlow = true;
  makeWashFan2DMesh();
  // Append throws on a store without kinds, so Reset has to come first here and in the tests
  // below.
  sim().bc3DFlow.Reset(kWs3DFlowKinds);
  for (int node : {1, 2}) {
    EWs3DFlowBcEntry head;
    head.id = node, head.value = 5.0;
    sim().bc3DFlow.Append(WS3D_SPECIFIED_HEAD, head);
  }
  sim().bc2D.Reset(kWs2DKinds);
  EWs2DBcEntry source;
  source.id = 5, source.value = 5.0;
  sim().bc2D.Append(WS2D_SOURCE_SINK, source);
  ASSERT_TRUE(write());
  const std::string bc3 = text(".3bc");
  EXPECT_NE(bc3.find("DB1 1 10001 1\nDB1 2 10001 1\n"), std::string::npos) << bc3;
  // Without time periods a constant is written as a single point at time 0.0.
  EXPECT_NE(bc3.find("XYS 10001 1 curve_10001\n0.0 5.0\nEND"), std::string::npos) << bc3;
  const std::string bc2 = text(".2bc");
  EXPECT_NE(bc2.find("SS1 5 10002\n"), std::string::npos) << bc2;
  EXPECT_NE(bc2.find("XYS 10002 1 curve_10002\n0.0 5.0\n"), std::string::npos);
}

TEST_F(WashFilesTest, SeriesAreWrittenBeforeTheConstantsWhichSpanTheSimulatedTime) {
  const int series = xyNewSeries(kWsBcCurveList, {0.0, 4.0}, {1.0, 2.0}, "rate");
  // The first number is a period's length and not its end time: 4.0 and 6.0 make the constant's
  // curve run from 0.0 to 10.0.
  sim().timeControl.periods = {{4.0, 1, 1, 1, 1}, {6.0, 2, 1, 1, 1}};
  sim().bc3DFlow.Reset(kWs3DFlowKinds);
  EWs3DFlowBcEntry well, timed;
  well.id = 3, well.value = -2.5;
  timed.id = 4, timed.curveId = series;
  sim().bc3DFlow.Append(WS3D_WELLS, well);
  sim().bc3DFlow.Append(WS3D_WELLS, timed);
  ASSERT_TRUE(write());
  const std::string bc = text(".3bc");
  // A series keeps its own number in the file. The constants are numbered after 10000 plus that
  // number: were the series 1, the first constant would be 10002.
  const std::string first = std::to_string(series + 10001);
  // The PS1 cards follow the order of the entries, here the constant first, whereas the XYS blocks
  // start with the series.
  EXPECT_NE(bc.find("PS1 3 " + first + "\nPS1 4 " + std::to_string(series) + "\n"), std::string::npos) << bc;
  EXPECT_NE(bc.find("XYS " + std::to_string(series) + " 2 \"rate\"\n0.0 1.0\n4.0 2.0\nXYS " + first + " 2 curve_" +
                    first + "\n0.0 -2.5\n10.0 -2.5\nEND"),
            std::string::npos)
      << bc;
}

TEST_F(WashFilesTest, TransportWithoutFlowAndTheUnitsOfTheGlobalFile) {
  sim().model3DFlow = false;
  sim().model3DTransport = true;
  sim().out3D.printMode = 1;
  sim().out3D.printTimes = {1.0, 2.5, 4.0};
  sim().out3D.saveVelocity = sim().out3D.savePressureHead = false;
  gnSelectUnits(UNITS_LENGTH, kLengthMetres);
  ASSERT_TRUE(write());
  const std::string glb = text(".glb");
  // The last number of OP1 is 2 for transport alone, where flow alone gave 1.
  EXPECT_NE(glb.find("OP1 0 0 2\n"), std::string::npos);
  EXPECT_EQ(glb.find("TG2"), std::string::npos);
  // The three print times follow OC7 one to a line, after their count. UN1 has 1 in its second
  // place for metres, where feet gave 2.
  EXPECT_NE(glb.find("TG1 0 0.0\nOC7 1 1 3\n1.0\n2.5\n4.0\nOC8 0 1\nOC9 2  2 4\nUN1 4 1 "), std::string::npos) << glb;
  // Without flow the 3D flow boundary file is not written, yet the super file still names it.
  EXPECT_FALSE(has(".3bc"));
  EXPECT_NE(text(".wss").find("BC3F \"site.3bc\"\nBC3T \"site.3tp\"\n"), std::string::npos);

  gnSelectUnits(UNITS_TIME, kTimeYears);
  // The first write left this file behind; it is removed so that its absence after the second
  // write shows where that write stopped.
  fs::remove(prefix + ".3tp");
  std::vector<std::string> observed;
  // The writer is set for the whole program and holds a reference to the local list, so it has to
  // be taken away again before the test ends.
  wsSetObservationFileWriter([&observed](const EWsSimulation&, const std::string& at) {
    observed.push_back(at);
    return true;
  });
  EXPECT_FALSE(write());
  wsSetObservationFileWriter({});
  EXPECT_EQ(observed, std::vector<std::string>{prefix}) << "the observation file follows a failed set too";
  // The count covers both writes, so it also shows that the first one reported nothing. The reason
  // comes first, then the file that failed.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "WASH123D requires time units of seconds, minutes, hours, or days.  Please select one of these options "
            "and ensure all WASH123D input data are compatible with your selection.");
  EXPECT_EQ(ui.messages[1].text, "Encountered problems while writing the *.glb file");
  const std::string failed = text(".glb");
  // The failed global file is still closed with END, but the units card is left out.
  EXPECT_EQ(failed.substr(failed.size() - 5), "\nEND\n");
  EXPECT_EQ(failed.find("UN1"), std::string::npos);
  EXPECT_FALSE(has(".3tp")) << "the run stops at the global file";
}

TEST_F(WashFilesTest, CardsOfWellsStagesAndTheOneDMesh) {
  sim().model2DFlow = sim().model1DFlow = true;
  makeWashFan2DMesh();
  // Nodes are counted from 0 here and from 1 in the file: element {0, 1} with material 3 becomes
  // "GE2 1 1 2 3".
  makeWash1DMesh({{0, 0, 1}, {5, 0, 2}, {9, 0, 3}}, {{0, 1}, {1, 2}}, {3, 4});
  sim().bc3DFlow.Reset(kWs3DFlowKinds);
  EWs3DFlowBcEntry well;
  // A well with a list of nodes is written as one PS6 card with the number of nodes, the curve and
  // the name, and the nodes on the next line. The second well reuses the entry and so its value
  // 1.0, which is why both name curve 10001.
  well.idList = {7, 8, 9}, well.name = "north", well.value = 1.0;
  sim().bc3DFlow.Append(WS3D_WELLS, well);
  well.idList = {10, 11}, well.name = "south well";
  sim().bc3DFlow.Append(WS3D_WELLS, well);
  sim().bc2D.Reset(kWs2DKinds);
  // The two stages differ only in their node, yet node 1 gets an OB1 card and node 5 an OB3 card.
  // Both share curve 10002, because the .3bc file has used 10001.
  for (int node : {1, 5}) {
    EWs2DBcEntry stage;
    stage.id = node, stage.value = 2.0;
    sim().bc2D.Append(WS2D_STAGE, stage);
  }
  sim().bc1D.Reset(kWs1DKinds);
  EWs1DBcEntry reach;
  reach.idList = {1, 2, 3};
  sim().bc1D.Append(WS1D_REACHES, reach);
  // The same reach is added twice; the first number of RH1 is the place in the list, so the cards
  // are numbered 1 and 2.
  sim().bc1D.Append(WS1D_REACHES, reach);
  ASSERT_TRUE(write());
  EXPECT_NE(text(".3bc").find("PS6 3 10001 north\n7 8 9 \nPS6 2 10001 \"south well\"\n10 11 \n"),
            std::string::npos)
      << "a name with a blank is quoted";
  const std::string bc2 = text(".2bc");
  EXPECT_NE(bc2.find("OB1 1 10002 1\nOB3 5 10002 1\n"), std::string::npos) << bc2;
  EXPECT_NE(bc2.find("OP5 -1 0.0 0.0\n"), std::string::npos) << "the table's code of \"Use velocity direction\"";
  EXPECT_NE(bc2.find("MP1 1 0.0 0.0 0.0 0.0\nMP1 2 "), std::string::npos);
  EXPECT_NE(text(".1bc").find("RH1 1 3\n1 2 3 \nRH1 2 3\n1 2 3 \n"), std::string::npos);
  EXPECT_EQ(text(".1dm"), "PLV1DM\nT1\nT2\nT3\nGE2     1     1     2     3\nGE2     2     2     3     4\n"
                          "GN     1 0.0 0.0 1.0\nGN     2 5.0 0.0 2.0\nGN     3 9.0 0.0 3.0\nEND\n");
  // The triangle's nodes 1, 2 and 5 are followed by its material 1.
  EXPECT_NE(text(".2dm").find("GE3     1     1     2     5     1\n"), std::string::npos);
}

TEST_F(WashFilesTest, OneDKindsAndTransportChemicalsWriteTheirCards) {
  sim().model1DFlow = sim().model3DTransport = true;
  makeWash1DMesh({{0, 0, 0}, {5, 0, 0}}, {{0, 1}}, {1});
  const int series = xyNewSeries(kWsBcCurveList, {0.0}, {3.0}, "lake");
  const std::string s = std::to_string(series);
  sim().bc1D.Reset(kWs1DKinds);
  // Stage, upstream flow, downstream flow and dead end are all written as OB1, told apart by the
  // second number, 1 to 4. The curve stands in the first place after it for a stage, the second
  // for upstream and the third for downstream; the dead end has 0 in all of them.
  const auto add = [&](int kind, EWs1DBcEntry e) { sim().bc1D.Append(kind, e); };
  EWs1DBcEntry e;
  e.id = 4, e.value = 1.5;
  add(WS1D_STAGE, e);
  e.id = 5, e.value = 2.0;
  add(WS1D_UPSTREAM_FLOW, e);
  e.id = 6, e.value = 1.5;
  add(WS1D_DOWNSTREAM_FLOW, e);
  e.id = 7, e.value = 0.0;
  add(WS1D_DEAD_END, e);
  EWs1DBcEntry lake;
  // Only one curve is given, so the other three places of the JT1 card are written as -1.
  lake.int1 = 1, lake.int5 = 2, lake.curveIdList = {series}, lake.value2 = 0.5;
  add(WS1D_LAKES, lake);
  EWs1DBcEntry nodes;
  nodes.int1 = 1, nodes.int6 = 3;
  add(WS1D_LAKE_NODES, nodes);
  EWs1DBcEntry gate;
  // The gate cards do not follow the order of the fields: the 4 of int7 stands before the 3 of
  // int4. With int9 at 0 the ST2 card below names no curve.
  gate.int2 = 1, gate.int3 = 2, gate.int4 = 3, gate.int7 = 4, gate.int8 = 5, gate.int9 = 1, gate.value = 1.5;
  add(WS1D_SINGLE_GATES, gate);
  gate.int9 = 0;
  add(WS1D_MULTIPLE_GATES, gate);
  for (int id : {1, 2}) sim().chemicals.push_back({"c", "Not Specified", 0.0, 0.0, 0.0, id});
  sim().bc3DTransport.Reset(kWs3DTransportKinds);
  EWs3DTransportBcEntry concentration;
  // A curve id of -1 means the constant beside it is used. Chemical 1 gets a new curve for 1.0 and
  // chemical 2 names the series, so its 0.0 is ignored. The 7.0 takes no curve number either, as
  // the .1bc file goes on with the next one.
  concentration.nodeId = 3, concentration.values = {1.0, 0.0, 7.0}, concentration.curveIds = {-1, series, -1};
  sim().bc3DTransport.Append(WS3T_SPECIFIED_CONCENTRATION, concentration);
  ASSERT_TRUE(write());
  // ".3tp" comes first and numbers its constants from 10001 + the series.
  const std::string c1 = std::to_string(series + 10001), c2 = std::to_string(series + 10002),
                    c3 = std::to_string(series + 10003), c4 = std::to_string(series + 10004);
  EXPECT_NE(text(".3tp").find("DB2 3 2\n1 " + c1 + "\n2 " + s + "\nXYS"), std::string::npos)
      << "a third curve without a chemical writes no line: " << text(".3tp");
  const std::string bc = text(".1bc");
  // The value 1.5 of the stage, the downstream flow and the gate is one curve, c2, and the 2.0 of
  // the upstream flow is c3.
  const std::string expected = "OB1 4 1 " + c2 + " 0 0 1\nOB1 5 2 0 " + c3 + " 0 0\nOB1 6 3 0 0 " + c2 +
                               " 0\nOB1 7 4 0 0 0 0\nJT1 1 2 " + s +
                               " -1 -1 -1 0.5 0.0\nJT2 1 3\nST1 1 2 4 3 5 101 1 " +
                               c2 + " 0.0\n0.0\nST2 1 2 4 3 5 \nXYS " + s + " 1 \"lake\"\n";
  EXPECT_NE(bc.find(expected), std::string::npos) << bc;
  // The dead end's constant is written as a curve although no OB1 card refers to it.
  EXPECT_NE(bc.find("XYS " + c4 + " 1 curve_" + c4 + "\n0.0 0.0\n"), std::string::npos) << "the dead end's 0.0";
}

TEST_F(WashFilesTest, ThreeDElementsAreNamedByTheirNodeCount) {
  // x runs fastest, so a point's index is i + 3j + 6k and its number in the file is one more: the
  // last, at i = 2, j = 1, k = 1, has index 11 and is written as node 12.
  std::vector<Point3d> points;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) points.push_back({10.0 * i, 10.0 * j, 10.0 * k});
  // The elements have eight, six and four nodes, which gives GE8, GE6 and GE4; the material comes
  // last on the card.
  makeWashMesh(me3DMesh(), points, {{1, {0, 1, 4, 3, 6, 7, 10, 9}}, {2, {1, 2, 5, 7, 8, 11}}, {2, {1, 2, 5, 7}}});
  ASSERT_TRUE(write());
  const std::string mesh = text(".3dm");
  EXPECT_NE(mesh.find("GE8     1     1     2     5     4     7     8    11    10     1\n"), std::string::npos) << mesh;
  EXPECT_NE(mesh.find("GE6     2 "), std::string::npos);
  EXPECT_NE(mesh.find("GE4     3 "), std::string::npos);
  EXPECT_NE(mesh.find("GN    12 20.0 10.0 10.0\nEND\n"), std::string::npos);
  EXPECT_NE(text(".3bc").find("MP2 1 0.03 0.03 0.01 0.0 0.0 0.0 0.0 0.0\nSP1 1 -1 -1 -1 0.0 0.0\n"),
            std::string::npos);
}

TEST_F(WashFilesTest, TheTopRimOfTheThreeDMeshIsItsInterfaceBoundary) {
  std::vector<Point3d> points;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) points.push_back({10.0 * i, 10.0 * j, 10.0 * k});
  // Two hexahedra side by side: every top node (7 to 12) is on a side face too; the bottom nodes,
  // on side faces as well, are not on top.
  makeWashMesh(me3DMesh(), points, {{1, {0, 1, 4, 3, 6, 7, 10, 9}}, {1, {1, 2, 5, 4, 7, 8, 11, 10}}});
  ASSERT_TRUE(write());
  const std::string bc = text(".3bc");
  // The SP1 line in front and END behind enclose the IB1 cards, so a card for one of the bottom
  // nodes 1 to 6 could not slip in on either side.
  EXPECT_NE(bc.find("SP1 1 -1 -1 -1 0.0 0.0\nIB1 7\nIB1 8\nIB1 9\nIB1 10\nIB1 11\nIB1 12\nEND"), std::string::npos)
      << bc;
}

TEST_F(WashFilesTest, ConveyanceCurvesOfAVShapedChannel) {
  // A V that is 10 deep and 10 wide at the top. Half the depth has half the width, so the area is
  // 5 * 5 / 2 = 12.5 there and 10 * 10 / 2 = 50 when full; each wetted side is the root of 5 * 5 +
  // 10 * 10 = 125.
  const int profile = xyNewSeries(kWsBcCurveList, {0.0, 5.0, 10.0}, {10.0, 0.0, 10.0}, "xs");
  int area = -1, perimeter = -1, width = -1;
  double top = 0.0;
  sim().MakeConveyanceCurves(profile, area, perimeter, width, top);
  // Ten divisions give eleven levels, since depth 0 is one of them.
  ASSERT_EQ(xyGetNumPoints(area), 11);
  std::vector<double> depths, areas, widths;
  xyGetXValues(area, depths);
  xyGetYValues(area, areas);
  xyGetYValues(width, widths);
  EXPECT_EQ(depths.back(), 10.0);
  EXPECT_EQ(areas.front(), 0.0);
  // At depth 0 the width is written as 1e-9 and not as 0, unlike the area.
  EXPECT_EQ(widths.front(), 1e-9);
  EXPECT_DOUBLE_EQ(areas.back(), 50.0);
  EXPECT_DOUBLE_EQ(widths.back(), 10.0);
  EXPECT_DOUBLE_EQ(areas[5], 12.5);
  EXPECT_DOUBLE_EQ(xyGetYValue(perimeter, 10), 2.0 * std::sqrt(125.0));
  EXPECT_EQ(xyGetSeriesName(width), "DVT");
  EXPECT_DOUBLE_EQ(top, 10.0);

  // With a fixed step the levels stop at the last one within the profile: 12 would lie above the
  // depth of 10, and 10 itself is not added.
  sim().conveyanceByDivisions = false;
  sim().conveyanceDepthIncrement = 3.0;
  sim().MakeConveyanceCurves(profile, area, perimeter, width, top);
  xyGetXValues(area, depths);
  EXPECT_EQ(depths, (std::vector<double>{0.0, 3.0, 6.0, 9.0}));

  const int flat = xyNewSeries(kWsBcCurveList, {0.0, 5.0}, {2.0, 2.0}, "flat");
  // The ids are passed by reference and keep their old value when no curves are made, so a caller
  // has to set them beforehand to tell the two outcomes apart.
  int untouched = 77;
  sim().MakeConveyanceCurves(flat, untouched, perimeter, width, top);
  EXPECT_EQ(untouched, 77) << "a flat profile makes no curves";

  // A level step that is not a positive depth must not write an undefined depth nor loop without end.
  const struct {
    bool byDivisions;
    int divisions;
    double increment;
  } noLevels[] = {{true, 0, 1.0}, {true, -2, 1.0}, {false, 10, 0.0}, {false, 10, -1.0}};
  // Each row spoils only the setting its mode uses: the first two have a usable increment but no
  // divisions, the last two have ten divisions but no usable increment.
  for (const auto& c : noLevels) {
    sim().conveyanceByDivisions = c.byDivisions;
    sim().conveyanceDivisions = c.divisions;
    sim().conveyanceDepthIncrement = c.increment;
    int none = 77;
    sim().MakeConveyanceCurves(profile, none, perimeter, width, top);
    EXPECT_EQ(none, 77) << c.byDivisions << " " << c.divisions << " " << c.increment;
  }
}

TEST_F(WashFilesTest, TheOneDFileCarriesTheConveyanceCurvesAndTheStoreKeepsItsProfiles) {
  sim().model1DFlow = true;
  makeWash1DMesh({{0, 0, 0}, {5, 0, 0}}, {{0, 1}}, {1});
  const int profile = xyNewSeries(kWsBcCurveList, {0.0, 5.0, 10.0}, {10.0, 0.0, 10.0}, "xs");
  sim().bc1D.Reset(kWs1DKinds);
  EWs1DBcEntry section;
  section.id = 2, section.curveIdList = {profile};
  sim().bc1D.Append(WS1D_CROSS_SECTIONS, section);
  // Saving twice shows that the curves made for the first file are not kept as entries, which
  // would give the second file two sets of them.
  for (int save = 0; save < 2; ++save) {
    ASSERT_TRUE(write());
    const std::string bc = text(".1bc");
    EXPECT_EQ(count(bc, "CS1 2 "), 1u) << bc;
    // The 10.0 is the V's value at the top, as MakeConveyanceCurves returns it for this profile.
    EXPECT_EQ(count(bc, "CS2 2 10.0\n"), 1u) << "save " << save << ": " << bc;
    EXPECT_EQ(count(bc, "\"DVA\""), 1u);
  }
  EXPECT_EQ(sim().bc1D.Entries(WS1D_CROSS_SECTIONS).front().curveIdList, std::vector<int>{profile});
  EXPECT_TRUE(sim().bc1D.Entries(WS1D_CONVEYANCE).empty());
}

}  // namespace
