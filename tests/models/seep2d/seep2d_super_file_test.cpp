// The SEEP2D super file: its names, its cards, and opening a super file or an input file from
// File > Open, with the mesh question and the whole simulation read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Seep2dProfile.h"
#include "data/materials/Material.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/Seep2dModelFiles.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dInputFile.h"

namespace {

namespace fs = std::filesystem;

// Fixture that writes small super, input and project files into a temporary folder and opens them
// as File > Open would. A super file names the input file, which holds the mesh and its
// conditions, while the super file itself adds the result names and the base material. Everything
// read lands in global records, so the tests compare those records and the messages shown. Answers
// to the mesh question must be queued before the open.
class Seep2dSuperFileTest : public Seep2dTest {
 protected:
  void SetUp() override {
    Seep2dTest::SetUp();
    daInstallSeep2dModelFiles();
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The file readers and model file writers are global, so they are reset before the next test.
    daResetFileReaders();
    daResetModelFileWriters();
    fs::remove_all(folder);
    Seep2dTest::TearDown();
  }
  // Returns the full path, so a call can stand directly as the argument of an open. An existing
  // file of the same name is replaced.
  std::string file(const std::string& name, const std::string& text) {
    const std::string at = (folder / name).string();
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the path is returned.
    std::ofstream(at, std::ios::binary) << text;
    return at;
  }
  // Gives all bytes unchanged, or an empty string when the file cannot be opened.
  static std::string text(const std::string& at) {
    std::ifstream in(at, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Id, x and y of every node in list order.
  static std::vector<double> placesOfNodes() {
    // One flat list lets a whole mesh be compared with a single ==, which covers order, ids and
    // coordinates exactly.
    std::vector<double> places;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      places.insert(places.end(), {1.0 * n->id, n->x, n->y});
    return places;
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("seep2d-super-" + std::to_string(getpid()));
};

TEST_F(Seep2dSuperFileTest, NamesFollowTheBaseOfThePath) {
  // The extension of the given path is dropped: dam.txt yields the base dam, and each name gets
  // its own extension.
  spSetFileNames("/data/levee/dam.txt");
  const seep2dsimfiles& f = spFiles();
  EXPECT_EQ(f.folder, "/data/levee/");
  EXPECT_EQ(std::vector<std::string>({f.superFile, f.input, f.output, f.geometry, f.dataset}),
            std::vector<std::string>({"dam.sps", "dam.s2d", "dam.out", "dam.geo", "dam.ssl"}));
  EXPECT_EQ(spGetSuperFilePath(), "/data/levee/dam.sps");
  // An empty path clears the folder and the super file name, but the input name from the call
  // before stays.
  spSetFileNames("");
  EXPECT_EQ(f.folder, "");
  EXPECT_EQ(f.superFile, "");
  EXPECT_EQ(f.input, "dam.s2d");
}

TEST_F(Seep2dSuperFileTest, OnlyTheDeformingMeshWritesAGeometryCard) {
  // The first case pairs the deforming mesh with a confined model and expects no card, so both
  // settings must match, not the unconfined model alone.
  buildProfile();
  spBaseMaterial() = 2;
  const struct {
    int modelType, unconfinedModel;
    bool geometry;
  } cases[] = {{SEEP_CONFINED, SEEP_DEFORMING_MESH, false},
               {SEEP_UNCONFINED, SEEP_DEFORMING_MESH, true},
               {SEEP_UNCONFINED, SEEP_LINEAR_FRONT, false},
               {SEEP_UNCONFINED, SEEP_VAN_GENUCHTEN, false}};
  spSetFileNames((folder / "dam.sps").string());
  for (const auto& c : cases) {
    spAnalysis().modelType = c.modelType, spAnalysis().unconfinedModel = c.unconfinedModel;
    // Raised in each round, so the check at the end of the round shows that this very write
    // cleared it.
    setProjectModifiedFlags(PM_SEEP2D, 1);
    ASSERT_TRUE(spWriteSuperFile());
    EXPECT_EQ(text(spGetSuperFilePath()), std::string("SEEPSUP\nSEEP\t\"dam.s2d\"\nODAT\t\"dam.out\"\n") +
                                              (c.geometry ? "OGEO\t\"dam.geo\"\n" : "") +
                                              "DSET\t\"dam.ssl\"\nBSMT  2\n");
    EXPECT_TRUE(fs::exists(folder / "dam.s2d"));
    EXPECT_FALSE(testProjectModifiedFlags(PM_SEEP2D));
  }
  // The folder gone is never created, so opening the file for writing fails.
  spSetFileNames((folder / "gone" / "dam.sps").string());
  EXPECT_FALSE(spWriteSuperFile());
  EXPECT_EQ(texts().back(), "Error: Could not open the file, " + (folder / "gone" / "dam.sps").string() +
                                ", for writing.  Check permission.");
}

TEST_F(Seep2dSuperFileTest, CardsReadInAnyCaseAndABareBaseMaterialTakesTheDefault) {
  // The type is 2 for a super file under either spelling, in any case and with trailing blanks, 1
  // for a SEEPSOLMESH file and 0 for anything else.
  EXPECT_EQ(spiGetSuperFileType("SeepSuper"), 2);
  EXPECT_EQ(spiGetSuperFileType("seepsup  "), 2);
  EXPECT_EQ(spiGetSuperFileType("SEEPSOLMESH"), 1);
  EXPECT_EQ(spiGetSuperFileType("Levee"), 0);
  const struct {
    std::string line;
    int card;
    std::string rest;
  } cards[] = {{"seep \"a.s2d\"", SEEP_CARD_SEEP, "\"a.s2d\""}, {"Odat\t\"a.out\"", SEEP_CARD_ODAT, "\"a.out\""},
               {"OGEO \"a.geo\"", SEEP_CARD_OGEO, "\"a.geo\""}, {"dSet \"a.ssl\"", SEEP_CARD_DSET, "\"a.ssl\""},
               {"bsmt 3", SEEP_CARD_BSMT, "3"},               {"NOTE seep", SEEP_CARD_OTHER, "NOTE seep"}};
  // Copied by value because spiGetSuperCard cuts the card name off the line it is given: "bsmt 3"
  // leaves "3", while an unknown card leaves the line whole.
  for (auto c : cards) {
    EXPECT_EQ(spiGetSuperCard(c.line), c.card) << c.rest;
    EXPECT_EQ(c.line, c.rest);
  }
  mlEnsureMaterial(5);
  // The file below ends in a bsmt card without a number, so the base material must come out as
  // this default, 5.
  mlSetDefaultMaterialId(5);
  const std::string at = file("cards.sps", "seepsup\nodat \"x.out\"\nogeo \"x.geo\"\ndset \"x.ssl\"\nbsmt\n");
  std::FILE* stream = std::fopen(at.c_str(), "rb");
  char first[64];
  // The header line is consumed first, so spiReadSuperFile starts at the first card.
  ASSERT_TRUE(std::fgets(first, sizeof first, stream));
  EXPECT_TRUE(spiReadSuperFile(stream, at, SEEP_OPEN_BY_USER));
  std::fclose(stream);
  EXPECT_EQ(spFiles().output, "x.out");
  EXPECT_EQ(spFiles().geometry, "x.geo");
  EXPECT_EQ(spFiles().dataset, "x.ssl");
  EXPECT_EQ(spBaseMaterial(), 5);
  // The folder comes from the path passed along with the stream, with a trailing slash.
  EXPECT_EQ(spFiles().folder, folder.string() + "/");
}

TEST_F(Seep2dSuperFileTest, OpeningAnInputFileOverAMeshAsksFirst) {
  buildProfile();
  // Three nodes and one triangle, against the nine nodes of the profile, so the node count tells
  // which mesh is loaded.
  const std::string at = file("other.s2d",
                              "Other\n    3    1    0    0 PLNE         0    F      62.4    0\n"
                              "    1 0  0         0         0\n    2 0  0        10         0\n"
                              "    3 0  0         5         8\n    1    1    2    3    3    1\n");
  ui.queueAnswer(IDCANCEL);
  // Cancelling still returns true: the open counts as handled, although the old mesh and
  // simulation stay.
  EXPECT_TRUE(daOpenFile(at, false));
  EXPECT_EQ(texts().at(0), "Only one 2D mesh can be displayed; delete existing mesh?");
  EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
  EXPECT_TRUE(spSimulationExists());
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(daOpenFile(at, false));
  EXPECT_EQ(me2DMesh().nodes.numNodes, 3);
  EXPECT_EQ(spAnalysis().title, "Other");
  EXPECT_TRUE(spSimulationExists());
}

// A super file elsewhere than the current folder finds its input file beside it.
TEST_F(Seep2dSuperFileTest, TheWholeSimulationComesBackThroughFileOpen) {
  buildProfile();
  for (int id : {1, 2}) {
    // The values scale with the id, so mixed-up materials would show: material 2 gets k1 = 1.0, k2
    // = 0.5, an angle of 20, kro = 0.002 and ho = -3.
    seep2dmatrec& p = *mlFindMaterialById(id)->seep2d;
    p.k1 = 0.5 * id, p.k2 = 0.25 * id, p.angle = 10.0 * id, p.kro = 0.001 * id, p.ho = -1.5 * id;
  }
  for (int id : {1, 4, 7}) condition(id, SEEP_BC_HEAD, 10.0);
  condition(9, SEEP_BC_EXIT_FACE, 0.0);
  // The node string 8-9 is only the selection that spiSetFluxes turns into one edge with the value
  // 0.5. It is cleared afterwards.
  string({8, 9});
  spiSetFluxes(meGet2DNodeStrings(), 0.5);
  meClear2DNodeStrings();
  spAnalysis().title = "Round trip", spAnalysis().modelType = SEEP_UNCONFINED;
  spAnalysis().unconfinedModel = SEEP_LINEAR_FRONT, spAnalysis().datum = 2.0, spAnalysis().unitWeight = 9.81;
  spBaseMaterial() = 2;
  // The conditions were set without New Simulation, so the simulation is marked as existing by
  // hand.
  spSetSimulationExists(true);
  spSetFileNames((folder / "dam.sps").string());
  ASSERT_TRUE(spWriteSuperFile());
  const std::vector<double> coordinates = placesOfNodes();
  // Materials, options, names and base material are wiped, so the values checked below must come
  // from the files. The mesh stays loaded, which is what brings up the question.
  for (int id : {1, 2}) *mlFindMaterialById(id)->seep2d = seep2dmatrec{};
  spAnalysis() = seep2danalysisrec{};
  spFiles() = seep2dsimfiles{};
  spBaseMaterial() = -1;
  ui.queueAnswer(IDOK);
  ASSERT_TRUE(daOpenFile((folder / "dam.sps").string(), false));
  // The wording differs from the question for a directly opened input file, which says "2D mesh".
  EXPECT_EQ(texts().back(), "Only one mesh can be displayed; delete existing mesh?");
  EXPECT_EQ(placesOfNodes(), coordinates);
  EXPECT_EQ(me2DMesh().elements.count, 4);
  for (int id : {1, 2}) {
    const seep2dmatrec& p = *mlFindMaterialById(id)->seep2d;
    EXPECT_EQ(std::vector<double>({p.k1, p.k2, p.angle, p.kro, p.ho}),
              std::vector<double>({0.5 * id, 0.25 * id, 10.0 * id, 0.001 * id, -1.5 * id}));
  }
  for (int id = 1; id <= 9; ++id) {
    const seep2dnodebcrec* bc = nodeId(id)->seep2dBc.get();
    // Here -1 stands for a node without a condition. Node 8 expects it too, since the flux belongs
    // to the edge and not to its end nodes.
    const int expected = id == 1 || id == 4 || id == 7 ? SEEP_BC_HEAD : id == 9 ? SEEP_BC_EXIT_FACE : -1;
    EXPECT_EQ(bc ? bc->type : -1, expected) << id;
    if (expected == SEEP_BC_HEAD) {
      EXPECT_EQ(bc->value, 10.0);
    }
  }
  ASSERT_EQ(edgeCount(), 1);
  // Both ends must be nodes of the newly read mesh, hence the comparison of pointers.
  EXPECT_EQ(spGetMeshEdges()->node1, nodeId(8));
  EXPECT_EQ(spGetMeshEdges()->node2, nodeId(9));
  EXPECT_EQ(spGetMeshEdges()->value, 0.5);
  EXPECT_EQ(spAnalysis().title, "Round trip");
  EXPECT_EQ(spAnalysis().modelType, SEEP_UNCONFINED);
  EXPECT_EQ(spAnalysis().unconfinedModel, SEEP_LINEAR_FRONT);
  EXPECT_EQ(spAnalysis().datum, 2.0);
  EXPECT_EQ(spAnalysis().unitWeight, 9.81);
  EXPECT_EQ(spBaseMaterial(), 2);
  EXPECT_EQ(spFiles().folder, folder.string() + "/");
  EXPECT_EQ(spFiles().input, "dam.s2d");
  EXPECT_TRUE(spSimulationExists());

  // A truncated input file is refused and the mesh stays.
  const std::string input = text((folder / "dam.s2d").string());
  // Overwrites the input file with its first half, while the super file still names it.
  file("dam.s2d", input.substr(0, input.size() / 2));
  ui.queueAnswer(IDOK);
  EXPECT_FALSE(daOpenFile((folder / "dam.sps").string(), false));
  // Only the start of the message is compared, so the test does not depend on the line where
  // reading stops.
  EXPECT_NE(texts().back().find("Error reading the SEEP2D input file: line"), std::string::npos) << texts().back();
  EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
}

// A text project's card names the super file; its input file builds the mesh without a question.
TEST_F(Seep2dSuperFileTest, ATextProjectsCardReadsTheWholeSimulation) {
  daInstallProjectReader();
  // Node 1 carries the value 2.5, and the last line gives the single edge; both are checked after
  // the read.
  file("dam.s2d", "Card\n    3    1    1    1 PLNE         0    F      62.4    0\n    1      0.25     0.125        45\n"
                  "    1 0  1         0         0       2.5\n    2 0  0        10         0\n"
                  "    3 0  0         5         8\n    1    1    2    3    3    1\n    2    3       0.5\n");
  // DSET stands before SEEP on purpose: the dataset name is already read when the input file
  // builds the new mesh, and must survive that.
  file("dam.sps", "SEEPSUP\nDSET \"first.ssl\"\nSEEP \"dam.s2d\"\nBSMT 4\n");
  // Drawn before the read: the mesh and its conditions are drawn anew after it.
  mdSet2DMeshDispAttsChanged(false);
  spSetDisplayAttsDirty(0);
  // The project names dam.sps without a folder, and it is found beside site.kvj.
  ASSERT_TRUE(daOpenFile(file("site.kvj", "PROJECT\nseep2d dam.sps\n"), false));
  EXPECT_TRUE(mdGet2DMeshDispOpts().changed);
  EXPECT_TRUE(spDisplayOptions().headSymbols.IsDirty());
  EXPECT_TRUE(spDisplayOptions().fluxSymbols.IsDirty());
  EXPECT_EQ(me2DMesh().nodes.numNodes, 3);
  EXPECT_EQ(nodeId(1)->seep2dBc->value, 2.5);
  EXPECT_EQ(edgeCount(), 1);
  EXPECT_EQ(spAnalysis().title, "Card");
  EXPECT_EQ(spBaseMaterial(), 4);
  EXPECT_EQ(spFiles().dataset, "first.ssl") << "the new mesh does not reset a name read before it";
  EXPECT_TRUE(spSimulationExists());
  // No mesh was loaded, so nothing had to be asked. The streamed front() is evaluated only if the
  // check fails, when the list is not empty.
  EXPECT_TRUE(texts().empty()) << texts().front();
  daResetProjectReaders();
}

TEST_F(Seep2dSuperFileTest, MissingOrWrongInputFilesAreNamed) {
  const struct {
    const char* superText;
    std::string error;
  } cases[] = {
      {"SEEPSUP\nSEEP \"absent.s2d\"\n", "Error: the file absent.s2d does not exist"},
      {"SEEPSUP\nSEEP \"nested.sps\"\n", "Error: the file nested.sps is not a Seep 2D geometry file"},
  };
  // This file exists, but its header makes it a super file, so it is refused as an input file with
  // a message other than the one for a missing file.
  file("nested.sps", "SEEPSUP\n");
  for (const auto& c : cases) {
    const std::string at = file("case.sps", c.superText);
    EXPECT_FALSE(daOpenFile(at, false));
    EXPECT_EQ(texts().back(), c.error);
    // A failed open still leaves the simulation marked as existing.
    EXPECT_TRUE(spSimulationExists());
  }
}

}  // namespace
