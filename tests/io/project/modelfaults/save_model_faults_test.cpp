// A save of a project with MODFLOW and UTCHEM simulations, a drawing and a GIS map layer is one
// transaction over the project file, every model file, the drawing and the layer file: with faults
// injected under the C library (one EIO at every operation of the save, EIO or a full disk from an
// operation on, or the saving process killed), the previous project, its project file and every
// file beside it, stays byte for byte as it was, or the new one is whole; a failed save says so and
// which file, and opening the project afterwards leaves no file of the save. A temporary folder
// without room for the boundary conditions, or for a dataset the open copies there, fails the save.
// A copied project folder reads its own model files; a reopened one keeps its grid's datasets.
#include <gtest/gtest.h>
#include <hdf5.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "OgrVectorFiles.h"
#include "app/grid/ModflowSimulationFileReader.h"
#include "base/io/TempFolder.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/DataSetItems.h"
#include "data/FileBackedDataSets.h"
#include "data/LeftOutDataSets.h"
#include "display/CadData.h"
#include "display/DxfDrawing.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "gis/map/AddData.h"
#include "gis/map/DataSets.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapWindows.h"
#include "gis/map/PutLayers.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/SaveTransaction.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "models/modpath/particles/Particles.h"
#include "models/utchem/UtchemSimulation.h"
#include "plots/series/XYSeries.h"
#include "support/FolderSnapshots.h"
#include "support/LibcFaults.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

enum { kRiver = 0, kDrain = 1, kGeneralHead = 2, kWell = 3, kSpecHead = 5 };

herr_t listObject(hid_t, const char* name, const H5L_info_t*, void* names) {
  static_cast<std::vector<std::string>*>(names)->push_back(name);
  return 0;
}

// The names of every object of an HDF5 file; empty when it does not open. The program's lock on
// its project and the library's handles are given up first.
std::vector<std::string> objectsOf(const fs::path& path) {
  daUnlockProjectFiles();
  zqCloseAllFiles();
  std::vector<std::string> names;
  hid_t file;
  H5E_BEGIN_TRY { file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT); }
  H5E_END_TRY;
  if (file < 0) return names;
  H5Lvisit(file, H5_INDEX_NAME, H5_ITER_INC, listObject, &names);
  H5Fclose(file);
  return names;
}

class SaveModelFaultsTest : public ProjectRoundTripTest {
 protected:
  SaveModelFaultsTest() : ProjectRoundTripTest("model-faults") {}
  void dropObjects() override {
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    fcDeleteAllCoverageAtts();
    mpModflowParticles().Clear();
    chDeleteSimulation();
    xyDeleteAllSeries();
    dxSetCADData(nullptr);
    aoResetGisModule();
  }
  void installObjects() override {
    fcInstallAttributeLayer();
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    mfInstallModflowModel();
    mfInstallZoneBudgetIds();
    mfInstallModflowSimulationFileReader();
    chInstallUtchem();
    aoSetMapWindows({});
  }

