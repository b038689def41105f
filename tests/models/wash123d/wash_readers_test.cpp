// Reading a WASH123D simulation back: a save and reopen gives the simulation that was saved, and the
// readers' card rules on small files: card names in any case, bad numbers warned about with their
// line, the time-period checks, option codes back to their texts, chemicals added by id, and the old
// simulation kept when a super file fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WashMeshes.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/materials/ConductivityType.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/ProjectTree.h"
#include "models/wash123d/Wash3DFileReaders.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashGlobalFileReader.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSuperFileReader.h"
#include "models/wash123d/WashSurfaceFileReaders.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

namespace fs = std::filesystem;

// Answers handed to queueAnswer for the questions the readers ask.
constexpr int kOk = 1, kCancel = 2;

// The readers work on program-wide state: the current simulation, the meshes, materials, series
// and units. TearDown puts all of it back, so no test depends on which ran before it.
class WashReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    gnResetUnits();
    // The option code tables have to be filled before a reader or writer can turn codes into texts
    // and back.
    wsInitOptionCodes();
  }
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
  // Writes into the test folder, replacing a file of the same name, and returns the full path.
  // Binary mode keeps the line ends as given, and the stream is a temporary, so the file is closed
  // and complete before the path is returned.
  std::string file(const std::string& name, const std::string& text) const {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  const fs::path folder = fs::temp_directory_path() / ("zelt-wash-read-" + std::to_string(::getpid()));
  // Without an extension: the save builds its file names from it, and a reopened simulation takes
  // it as its name.
  const std::string prefix = (folder / "site").string();
  RecordingUserInterface ui;
};

// Every option that the files carry back, off its default.
void setEveryOption(EWsSimulation& s) {
  // A field left at its default would pass the comparison even if no card carried it, so the round
  // trip only proves what is changed here.
  s.model3DFlow = s.model3DTransport = s.model2DFlow = s.model1DFlow = true;
  s.transient = true;
  s.conveyanceByDivisions = false, s.conveyanceDivisions = 7, s.conveyanceDepthIncrement = 0.25;
  s.timeControl.useDates = true;
  s.timeControl.referenceTime = reftimerec{2004, 3, 5, 6, 30, 0.0, true};
  // Neighbouring values differ within each period, so two columns swapped between writer and
  // reader would show.
  s.timeControl.periods = {{2.5, 3, 2, 4, 5}, {7.0, 2, 3, 1, 2}};
  s.nonlinear = {"Backward difference", 4, 5, 6, 0.1, 0.2, 0.9, 0.05, 0.5};
  s.out1D = {false, true, 1, 0, 0, 0, false, 1, 3, 1, {1.0, 2.0}, {}, {}};
  s.out2D = {true, false, 0, 1, 0, 0, true, 2, 1, 1, {}, {0.5, 1.5, 2.5}, {}};
  s.out3D.savePressureHead = false, s.out3D.saveConcentration = false;
  s.out3D.printMode = 1, s.out3D.printTimes = {4.0}, s.out3D.saveEvery = 3, s.out3D.printDiagnostic = false;
  s.fluid = {1000.0, 0.1, 0.2, 0.3, 0.001, 0.4, 0.5, 0.6};
  s.solv3DFlow = {true, "Incomplete Cholesky PCG-2", "Gaussian/Gaussian",
                  "Decoupled 1D vadose, 3D saturated approach", 0.7};
  s.iter3DFlow = {50, 0.02, 0.03, 0.04, 0.005};
  s.ic3DFlow.icType = 1, s.ic3DFlow.fileFormat = 1, s.ic3DFlow.headType = 1, s.ic3DFlow.hotStartTime = 2.0;
  s.ic3DFlow.vx = 0.1, s.ic3DFlow.vy = 0.2, s.ic3DFlow.vz = 0.3, s.ic3DFlow.moistureValue = 0.35;
  s.ic3DFlow.headFromFile = true, s.ic3DFlow.headFile = "head.ini";
  s.solv3DTransport = {true, true, true, "Bi-conjugate gradient", "Nodal/Gaussian", 0.6};
  s.iter3DTransport = {30, 0.5, 0.25};
  s.track3DTransport = {3, 1};
  s.ic3DTransport.fromFile = true;
  s.chemicals = {{"Salt", "Not Specified", 0.01, 2.0, 5.0, 1}, {"Tracer", "Not Specified", 0.02, 3.0, 6.0, 2}};
  s.solv2DFlow = {true, true, "Incomplete Cholesky PCG-1", "Gaussian/Nodal", "Dynamic wave model (MOC)",
                  "User-specified", 0.3, 15.0, 30.0};
  s.iter2DFlow = {20, 0.5, 5.0, 0.02, 0.03, 2.0};
  s.track2DFlow = {2, 1};
  s.ic2DFlow.levelType = 1, s.ic2DFlow.vx = 0.5, s.ic2DFlow.vy = 0.75;
  s.ic2DFlow.icType = 1, s.ic2DFlow.hotStartTime = 3.0, s.ic2DFlow.fileFormat = 1;
  s.ic2DFlow.levelFromFile = true, s.ic2DFlow.levelFile = "d2.ini";
  s.solv1DFlow = {true, true, "Incomplete Cholesky PCG ERDC", "Gaussian", "Diffusion wave model (FEM)", 0.5};
  s.iter1DFlow = {40, 0.25, 2.5, 0.04, 0.06, 3.0};
  s.track1DFlow = {4, 1};
  s.ic1DFlow.levelType = 1, s.ic1DFlow.levelValue = 2.5;
  s.ic1DFlow.icType = 1, s.ic1DFlow.hotStartTime = 4.0, s.ic1DFlow.fileFormat = 1;
  s.ic1DFlow.velocityFromFile = true, s.ic1DFlow.velocityFile = "v1.ini";
}