  // A steady 10 x 10 x 2 model with PCG and the CHD, WEL, RIV, DRN and GHB packages, a conceptual
  // model with a coverage, two particle sets, a UTCHEM simulation on the grid, a drawing and a map
  // layer of a shapefile.
  void buildProject() {
    gridcreaterec p;
    p.numCellsX = 10, p.numCellsY = 10, p.numCellsZ = 2, p.lengthX = 100, p.lengthY = 100, p.lengthZ = 20;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(mfNewSimulation());
    mfEnsureZoneBudgetIds();
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      c.top = cell->k() == 1 ? 0.0 : -10.0;
      c.bottom = c.top - 10.0;
      mfSetCellHorizontalConductivity(c, 10.0);
      c.ibound = 1;
      c.startingHead = 7.5;
    }
    const mfiunitslots& unit = mfIunitSlots();
    int* iunit = mfPackages().basic->iunit;
    iunit[unit.slvr] = 1;
    for (int slot : {unit.wel1, unit.riv1, unit.drn1, unit.ghb1, unit.chd1}) iunit[slot] = 1;
    const auto id = [](int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); };
    const auto cells = [](int type, const std::vector<int>& ids, double a, double b, double c) {
      const std::size_t n = ids.size();
      const BcCellSeries first(n, {a}), second(n, {b}), third(n, {c});
      ASSERT_TRUE(mfModelData()->AddBcCells(type, ids, std::vector<std::string>(n), std::vector<std::string>(n),
                                            std::vector<double>(n, 1.0), std::vector<int>(n, 0), &first, &second,
                                            &third));
    };
    std::vector<int> heads, river, drain;
    for (int r = 1; r <= 10; ++r) heads.push_back(id(1, r, 1)), heads.push_back(id(1, r, 10));
    for (int c = 2; c < 10; ++c) river.push_back(id(1, 3, c)), drain.push_back(id(1, 7, c));
    cells(kSpecHead, heads, 10.0, 10.0, 0.0);
    cells(kWell, {id(1, 5, 5)}, -100.0, 0.0, 0.0);
    cells(kRiver, river, 8.0, 5.0, 6.0);
    cells(kDrain, drain, 6.5, 2.0, 0.0);
    cells(kGeneralHead, {id(2, 9, 5), id(2, 9, 6)}, 7.0, 3.0, 0.0);
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    coverage->SetName("sources");
    EParticles& particles = mpModflowParticles();
    for (const char* name : {"wells", "river"}) {
      particles.NewSet(true, false);
      EParticleSet& set = particles.GetSet(particles.GetNumSets() - 1);
      set.SetName(name);
      set.particles = {EParticle(0.5, 0.5, 0.5, 45, -1, -1, kParticleModflow)};
    }
    ASSERT_TRUE(chNewSimulation(true));
    ASSERT_TRUE(dxNewCADData());
    dxGetCADData().addLayer("roads");
    dxGetCADData().addEntity(line(1.0));
    aoChosenDataSet set;
    ASSERT_TRUE(aoAddFileToChosenData(shapefile.string(), set));
    bool isNew = false;
    ASSERT_EQ(aoAddDatasets(aoMapForNewData(isNew), set), S_OK);
  }
  static dxEntity line(double y) {
    return {"LINE", "roads", {{10, "0.0"}, {20, std::to_string(y)}, {30, "0.0"}, {11, "5.0"}, {21, "5.0"}, {31, "0.0"}}, {}};
  }
  // The change the save is to store: new starting heads in the package files, a coverage of the
  // conceptual model in the project file, a new UTCHEM run number, a line more in the drawing and the
  // map layer hidden.
  static void changeProject() {
    for (gridcellrec* cell : ge3DGrid().cells) mfCellRecord(cell)->startingHead = 9.0;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, ptFindDescendantOfKind(ptGetMapRoot(), TI_CONMOD, false));
    coverage->SetName("added");
    chGetSimulation()->title.runNumber = "second";
    dxGetCADData().addEntity(line(2.0));
    aoGetGisMap()->GetLayer(0)->SetVisible(false);
  }
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    feSetAttributeHooks(nullptr);
  }
  // An empty program, as File > Open of the project in a new session finds it.
  void openAfresh(const fs::path& file) {
    clearProject();
    daResetProjectState();
    ui.messages.clear();
    ASSERT_TRUE(fs::exists(file));
  }
  bool saveAs(const fs::path& file) {
    fs::create_directories(file.parent_path());
    daSetProjectPath(file.string());
    return save(file.string());
  }

  // Saves the previous project, then the new state into a folder of its own as the reference of a
  // whole new project, and leaves the new state to be saved over the previous one.
  void SetUp() override {
    ProjectRoundTripTest::SetUp();
    fs::create_directories(shapefile.parent_path());
    ASSERT_TRUE(writeOgrLayer(shapefile.string(), "ESRI Shapefile", "roads", wkbPolygon, {{"ID", OFTInteger}},
                              fourSquares()));
    ASSERT_NO_FATAL_FAILURE(buildProject());
    ASSERT_TRUE(saveAs(project)) << (ui.messages.empty() ? "" : ui.messages.back().text);
    previous = snapshot(projectFolder);
    for (const char* name : {"model_MODFLOW/model.wel", "model_MODFLOW/model.ghb", "model_UTCHEM/model.uts",
                             "model.dxf", "roads.lyr"})
      ASSERT_TRUE(previous.count(name)) << name;
    changeProject();
    ASSERT_TRUE(saveAs(folder / "reference" / "model.kvj"));
    reference = snapshot(folder / "reference");
    referenceObjects = objectsOf(folder / "reference" / "model.kvj");
    ASSERT_GT(referenceObjects.size(), 20u);
    fs::remove_all(folder / "reference");
    for (const char* name : {"model_MODFLOW/model.ba6", "model_UTCHEM/model.utc", "model.dxf", "roads.lyr"})
      ASSERT_NE(reference.at(name), previous.at(name)) << name;
    daSetProjectPath(project.string());
    ui.messages.clear();
  }

  // The operations of one clean save of the new state.
  long operationsOfASave() {
    long total = 0;
    {
      LibcFaults counting;
      EXPECT_TRUE(saveAs(folder / "count" / "model.kvj"));
      total = LibcFaults::operations();
    }
    fs::remove_all(folder / "count");
    daSetProjectPath(project.string());
    return total;
  }
  // Whether the folder holds the previous project as it was or the whole new one; false (with the
  // failure noted) otherwise.
  ::testing::AssertionResult previousOrNewProject(bool* isNew = nullptr) const {
    const Snapshot now = snapshot(projectFolder);
    if (now == previous) {
      if (isNew) *isNew = false;
      return ::testing::AssertionSuccess();
    }
    Snapshot models = now, expected = reference;
    models.erase("model.kvj");
    expected.erase("model.kvj");
    if (models == expected && now.count("model.kvj") && objectsOf(projectFolder / "model.kvj") == referenceObjects) {
      if (isNew) *isNew = true;
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the folder holds" << markedNames(now, previous, reference);
  }

  // A scalar and a vector dataset on the 3D grid, each listed under the grid in the project tree.
  void addGridDatasets() {
    const std::size_t n = ge3DGrid().cells.size();
    EDataSetList::ScalarSteps scalar;
    scalar.name = "conc";
    scalar.values = {std::vector<float>(n, 2.0f)};
    scalar.values[0][0] = 3.0f;
    scalar.times = {0.0};
    scalar.minima = {2.0f};
    scalar.maxima = {3.0f};
    ASSERT_NE(fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, scalar, ge3DGrid().treeItem,
                                        nodes.Make(false), nullptr),
              nullptr);
    VectorSteps flow;
    flow.name = "flow";
    flow.values = {std::vector<EVector3f>(n, EVector3f{1, 0, 0})};
    flow.times = {0.0};
    flow.minima = {1.0f};
    flow.maxima = {1.0f};
    ASSERT_NE(fnNewFunctionToVectorList(&ge3DGrid().vectorData, kGridModule3D, flow, ge3DGrid().treeItem,
                                        nodes.Make(true), nullptr),
              nullptr);
  }
  static void expectGridDatasets() {
    const functionrec* conc = nullptr;
    for (const functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get())
      if (d->GetName() == "conc") conc = d;
    ASSERT_NE(conc, nullptr);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(const_cast<functionrec*>(conc)->GetScalarValues(0, values, flags));
    ASSERT_EQ(values.size(), ge3DGrid().cells.size());
    EXPECT_EQ(values[0], 3.0f);
    EXPECT_EQ(values[1], 2.0f);
    ASSERT_EQ(ge3DGrid().vectorData.count(), 1);
    EXPECT_EQ(ge3DGrid().vectorData.head()->GetName(), "flow");
  }

  EDataSetNodePool nodes;
  const fs::path shapefile = folder / "data" / "roads.shp";
  const fs::path projectFolder = folder / "site";
  const fs::path project = projectFolder / "model.kvj";
  Snapshot previous, reference;
  std::vector<std::string> referenceObjects;
};

// The model files, the drawing and the layer file are written in staging folders that are gone
// after the save: none may name one.
TEST_F(SaveModelFaultsTest, NoSavedFileNamesTheFolderItWasStagedIn) {
  EXPECT_EQ(filesNamingAStagingFolder(previous), std::vector<std::string>{});
  EXPECT_EQ(filesNamingAStagingFolder(reference), std::vector<std::string>{});
  EXPECT_EQ(filesHolding(previous, projectFolder.string()), std::vector<std::string>{}) << "named by its full path";
}

TEST_F(SaveModelFaultsTest, AFaultedSaveFailsSayingWhichFileOrWritesTheWholeNewProject) {
  const long total = operationsOfASave();
  ASSERT_GT(total, 40);
  const long stride = std::max(1L, total / 20);
  const struct {
    const char* what;
    bool fromThenOn;
    int error;
    long step;
  } modes[] = {
      {"one EIO", false, EIO, 1},
      {"EIO from then on", true, EIO, stride},
      {"a full disk", true, ENOSPC, stride},
  };
  for (const auto& mode : modes) {
    int failed = 0;
    for (long n = 0; n < total; n += mode.step) {
      const std::string context = std::string(mode.what) + " at operation " + std::to_string(n);
      ui.messages.clear();
      bool saved;
      {
        LibcFaults fault({n, mode.fromThenOn, mode.error, false});
        saved = save(project.string());
      }
      // A save that failed while moving its files into place is finished by the next open.
      const bool finishedByOpen = fs::exists(daSaveJournalPath(project.string()));
      if (finishedByOpen) daFinishInterruptedSave(project.string());
      bool isNew = false;
      ASSERT_TRUE(previousOrNewProject(&isNew)) << context;
      EXPECT_EQ(isNew, saved || finishedByOpen) << context;
      if (!saved) {
        ++failed;
        ASSERT_FALSE(ui.messages.empty()) << context;
        const std::string& text = ui.messages.back().text;
        EXPECT_EQ(text.rfind("The project was not saved to " + project.string(), 0), 0u) << context << ": " << text;
        EXPECT_NE(text.find(mode.error == ENOSPC ? "the disk is full" : "Input/output error"), std::string::npos)
            << context << ": " << text;
      }
      restore(projectFolder, previous);
    }
    // A fault at a write or sync of the files fails the save; only a few (a close after a complete
    // write, a sync of a folder once all is in place) may leave the new project saved.
    EXPECT_GT(failed, mode.fromThenOn ? total / mode.step - 3 : total * 3 / 4) << mode.what;
  }
}