TEST_F(WashReadersTest, ASavedSimulationReopensAsItWasSaved) {
  ASSERT_TRUE(wsNewSimulation(prefix));
  // This refers to the object wsSimulation owns and is not valid after the reset further down; the
  // comparison uses a copy instead.
  EWsSimulation& saved = *wsSimulation;
  setEveryOption(saved);
  // Flow is switched on in 3D, 2D and 1D, so a mesh of each kind is set up before the files are
  // written.
  makeWashMesh(me3DMesh(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
  makeWashFan2DMesh();
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, {1});
  for (int id : {1, 2}) {
    materialrec* m = mlGetMaterialById(id);
    ASSERT_TRUE(m);
    mlNewWASHMatRec(m->wash);
  }
  // Only material 1 gets values of its own; material 2 keeps those of a new record.
  washmatrec& w = *mlGetMaterialById(1)->wash;
  w.kxx = 1.5, w.kyz = 0.25, w.effPorosity = 0.3, w.pondingDepth = 0.1, w.bulkDensity = 1.7;
  w.tortuosity = 0.8, w.manning2D = 0.035, w.xyEddyViscosity2D = 0.2, w.manning1D = 0.04, w.xxEddyViscosity1D = 0.6;
  // Permeability chosen on the WASH 3D Flow page of the materials editor.
  mlSetConductivityType(1);
  // Both the material record and the simulation are copied by value, because the originals are
  // cleared before the files are read back.
  const washmatrec savedMaterial = w;
  const EWsSimulation expected = saved;
  ASSERT_TRUE(wsiWriteAllFiles(saved, prefix));

  wsSimulation.reset();
  mlClearMaterials();
  // Set to the other choice, so that the 1 expected at the end can only come from the file.
  mlSetConductivityType(0);
  // Messages from the save are dropped, so the check below speaks for the reading alone.
  ui.messages.clear();
  ASSERT_TRUE(wsOpenFile(prefix + ".wss", true));
  ASSERT_TRUE(wsSimulation);
  const EWsSimulation& read = *wsSimulation;
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().front();
  EXPECT_EQ(read.name, prefix);
  EXPECT_TRUE(read.initialised);
  EXPECT_EQ(read.model3DFlow, expected.model3DFlow);
  EXPECT_EQ(read.model3DTransport, expected.model3DTransport);
  EXPECT_EQ(read.model2DFlow, expected.model2DFlow);
  EXPECT_EQ(read.model1DFlow, expected.model1DFlow);
  EXPECT_EQ(read.transient, expected.transient);
  EXPECT_EQ(read.steadyStateIC, expected.steadyStateIC);
  EXPECT_EQ(read.conveyanceByDivisions, expected.conveyanceByDivisions);
  EXPECT_EQ(read.conveyanceDivisions, expected.conveyanceDivisions);
  EXPECT_EQ(read.conveyanceDepthIncrement, expected.conveyanceDepthIncrement);
  EXPECT_EQ(read.saveGeometryZopa, expected.saveGeometryZopa);
  EXPECT_TRUE(read.timeControl == expected.timeControl);
  EXPECT_TRUE(read.nonlinear == expected.nonlinear);
  EXPECT_TRUE(read.out1D == expected.out1D);
  EXPECT_TRUE(read.out2D == expected.out2D);
  EXPECT_TRUE(read.out3D == expected.out3D);
  EXPECT_TRUE(read.fluid == expected.fluid);
  EXPECT_TRUE(read.solv3DFlow == expected.solv3DFlow);
  EXPECT_TRUE(read.iter3DFlow == expected.iter3DFlow);
  EXPECT_TRUE(read.ic3DFlow == expected.ic3DFlow);
  EXPECT_TRUE(read.solv3DTransport == expected.solv3DTransport);
  EXPECT_TRUE(read.iter3DTransport == expected.iter3DTransport);
  EXPECT_TRUE(read.track3DTransport == expected.track3DTransport);
  EXPECT_TRUE(read.ic3DTransport == expected.ic3DTransport);
  EXPECT_TRUE(read.chemicals == expected.chemicals);
  EXPECT_TRUE(read.solv2DFlow == expected.solv2DFlow);
  EXPECT_TRUE(read.iter2DFlow == expected.iter2DFlow);
  EXPECT_TRUE(read.track2DFlow == expected.track2DFlow);
  EXPECT_TRUE(read.ic2DFlow == expected.ic2DFlow);
  EXPECT_TRUE(read.solv1DFlow == expected.solv1DFlow);
  EXPECT_TRUE(read.iter1DFlow == expected.iter1DFlow);
  EXPECT_TRUE(read.track1DFlow == expected.track1DFlow);
  EXPECT_TRUE(read.ic1DFlow == expected.ic1DFlow);
  EXPECT_EQ(mlGetConductivityType(), 1) << "the page shows the choice the MP1 card brought back";
  const materialrec* back = mlGetMaterialById(1);
  ASSERT_TRUE(back && back->wash);
  const washmatrec& r = *back->wash;
  // The values are compared exactly, so the text files must carry enough digits to give back the
  // same numbers.
  for (auto [got, want] : {std::pair{r.kxx, savedMaterial.kxx}, {r.kyz, savedMaterial.kyz},
                           {r.effPorosity, savedMaterial.effPorosity}, {r.pondingDepth, savedMaterial.pondingDepth},
                           {r.bulkDensity, savedMaterial.bulkDensity}, {r.tortuosity, savedMaterial.tortuosity},
                           {r.manning2D, savedMaterial.manning2D}, {r.xyEddyViscosity2D, savedMaterial.xyEddyViscosity2D},
                           {r.manning1D, savedMaterial.manning1D},
                           {r.xxEddyViscosity1D, savedMaterial.xxEddyViscosity1D}})
    EXPECT_EQ(got, want);
}

TEST_F(WashReadersTest, SuperFileCardsInAnyCaseAndBadLinesWarnedWithTheirNumber) {
  // OP1 switches on 1D flow with its first number, so model1DFlow tells whether the super file
  // reached this file. The GLOB cards name it without a folder, and it is found beside the super
  // file.
  const std::string glb = file("g.glb", "PLVGLB\nOP1 1 0 1\nEND");
  struct Case {
    const char* name;
    std::string super;
    // The flags are checked for failed reads too, since cards read before the fault keep their
    // effect. With "MODEL_TRANSIENT yes" the result is false and transient stays off, but
    // model1DFlow is on, because GLOB came first. A super file naming no card file fails even
    // though its other card was read and applied.
    bool result, transient, model1D;
    std::vector<std::string> messages;
  } cases[] = {
      {"upper case", "WASHSUP\nGLOB \"g.glb\"\nMODEL_TRANSIENT 1\n", true, true, true, {}},
      {"lower case", "washsup\nglob \"g.glb\"\nmodel_transient 1\n", true, true, true, {}},
      {"a value that is no number", "WASHSUP\nGLOB \"g.glb\"\nMODEL_TRANSIENT yes\n", false, false, true,
       {"Error reading *.wss file on line 3. "}},
      {"no card file", "WASHSUP\nMODEL_TRANSIENT 1\n", false, true, false, {}},
      {"a missing card file", "WASHSUP\nGLOB \"none.glb\"\n", false, false, false, {}},
  };
  for (const Case& c : cases) {
    EWsSimulation sim;
    const std::string path = file("c.wss", c.super);
    ui.messages.clear();
    EXPECT_EQ(wsReadFile(sim, path, true), c.result) << c.name;
    EXPECT_EQ(sim.transient, c.transient) << c.name;
    EXPECT_EQ(sim.model1DFlow, c.model1D) << c.name;
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses. For this case only the number of messages is fixed, not the text.
    if (c.name == std::string("a missing card file"))
      EXPECT_EQ(ui.messages.size(), 1u) << "the open error";
    else
      EXPECT_EQ(ui.messageTexts(), c.messages) << c.name;
  }
}

TEST_F(WashReadersTest, CardsAfterEndAreReadAndFileKindsTold) {
  EWsSimulation sim;
  // END does not stop the super file reader: both cards after it must take effect. The conveyance
  // card holds the by-divisions flag, the number of divisions and the depth increment, here 0, 12
  // and 0.5. The dataset name follows the identifier on the GEN_1DIC card.
  const std::string path =
      file("s.wss", "WASHSUP\nGLOB \"g.glb\"\nEND\n1D_CONVEYANCE_CURVES 0 12 0.5\n"
                    "GEN_1DIC {01234567-89AB-CDEF-0123-456789ABCDEF} depth\n");
  file("g.glb", "PLVGLB\nEND");
  EXPECT_TRUE(wsReadFile(sim, path, true));
  EXPECT_FALSE(sim.conveyanceByDivisions);
  EXPECT_EQ(sim.conveyanceDivisions, 12);
  EXPECT_TRUE(sim.ic1DFlow.generateFromScatter);
  EXPECT_EQ(sim.ic1DFlow.scatterDatasetName, "depth");

  // By the first token, else by the extension.
  EXPECT_TRUE(wsReadFile(sim, file("plain.wss", "GLOB \"g.glb\"\n"), true));
  ui.messages.clear();
  EXPECT_FALSE(wsReadFile(sim, file("x.txt", "GLOB \"g.glb\"\n"), true));
  EXPECT_EQ(ui.messageTexts(),
            std::vector<std::string>{"Error: the file x.txt is not a WASH123D file.  Please check the file."});
}

TEST_F(WashReadersTest, AMeshOverTheOneShownIsAskedAboutByItsOwnQuestion) {
  std::vector<std::string> read;
  // The mesh readers are replaced by functions that only note the path and report success. They
  // hold a reference to the local list, so they must be taken out again before this test ends.
  wsSetMeshReaders({[&read](std::FILE*, const std::string& path) { return read.push_back(path), true; },
                    [&read](std::FILE*, const std::string& path) { return read.push_back(path), true; }});
  // A 3D and a 2D mesh are already there, which is what makes the reader ask before taking
  // another.
  makeWashMesh(me3DMesh(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
  makeWashFan2DMesh();
  const std::string mesh3D = file("m.3dm", "MESH3D\n"), mesh2D = file("m.2dm", "MESH2D\n");
  struct Case {
    const char* name;
    std::string path, question;
  } cases[] = {
      {"a 3D mesh file opened on its own", mesh3D, "Only one mesh can be displayed; delete existing mesh?"},
      {"the 3D mesh card", file("g3.wss", "WASHSUP\nGO3D \"m.3dm\"\n"),
       "Only one 3D mesh can be displayed; delete existing mesh?"},
      {"the 2D mesh card", file("g2.wss", "WASHSUP\nGO2D \"m.2dm\"\n"),
       "Only one 2D mesh can be displayed; delete existing mesh?"},
  };
  for (const Case& c : cases) {
    EWsSimulation sim;
    ui.messages.clear();
    // One answer is queued for each case, matching the single question each file may ask.
    ui.queueAnswer(kCancel);
    wsReadFile(sim, c.path, false);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.question}) << c.name;
  }
  EXPECT_TRUE(read.empty()) << "declined: the meshes shown stay";

  // With the question accepted, the mesh reader runs exactly once and gets the full path.
  ui.queueAnswer(kOk);
  wsReadFile(*std::make_unique<EWsSimulation>(), mesh3D, false);
  EXPECT_EQ(read, std::vector<std::string>{mesh3D});
  // TearDown does not undo the replaced readers, so it has to happen here, while the list they
  // refer to still exists.
  wsSetMeshReaders({});
}

TEST_F(WashReadersTest, AFailedSuperFileKeepsTheSimulationThatWasThere) {
  ASSERT_TRUE(wsNewSimulation(prefix));
  // A value off the default of 10, by which the old simulation can be recognised later.
  wsSimulation->conveyanceDivisions = 3;
  // The address is kept to show that the same object stays in place, not merely an equal copy.
  const EWsSimulation* before = wsSimulation.get();
  // The user agrees to the replacement, but the file names no card file and fails. The 99
  // divisions it carries must not reach the simulation that is kept.
  ui.queueAnswer(kOk);
  EXPECT_FALSE(wsOpenFile(file("bad.wss", "WASHSUP\n1D_CONVEYANCE_CURVES 1 99 1.0\n"), true));
  EXPECT_EQ(wsSimulation.get(), before);
  EXPECT_EQ(wsSimulation->conveyanceDivisions, 3);
  EXPECT_EQ(wsSimulation->name, prefix);

  file("g.glb", "PLVGLB\nOP1 0 1 0\nEND");
  ui.queueAnswer(kOk);
  EXPECT_TRUE(wsOpenFile(file("good.wss", "WASHSUP\nGLOB \"g.glb\"\n"), true));
  EXPECT_TRUE(wsSimulation->model2DFlow);
  EXPECT_EQ(wsSimulation->conveyanceDivisions, 10) << "a new record replaced the old one";
  EXPECT_EQ(wsSimulation->name, (folder / "good").string());

  // Declining the replacement reads the file over a copy of the simulation that is there.
  wsSimulation->conveyanceDivisions = 4;
  file("h.glb", "PLVGLB\nOP1 1 0 0\nEND");
  ui.queueAnswer(kCancel);
  EXPECT_TRUE(wsOpenFile(file("other.wss", "WASHSUP\nGLOB \"h.glb\"\n"), true));
  EXPECT_TRUE(wsSimulation->model1DFlow);
  EXPECT_EQ(wsSimulation->conveyanceDivisions, 4);
  // The name stays that of the simulation already there, although the options came from other.wss.
  EXPECT_EQ(wsSimulation->name, (folder / "good").string());
}

TEST_F(WashReadersTest, AFaultySuperFileWithNoSimulationThereKeepsWhatItRead) {
  file("g.glb", "PLVGLB\nOP1 0 1 0\nEND");
  ui.messages.clear();
  // There is no earlier simulation to fall back on, so the partly read one is kept and named after
  // the file, and the result is still false. No answer is queued, and the only message is the one
  // for the bad line.
  EXPECT_FALSE(wsOpenFile(file("faulty.wss", "WASHSUP\nGLOB \"g.glb\"\nMODEL_TRANSIENT x\n"), true));
  ASSERT_TRUE(wsSimulation);
  EXPECT_TRUE(wsSimulation->model2DFlow) << "the global file read stays";
  EXPECT_EQ(wsSimulation->name, (folder / "faulty").string());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading *.wss file on line 3. "});
}

TEST_F(WashReadersTest, GlobalFileTimePeriodsAndOutputCodes) {
  EWsSimulation sim;
  // A period that must not survive: the reader replaces the list instead of adding to it.
  sim.timeControl.periods = {{9.0, 9, 9, 9, 9}};
  ui.messages.clear();
  // TG2 comes before TG1 here, so its step counts 4 and 5 find no periods to go to. The reader
  // warns and goes on, and the periods made by TG1 have a step count of 1. OC9 gives a count of 2
  // and the codes 1 and 3, which leave pressure head and velocity on and the other two outputs
  // off.
  EXPECT_TRUE(wsiReadGlobalFile(sim, file("a.glb", "PLVGLB\nTG2 2\n4 \n5 \nTG1 2 3.0\n1.0\n2.0\nOC9 2 1 3\nEND")));
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with position 0 tests for a beginning, so the rest of the message is left open.
  EXPECT_EQ(ui.messageTexts()[0].rfind("The TG1 card should precede the TG2 card in the *.glb file.", 0), 0u);
  ASSERT_EQ(sim.timeControl.periods.size(), 2u);
  EXPECT_EQ(sim.timeControl.periods[1].length, 2.0);
  EXPECT_EQ(sim.timeControl.periods[0].steps3DFlow, 1);
  EXPECT_TRUE(sim.out3D.savePressureHead && sim.out3D.saveVelocity);
  EXPECT_FALSE(sim.out3D.saveMoisture || sim.out3D.saveConcentration);

  // The same simulation is read into again, so its two periods have to be cleared by the lack of a
  // TG1 card. The 2 in the third place of OP1 stands for 3D flow and transport together.
  EXPECT_TRUE(wsiReadGlobalFile(sim, file("b.glb", "PLVGLB\nOP1 0 0 2\nWT1 0.7 0 0 0 0 0\nEND")));
  EXPECT_TRUE(sim.timeControl.periods.empty()) << "no TG1 leaves no periods";
  EXPECT_TRUE(sim.model3DFlow && sim.model3DTransport);
  EXPECT_EQ(sim.nonlinear.weighting, "Backward difference") << "no weight matches: the first name";
  // This file has neither a header line nor an END card and is still read to its end.
  EXPECT_TRUE(wsiReadGlobalFile(sim, file("c.glb", "WT1 0.5 0 0 0 0 0\n")));
  EXPECT_EQ(sim.nonlinear.weighting, "Crank-Nicolson");

  // A count larger than the file holds reads to its end and is one bad line, not an allocation.
  ui.messages.clear();
  // The card promises two billion lengths and one follows. Reading stops when the text runs out,
  // and the line reported is the last one that was there.
  EXPECT_FALSE(wsiReadGlobalFile(sim, file("d.glb", "TG1 2000000000 1.0\n1.0\n")));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading *.glb file on line 2. "});
}

TEST_F(WashReadersTest, SurfaceFilesCodesAndInitialLevels) {
  struct WaveCase {
    int code;
    const char* text;
  } waves[] = {{-1, "Use velocity direction"},
               {0, "Solve diagonalization equations"},
               {1, "User-specified"},
               {5, "Solve diagonalization equations"}};
  // Code 5 is in no table entry and ends up with the same text as code 0, so an unknown code is no
  // error.
  for (const WaveCase& c : waves) {
    EWsSimulation sim;
    EXPECT_TRUE(wsiRead2DFile(sim, file("w.2bc", "OP5 " + std::to_string(c.code) + " 1.0 2.0\n")));
    EXPECT_EQ(sim.solv2DFlow.waveDirections, c.text) << c.code;
  }
  EWsSimulation sim;
  // A value set beforehand, which the 9.0 on the ICH card must not replace: with the level taken
  // from a file, the 2D reader leaves the number alone.
  sim.ic2DFlow.levelValue = 4.0;
  EXPECT_TRUE(wsiRead2DFile(sim, file("a.2bc", "PLV2BC\nICH 1 1 9.0\nOP2 0 99 1 1 0\nEND\nOP3 5.0")));
  EXPECT_EQ(sim.ic2DFlow.levelValue, 4.0) << "a level from a file reads no value";
  EXPECT_TRUE(sim.ic2DFlow.levelFromFile);
  // The unknown code 99 selects the first solver of the table in the 2D file. The 1D reader below
  // differs and keeps the solver it had.
  EXPECT_EQ(sim.solv2DFlow.solver, wsSolver3DCodes.begin()->first);
  // Unlike in a super file, END closes this file: the OP3 card behind it is not read.
  EXPECT_EQ(sim.solv2DFlow.relaxation, 0.0) << "after END";

  sim.solv1DFlow.solver = "Direct Band";
  // The level stands on the line after its card, so numbers are taken across line ends. The 1D
  // reader stores it even when the flag says the level comes from a file.
  EXPECT_TRUE(wsiRead1DFile(sim, file("a.1bc", "PLV1BC\nICH 1 1\n9.0\nOP2 0 99 1 1 0\n")));
  EXPECT_EQ(sim.ic1DFlow.levelValue, 9.0) << "the 1D level is read in every case, across lines";
  EXPECT_EQ(sim.solv1DFlow.solver, "Direct Band") << "an unknown 1D code keeps the solver";

  EWsSimulation fresh;
  ui.messages.clear();
  EXPECT_FALSE(wsiRead1DFile(fresh, file("b.1bc", "OP2 1 x 1 1 0\nOP3 0.5\n")));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading *.1bc file."});
  // Nothing of the faulty OP2 card is stored, not even the number before the x, and the OP3 card
  // after it is not applied either. This message carries no line number, unlike those for the
  // super and global files.
  EXPECT_TRUE(fresh.solv1DFlow == EWs1DFlowSolvOpts{});
  EXPECT_FALSE(wsiRead1DFile(fresh, (folder / "none.1bc").string()));
}

TEST_F(WashReadersTest, ThreeDFilesOptionsAndChemicals) {
  EWsSimulation sim;
  const EWsSimulation before = sim;
  // Boundary condition cards are passed over: the read succeeds and the flow options are as
  // before.
  EXPECT_TRUE(wsiRead3DFlowFile(sim, file("bc.3bc", "PLV3BC\nPS1 1 2\nDB1 3 4 1\nEND")));
  EXPECT_TRUE(sim.ic3DFlow == before.ic3DFlow && sim.solv3DFlow == before.solv3DFlow);

  sim.ic3DFlow.headValue = 2.0;
  // This OP2 card selects a pre-defined flow solution, and the reader switches 3D flow off to
  // match. It is wsApplyFlowSolutionRule seen from the other side, where switching flow off
  // selects that solution.
  EXPECT_TRUE(wsiRead3DFlowFile(sim, file("f.3bc", "OP2 1 0 1 1 -10\nICH 1 1\nICS 1\nEND")));
  EXPECT_FALSE(sim.model3DFlow) << "a pre-defined flow solution";
  EXPECT_TRUE(sim.ic3DFlow.headFromFile);
  EXPECT_EQ(sim.ic3DFlow.headType, 1);
  // With the head taken from a file, the value set beforehand stays.
  EXPECT_EQ(sim.ic3DFlow.headValue, 2.0);
  EXPECT_EQ(sim.ic3DFlow.icType, 1);

  sim.chemicals = {{"new species", "Not Specified", 0, 0, 0, 1}, {"B", "Not Specified", 0, 0, 0, 2}};
  // Id 7 is unknown, so one chemical with that id is appended; the ids between are not filled in.
  // It becomes "new species (2)" because the plain name is taken: the number makes the name unique
  // and does not follow the place in the list or the id.
  EXPECT_TRUE(wsiRead3DTransportFile(sim, file("t.3tp", "PT1 3 2\nIC2 7 0.5\n")));
  // The file counts the velocity choice from 1 and the option from 0, so 2 is read as 1 and,
  // further down, 1 as 0.
  EXPECT_EQ(sim.track3DTransport.velocityChoice, 1);
  ASSERT_EQ(sim.chemicals.size(), 3u);
  EXPECT_EQ(sim.chemicals[2].id, 7);
  EXPECT_EQ(sim.chemicals[2].name, "new species (2)");
  EXPECT_EQ(sim.chemicals[2].icConcentration, 0.5);
  EXPECT_TRUE(wsiRead3DTransportFile(sim, file("u.3tp", "PT1 3 1\n")));
  EXPECT_EQ(sim.track3DTransport.velocityChoice, 0);

  ui.messages.clear();
  EXPECT_FALSE(wsiRead3DTransportFile(sim, file("v.3tp", "PLV3TP\nOP3 x\n")));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading *.3tp file on line 2. "});
}

TEST_F(WashReadersTest, MaterialCurvesAreTheFlowFilesOwnOrNone) {
  EWsSimulation sim;
  const std::string curve6 = "XYS 6 2 \"old\"\n0.0 0.1\n1.0 0.2\n";
  ASSERT_TRUE(wsiRead3DFlowFile(sim, file("a.3bc", "PLV3BC\nSP1 1 6 6 6 0.0 0.0\n" + curve6 + "END")));
  // This is the curve's number in the series store, not the 6 used in the file, and -1 means no
  // curve.
  const int old = mlGetMaterialById(1)->wash->moistureCurve;
  ASSERT_NE(old, -1);

  // The second file holds curve 5 only: its 6 is no curve, though the store keeps one with that file id.
  const std::string curve5 = "XYS 5 2 \"moist\"\n0.0 0.3\n1.0 0.4\n";
  // The SP1 cards come before the curves they name, so the numbers can be resolved only after the
  // XYS blocks have been read. For material 2 they ask for curve 5 for moisture, 6 for relative
  // conductivity and none for water capacity.
  ASSERT_TRUE(wsiRead3DFlowFile(
      sim, file("b.3bc", "PLV3BC\nSP1 2 5 6 -1 0.5 -2.0\nSP1 3 5 5 5 0.0 0.0\n" + curve5 + "END")));
  const washmatrec& w = *mlGetMaterialById(2)->wash;
  EXPECT_NE(w.moistureCurve, -1);
  EXPECT_NE(w.moistureCurve, old);
  EXPECT_EQ(xyGetSeriesName(w.moistureCurve), "moist");
  EXPECT_EQ(w.relCondCurve, -1) << "a curve the file does not hold";
  EXPECT_EQ(w.waterCapCurve, -1);
  EXPECT_EQ(w.pondingDepth, 0.5);
  EXPECT_EQ(w.minPressureHead, -2.0);
  const washmatrec& same = *mlGetMaterialById(3)->wash;
  // Equal store numbers show that one curve is shared between cards, and between the places on one
  // card.
  EXPECT_EQ(same.moistureCurve, w.moistureCurve) << "two cards naming one curve read it once";
  EXPECT_EQ(same.waterCapCurve, w.moistureCurve);
}

TEST_F(WashReadersTest, ChemistryFileNamesAndAddsChemicalsById) {
  EWsSimulation sim;
  sim.chemicals = {{"A", "Not Specified", 0, 0, 0, 1}};
  EXPECT_TRUE(
      wsiReadCheFile(sim, file("c.che", "PLVCHE\nT1\nT2\nT3\nRX1 0 2 0 0 0\nNM2 2\n1    A\n3    A\nDY1 3 0.5\nEND")));
  ASSERT_EQ(sim.chemicals.size(), 2u);
  EXPECT_EQ(sim.chemicals[1].id, 3);
  EXPECT_EQ(sim.chemicals[1].name, "A") << "the name setter keeps the name as written";
  EXPECT_EQ(sim.chemicals[1].decayConst, 0.5);
  ui.messages.clear();
  EXPECT_FALSE(wsiReadCheFile(sim, file("d.che", "NM2 3000000\n1 X\n")));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading *.che file on line 2. "});
}

}  // namespace