TEST_F(SaveModelFaultsTest, ASaveKilledAnywhereLeavesOneWholeProjectOnceItIsOpened) {
  const long total = operationsOfASave();
  int finished = 0;
  for (int point = 0; point < 10; ++point) {
    const long n = total * point / 10 + (point == 9 ? total / 10 - 1 : 0);
    const std::string context = "killed at operation " + std::to_string(n) + " of " + std::to_string(total);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      LibcFaults kill({n, false, 0, true});
      save(project.string());
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << context;

    openAfresh(project);
    ASSERT_TRUE(daOpenFile(project.string(), true)) << context;
    bool isNew = false;
    ASSERT_TRUE(previousOrNewProject(&isNew)) << context;
    finished += isNew ? 1 : 0;
    EXPECT_NE(mfSimulation(), nullptr) << context;
    EXPECT_EQ(feCoverageList.count, isNew ? 2 : 1) << context;
    ASSERT_TRUE(chSimulationExists()) << context;
    EXPECT_EQ(chGetSimulation()->title.runNumber == "second", isNew) << context;
    ASSERT_TRUE(dxHaveCADData()) << context;
    EXPECT_EQ(dxGetCADData().entities().size(), isNew ? 2u : 1u) << context;
    ASSERT_TRUE(aoGetGisMap() && aoGetGisMap()->GetLayerCount() == 1) << context;
    EXPECT_EQ(aoGetGisMap()->GetLayer(0)->IsVisible(), !isNew) << context;

    restore(projectFolder, previous);
    clearProject();
    ASSERT_NO_FATAL_FAILURE(buildProject());
    // Saved once before the change, as in SetUp: the first save adds the UTCHEM simulation's curves.
    ASSERT_TRUE(saveAs(folder / "scratch" / "model.kvj"));
    fs::remove_all(folder / "scratch");
    changeProject();
    daSetProjectPath(project.string());
  }
  // The last points lie after the journal, so that the open finished those saves.
  EXPECT_GE(finished, 1);
}

TEST_F(SaveModelFaultsTest, ATemporaryFolderWithoutRoomForTheBoundaryConditionsFailsTheSave) {
  // A file where the temporary folder should be: no file can be made in it, as in a full one.
  std::ofstream(folder / "full") << "";
  ioSetTempFolderSource([this] { return (folder / "full").string() + "/"; });
  openAfresh(project);
  daOpenFile(project.string(), true);
  // The open's own losses (the zone budget ids) refuse the save on their own, as the next tests
  // show: here the boundary conditions' check has to fail it by itself.
  fnResetLeftOutDataSets();
  ui.messages.clear();
  EXPECT_FALSE(save(project.string()));
  ioSetTempFolderSource({});
  ASSERT_FALSE(ui.messages.empty());
  const std::string& text = ui.messages.back().text;
  EXPECT_EQ(text.rfind("The project was not saved to " + project.string(), 0), 0u) << text;
  EXPECT_NE(text.find("the boundary conditions kept in the temporary folder"), std::string::npos) << text;
  EXPECT_EQ(snapshot(projectFolder), previous);
}

// The MODFLOW files read back name the grid's own orientation: the grid's datasets stay.
TEST_F(SaveModelFaultsTest, AReopenedProjectKeepsTheDatasetsOfItsGrid) {
  addGridDatasets();
  ASSERT_TRUE(save(project.string()));
  for (int reopened = 1; reopened <= 2; ++reopened) {
    openAfresh(project);
    ASSERT_TRUE(daOpenFile(project.string(), true)) << reopened;
    ASSERT_NO_FATAL_FAILURE(expectGridDatasets()) << reopened;
    ASSERT_TRUE(save(project.string())) << reopened;
  }
}

// The vector dataset's values are copied into the temporary folder as the project opens; without
// room there it is left out, and a save over the project would lose it.
TEST_F(SaveModelFaultsTest, AProjectOpenedWithoutRoomForItsDatasetsIsNotSavedOverWithoutThem) {
  addGridDatasets();
  ASSERT_TRUE(save(project.string()));
  const Snapshot saved = snapshot(projectFolder);
  std::ofstream(folder / "full") << "";
  ioSetTempFolderSource([this] { return (folder / "full").string() + "/"; });
  openAfresh(project);
  daOpenFile(project.string(), true);
  ui.messages.clear();
  EXPECT_FALSE(save(project.string()));
  ioSetTempFolderSource({});
  ASSERT_FALSE(ui.messages.empty());
  const std::string& text = ui.messages.back().text;
  EXPECT_EQ(text.rfind("The project was not saved to " + project.string() +
                           ". The data sets \"flow\", \"Zone Budget IDs\" could not be read",
                       0),
            0u)
      << text;
  EXPECT_EQ(snapshot(projectFolder), saved);
  fnResetLeftOutDataSets();
  openAfresh(project);
  ASSERT_TRUE(daOpenFile(project.string(), true));
  ASSERT_NO_FATAL_FAILURE(expectGridDatasets());
}

TEST_F(SaveModelFaultsTest, ACopiedProjectFolderReadsItsOwnModelFiles) {
  const fs::path copy = folder / "copy";
  fs::copy(projectFolder, copy, fs::copy_options::recursive);
  fs::remove_all(projectFolder);
  openAfresh(copy / "model.kvj");
  ASSERT_TRUE(daOpenFile((copy / "model.kvj").string(), true));
  ASSERT_NE(mfSimulation(), nullptr);
  EXPECT_EQ(mfGetSuperFileName(), (copy / "model_MODFLOW" / "model.mfs").string());
}

TEST_F(SaveModelFaultsTest, AReopenedProjectSavesItsZoneBudgetIdsAgainWithoutAWord) {
  std::vector<int> ids(ge3DGrid().cells.size());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i % 7) + 1;
  mfSetZoneBudgetIds(ids);
  ASSERT_TRUE(save(project.string()));
  for (int reopened = 1; reopened <= 2; ++reopened) {
    openAfresh(project);
    ASSERT_TRUE(daOpenFile(project.string(), true)) << reopened;
    std::vector<int> read;
    ASSERT_TRUE(mfGetZoneBudgetIds(read)) << reopened;
    EXPECT_EQ(read, ids) << reopened;
    ASSERT_TRUE(save(project.string())) << reopened;
    EXPECT_TRUE(ui.messages.empty()) << reopened << ": " << ui.messages.front().text;
  }
}

}  // namespace
