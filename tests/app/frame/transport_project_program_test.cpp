// A transport simulation saved with its project comes back when the project is opened in a program
// started again: every package switch, the records of the packages with the values set in them, and
// the species; saved again, the reopened records write the transport files byte for byte. MT3DMS
// with advection, dispersion, source/sink mixing, reactions and the GCG solver; RT3D with its
// reaction package and the transport observations; SEAM3D with its four packages.
// The transport files name the flow-transport link file from their own folder, so a project folder
// moved elsewhere runs MODFLOW-2000 and MT3DMS on its own link file, and opens with its GIS layer,
// image and drawing read from there. The solutions both simulators leave when run from their Run
// items come back with the project as they were read; that simulation is set up on screen, its
// packages, species and point source through their dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "ModflowProgramFixture.h"
#include "core/project/ProjectFileLocks.h"
#include "data/DataSet.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/ImageServices.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridQueries.h"
#include "gis/images/ImageList.h"
#include "gis/map/AddData.h"
#include "gis/map/DataSets.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapWindows.h"
#include "gis/map/PutLayers.h"
#include "io/project/FileSavingDefaults.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/BasicTransportEdit.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgPointSourceSink.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "support/FolderSnapshots.h"
#include "support/SheetTyping.h"
#include "support/Simulators.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kNewTransport = 37566, kTransportProjectProgramFileSaveAs = 37451, kTransportPointSources = 37567;
constexpr int kTransportProjectFileSave = 37450, kTransportProjectRunModflow = 37493, kTransportProjectRunTransport = 37571;
enum { kTransportProjectRunStatus = 2178, kTransportProjectReadSolution = 2246, kTransportProjectAbortClose = 2269 };
// The Basic Transport dialog's buttons, the check boxes of its Packages dialog, the Define Species dialog's
// controls and the point source dialog's species list.
enum { kTransportOk = 1, kTransportPackagesButton = 1800, kTransportSpeciesButton = 1801, kTransportSpeciesSheet = 1783,
       kTransportNewSpecies = 124, kTransportSourceSpeciesList = 9 };
const std::map<int, int> kTransportPackageBoxes{
    {mtpkg::adv, 3}, {mtpkg::dsp, 4}, {mtpkg::ssm, 5}, {mtpkg::rct, 6}, {mtpkg::gcg, 7}};

void clickItem(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }

std::string console(const std::filesystem::path& where, const std::string& command) {
  std::system(("cd '" + where.string() + "' && timeout 120 " + command + " > console.txt 2>&1").c_str());
  return contents(where / "console.txt");
}

// What a case switches on and sets, and checks again after the reopen.
struct TransportCase {
  const char* name;
  int flavour;
  std::vector<int> packages;
  std::function<void(mtsimulationrec&)> set;
  std::function<void(const mtsimulationrec&)> check;
};

class TransportProjectProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    forgetTransport();
    forgetLayerImageAndDrawing();
    ModflowProgramFixture::TearDown();
  }
  static void forgetLayerImageAndDrawing() {
    aoResetGisModule();
    aoSetMapWindows({});
    while (!imageList().empty()) imRemoveImage(imageList().front().id);
    mwFreeAllDrawingObjects();
  }
  // A GIS map layer and an image from the folder's data subfolder, and a text drawn over the model.
  static void addLayerImageAndDrawing(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "data");
    const std::string layer = (folder / "data" / "wells.geojson").string();
    std::ofstream(layer) << R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {},)"
                         << R"( "geometry": {"type": "Point", "coordinates": [10, 10]}}]})";
    aoChosenDataSet set;
    ASSERT_TRUE(aoAddFileToChosenData(layer, set));
    bool isNew = false;
    ASSERT_EQ(aoAddDatasets(aoMapForNewData(isNew), set), S_OK);
    const std::string image = (folder / "data" / "air.jpg").string();
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(image), "JPG"));
    EImageRegistration placed;
    placed.points[0] = {0, 0, 0.0, 30.0};
    placed.points[1] = {16, 8, 40.0, 0.0};
    placed.pointMode = 1;
    ASSERT_TRUE(imGetImageServices().OpenImage(image, "air", &placed));
    mwAddDrawingObject(kDrawingText).text = "north well";
  }
  // What a fresh program holds of the transport state: no simulation, no switch, no species.
  static void forgetTransport() {
    mtDeleteSimulation();
    mtDeleteSeam3DDefineSpecies();
    mtSimulation().flavour = kMt3dms;
    for (bool& on : mtSimulation().packages) on = false;
    mtSpecies().clear();
  }
  // MT3D > New Simulation; the Basic Transport dialog's choices are stored as its OK stores them.
  void newTransport(const TransportCase& c) {
    tnSetCurrentModule(MODULE_3DGRID);
    whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    triggerWhenAccepted(kNewTransport);
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && !QApplication::activeModalWidget() && commandsAccepted(); }));
    mtbasictransportcopy copy = mtCopyBasicTransport();
    mtSetBasicTransportFlavour(copy, c.flavour);
    for (int p = mtpkg::adv; p < mtpkg::count; ++p) copy.packages[p] = false;
    for (int p : c.packages) copy.packages[p] = true;
    if (c.flavour == kSeam3d) {
      EMtSeam3DDefineSpecies d;
      d.no3Reduction = d.cometabolizeTCE = 1;
      copy.seam3dSpecies = d;
      std::vector<EMtSpecies> species;
      mtSetSeam3DDefaultSpecies(d, species);
      mtTakeEditedSpecies(copy, species);
    } else {
      mtTakeEditedSpecies(copy, {{"tce", 1}, {"dce", 1}});
    }
    mtStoreBasicTransport(copy);
    c.set(mtSimulation());
  }
  // MT3D > New Simulation set up on screen: Packages... ticks the case's packages, Define Species...
  // adds the species and types their names, OK stores them.
  void newTransportFromDialogs(const TransportCase& c, const std::vector<QString>& species) {
    tnSetCurrentModule(MODULE_3DGRID);
    whenModal([&](QWidget* basic) {
      whenModal([&](QWidget* packages) {
        for (const auto& [package, box] : kTransportPackageBoxes) {
          auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(packages, box));
          const bool wanted = std::find(c.packages.begin(), c.packages.end(), package) != c.packages.end();
          if (button->isChecked() != wanted) button->click();
        }
        clickItem(packages, kTransportOk);
      });
      clickItem(basic, kTransportPackagesButton);
      whenModal([&](QWidget* define) {
        auto* sheet = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(define, kTransportSpeciesSheet));
        for (std::size_t n = 0; n < species.size(); ++n) {
          clickItem(define, kTransportNewSpecies);
          typeIntoSheet(sheet, static_cast<int>(n) + 1, 1, species[n]);
        }
        clickItem(define, kTransportOk);
      });
      clickItem(basic, kTransportSpeciesButton);
      clickItem(basic, kTransportOk);
    });
    triggerWhenAccepted(kNewTransport);
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && !QApplication::activeModalWidget() && commandsAccepted(); }));
    c.set(mtSimulation());
  }
  // MT3D > Point Sources/Sinks... on the selected cell: the type's box ticked and a concentration
  // typed for each species, picked in the dialog's species list.
  void pointSourceFromDialog(const gridcellrec* cell, int type, const std::vector<QString>& concentrations) {
    seSelectGridCell(static_cast<int>(cell->id()), false, false);
    bool shown = false;
    whenModal([&](QWidget* dialog) {
      auto* sources = dynamic_cast<CDlgPointSourceSink*>(dialog);
      shown = sources != nullptr;
      if (!sources) return qobject_cast<QDialog*>(dialog)->reject();
      const int row = CDlgPointSourceSink::kFirstCellRow;
      toggleSheetCheck(sources->Grid(), row, CDlgPointSourceSink::checkColumn(type));
      auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, kTransportSourceSpeciesList));
      for (std::size_t n = 0; n < concentrations.size(); ++n) {
        list->setCurrentRow(static_cast<int>(n));
        typeIntoSheet(sources->Grid(), row, CDlgPointSourceSink::valueColumn(type), concentrations[n]);
      }
      clickItem(dialog, kTransportOk);
    });
    triggerWhenAccepted(kTransportPointSources);
    ASSERT_TRUE(processUntil([&] { return shown && !QApplication::activeModalWidget() && commandsAccepted(); }));
    seClearSelectedGridCells(false);
  }
  // A Run item of the menu; its run dialog is closed once the simulator has ended, which reads the
  // solution when the run went well.
  void runFromMenu(int id) {
    bool read = false, closed = false;
    whenModal([&](QWidget* dialog) {
      closed = true;
      auto* close = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kTransportProjectAbortClose));
      const auto* status = qobject_cast<QLabel*>(kitDialogItem(dialog, kTransportProjectRunStatus));
      if (!close || !status) {
        ADD_FAILURE() << "not a run dialog: " << dialog->windowTitle().toStdString();
        return qobject_cast<QDialog*>(dialog)->reject();
      }
      EXPECT_TRUE(processUntil([&] { return close->text() == "Close" && !status->text().startsWith("Running"); },
                               std::chrono::seconds(120)));
      read = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kTransportProjectReadSolution))->isChecked();
      close->click();
    });
    triggerWhenAccepted(id);
    ASSERT_TRUE(processUntil([&] { return closed && !QApplication::activeModalWidget() && commandsAccepted(); },
                             std::chrono::seconds(150)));
    EXPECT_TRUE(read) << "the run of item " << id << " did not end well";
  }
  // File > Save of the project already named.
  void save() {
    triggerWhenAccepted(kTransportProjectFileSave);
    ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0 && commandsAccepted(); },
                             std::chrono::seconds(60)));
  }
  // Saves the reopened project again: when every record came back, the transport files are written
  // as they were read, byte for byte.
  void expectTransportFilesWrittenAgain(const std::filesystem::path& folder, const Snapshot& files) {
    setProjectModifiedFlags(PM_TRANSPORT, 1);
    ASSERT_NO_FATAL_FAILURE(save());
    EXPECT_EQ(markedNames(snapshot(folder), files, {}), markedNames(files, files, {}));
  }
  void saveAs(const std::string& folder) {
    daSetProjectName(folder, "site");
    setProjectModifiedFlags(PM_TRANSPORT, 1);
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    triggerWhenAccepted(kTransportProjectProgramFileSaveAs);
    ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; },
                             std::chrono::seconds(60)));
  }
};

const TransportCase kCases[] = {
    {"MT3DMS", kMt3dms, {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::rct, mtpkg::gcg},
     [](mtsimulationrec& s) {
       s.advection->scheme = 2;  // MOC, which tracks particles
       s.advection->particles.numTotalParticles = 1234;
       s.dispersion->layers[1].trpt = 0.25;
       s.sourceSink->useWells = 1;
       s.mt3dmsReaction->sorptionType = 1;
       s.gcg->maxInnerIterations = 77;
     },
     [](const mtsimulationrec& s) {
       ASSERT_TRUE(s.advection && s.dispersion && s.sourceSink && s.mt3dmsReaction && s.gcg);
       EXPECT_EQ(s.advection->scheme, 2);
       EXPECT_EQ(s.advection->particles.numTotalParticles, 1234);
       ASSERT_EQ(s.dispersion->layers.size(), 2u);
       EXPECT_EQ(s.dispersion->layers[1].trpt, 0.25);
       EXPECT_EQ(s.sourceSink->useWells, 1);
       EXPECT_EQ(s.mt3dmsReaction->sorptionType, 1);
       EXPECT_EQ(s.gcg->maxInnerIterations, 77);
     }},
    {"RT3D", kRt3d, {mtpkg::adv, mtpkg::rct, mtpkg::tob},
     [](mtsimulationrec& s) {
       s.rt3dReaction->sorptionType = 1;
       s.transportObservation->massFluxAtSourceSinks = 1;
     },
     [](const mtsimulationrec& s) {
       ASSERT_TRUE(s.advection && s.rt3dReaction && s.transportObservation);
       EXPECT_EQ(s.rt3dReaction->sorptionType, 1);
       EXPECT_EQ(s.transportObservation->concAtObsPoints, 1);
       EXPECT_EQ(s.transportObservation->massFluxAtSourceSinks, 1);
     }},
    {"SEAM3D", kSeam3d, {mtpkg::adv, mtpkg::rct, mtpkg::gcg, mtpkg::bio, mtpkg::npl, mtpkg::cmt, mtpkg::rdp},
     [](mtsimulationrec& s) { s.biodegradation->xmmin = 0.5; },
     [](const mtsimulationrec& s) {
       ASSERT_TRUE(s.biodegradation && s.napl && s.cometabolism && s.reductiveDechlorination && s.gcg);
       EXPECT_EQ(s.biodegradation->xmmin, 0.5);
     }},
};

TEST_F(TransportProjectProgramTest, EveryPackageSwitchAndRecordComesBackWithTheProject) {
  for (const TransportCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeProgramFolder dir;
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 30.0, 20.0}));
    ASSERT_NO_FATAL_FAILURE(newTransport(c));
    bool packages[mtpkg::count];
    std::copy(std::begin(mtSimulation().packages), std::end(mtSimulation().packages), packages);
    const std::vector<EMtSpecies> species = mtSpecies();
    ASSERT_NO_FATAL_FAILURE(saveAs(dir.folder()));
    const std::filesystem::path transportFolder = std::filesystem::path(mtGetSuperFileName()).parent_path();
    const Snapshot transportFiles = snapshot(transportFolder);

    // The project opens in a program of its own, which has no transport state yet.
    stop();
    forgetTransport();
    mfDeleteSimulation(true);
    start({"zelt", "-f", dir.folder() + "site.kvj"});
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }, std::chrono::seconds(60)));
    EXPECT_EQ(mtSimulation().flavour, c.flavour);
    for (int p = 0; p < mtpkg::count; ++p) EXPECT_EQ(mtSimulation().packages[p], packages[p]) << "package " << p;
    ASSERT_EQ(mtSpecies().size(), species.size());
    for (std::size_t n = 0; n < species.size(); ++n) EXPECT_EQ(mtSpecies()[n].name, species[n].name);
    c.check(mtSimulation());
    ASSERT_NO_FATAL_FAILURE(expectTransportFilesWrittenAgain(transportFolder, transportFiles));
    forgetTransport();
    stop();
    mfDeleteSimulation(true);
  }
}

// Every dataset of the 3D grid's solution folders, by folder and name, with its time steps and the
// values of its last one.
std::map<std::string, std::pair<int, std::vector<float>>> gridSolutions() {
  std::map<std::string, std::pair<int, std::vector<float>>> found;
  std::vector<ETreeItem*> folders;
  if (ETreeItem* root = ptGetModuleRoot(MK_GRID3D)) ptFindItemsOfKind(root, TI_SOLUTION, folders);
  for (const ETreeItem* folder : folders) {
    std::vector<functionrec*> datasets;
    fnGetSolutionFunctions(folder, datasets);
    for (functionrec* dataset : datasets) {
      std::vector<float> values;
      std::vector<unsigned char> active;
      const int steps = dataset->GetNumTimesteps();
      if (steps > 0) dataset->GetScalarValues(steps - 1, values, active);
      found[folder->GetName() + "/" + dataset->GetName()] = {steps, values};
    }
  }
  return found;
}

// The transport point sources of the first period: cell id, type and values.
std::vector<std::tuple<int, int, std::vector<double>>> firstPeriodPointSources() {
  std::vector<std::tuple<int, int, std::vector<double>>> found;
  if (const auto* sources = mfModelData() ? mfModelData()->GetMt3dSources(0) : nullptr)
    for (const mfpointsourcerec& source : *sources)
      found.emplace_back(source.cell->id(), source.typeCode, source.values);
  return found;
}

TEST_F(TransportProjectProgramTest, TheSolutionsOfBothRunsComeBackWithThePackages) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  if (mf2k.empty() || mt3dms.empty())
    GTEST_SKIP() << "MODFLOW-2000 or MT3DMS is not here: set ZELT_MF2K and ZELT_MT3DMS or run ../shared/sim/build";
  KeptModelExecutables kept{MODEL_MODFLOW, MODEL_MT3D};
  FakeProgramFolder dir;
  start({"zelt"});
  SetModelExecutablePath(MODEL_MODFLOW, mf2k);
  SetModelExecutablePath(MODEL_MT3D, mt3dms);
  modelExecutables().useModelWrapper = 1;
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 30.0, 20.0}));
  ASSERT_NO_FATAL_FAILURE(newTransportFromDialogs(kCases[0], {"tce", "dce"}));
  const std::vector<bool> packages(std::begin(mtSimulation().packages), std::end(mtSimulation().packages));
  for (int p = 0; p < mtpkg::count; ++p)
    EXPECT_EQ(packages[p], std::count(kCases[0].packages.begin(), kCases[0].packages.end(), p) == 1) << "package " << p;
  ASSERT_EQ(mtSpecies().size(), 2u);
  EXPECT_EQ(mtSpecies()[0].name + " " + mtSpecies()[1].name, "tce dce");
  ASSERT_NO_FATAL_FAILURE(pointSourceFromDialog(geGet3DCell(2, 2, 1), kPointSourceSpecifiedConc, {"100", "50"}));
  const auto sources = firstPeriodPointSources();
  const int sourceCell = geGet3DCell(2, 2, 1)->id();
  ASSERT_EQ(sources, (decltype(sources){{sourceCell, kPointSourceSpecifiedConc, {100.0, 50.0}}}));
  ASSERT_NO_FATAL_FAILURE(saveAs(dir.folder()));
  ASSERT_NO_FATAL_FAILURE(runFromMenu(kTransportProjectRunModflow));
  // The heads read make a change, which the transport run would ask to save first.
  ASSERT_NO_FATAL_FAILURE(save());
  ASSERT_NO_FATAL_FAILURE(runFromMenu(kTransportProjectRunTransport));
  const auto solutions = gridSolutions();
  for (const char* dataset : {"site (MODFLOW)/Head", "site (MT3DMS)/tce", "site (MT3DMS)/dce"}) {
    ASSERT_TRUE(solutions.count(dataset)) << dataset << " is not read";
    EXPECT_FALSE(solutions.at(dataset).second.empty()) << dataset;
  }
  EXPECT_NEAR(solutions.at("site (MT3DMS)/tce").second.at(sourceCell - 1), 100.0f, 1e-3f);
  ASSERT_NO_FATAL_FAILURE(save());
  const std::filesystem::path transportFolder = std::filesystem::path(mtGetSuperFileName()).parent_path();
  const Snapshot transportFiles = snapshot(transportFolder);

  stop();
  forgetTransport();
  mfDeleteSimulation(true);
  daUnlockProjectFiles();
  start({"zelt", "-f", dir.folder() + "site.kvj"});
  ASSERT_TRUE(processUntil([] { return mtSimulation().exists && gridSolutions().size() >= 3 && commandsAccepted(); },
                           std::chrono::seconds(60)));
  EXPECT_EQ(std::vector<bool>(std::begin(mtSimulation().packages), std::end(mtSimulation().packages)), packages);
  kCases[0].check(mtSimulation());
  EXPECT_EQ(firstPeriodPointSources(), sources);
  EXPECT_EQ(gridSolutions(), solutions);
  ASSERT_NO_FATAL_FAILURE(expectTransportFilesWrittenAgain(transportFolder, transportFiles));
  forgetTransport();
  stop();
  mfDeleteSimulation(true);
}

// With model subfolders each model has its folder beside the project; without them the files lie
// beside it, and Save As from where the project was first saved takes them into the new folder.
TEST_F(TransportProjectProgramTest, AMovedProjectFolderRunsBothSimulatorsOnItsOwnLinkFile) {
  namespace fs = std::filesystem;
  const struct {
    bool subfolders;
    const char *flowFolder, *transportFolder, *link;
  } layouts[] = {{true, "site_MODFLOW", "site_MT3DMS", "../site_MODFLOW/site.hff"}, {false, "", "", "site.hff"}};
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.subfolders ? "model subfolders" : "beside the project");
    FakeProgramFolder dir;
    const std::string first = dir.folder() + "first/", saved = dir.folder() + "my site/";
    fs::create_directories(first);
    fs::create_directories(saved);
    start({"zelt"});
    daSetModelSubfolders(layout.subfolders);
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 30.0, 20.0}));
    ASSERT_NO_FATAL_FAILURE(newTransport(kCases[0]));
    ASSERT_NO_FATAL_FAILURE(addLayerImageAndDrawing(saved));
    ASSERT_NO_FATAL_FAILURE(saveAs(first));
    ASSERT_NO_FATAL_FAILURE(saveAs(saved));
    stop();
    forgetTransport();
    forgetLayerImageAndDrawing();
    mfDeleteSimulation(true);
    daUnlockProjectFiles();  // as the program's end does, before the folder is moved

    const fs::path moved = dir.folder() + "moved site";
    fs::rename(saved, moved);
    const auto inMoved = [&moved](const char* folder) { return *folder ? moved / folder : moved; };
    const fs::path flowFolder = inMoved(layout.flowFolder), transport = inMoved(layout.transportFolder);
    start({"zelt", "-f", (moved / "site.kvj").string()});
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }, std::chrono::seconds(60)));
    EXPECT_EQ(fs::path(mtGetSuperFileName()).parent_path().lexically_normal(), transport.lexically_normal());
    ASSERT_TRUE(aoGetGisMap());
    ASSERT_EQ(aoGetGisMap()->GetLayerCount(), 1);
    EXPECT_EQ(fs::path(aoGetGisMap()->GetLayer(0)->GetSource()).lexically_normal(), moved / "data" / "wells.geojson");
    ASSERT_EQ(imGetImageCount(), 1);
    std::string image;
    imGetImagePath(image, imageList().front().id);
    EXPECT_EQ(fs::path(image).lexically_normal(), moved / "data" / "air.jpg");
    ASSERT_EQ(mwDrawingList(DrawingListKind::Texts).size(), 1u);
    EXPECT_EQ(mwDrawingList(DrawingListKind::Texts)[0]->text, "north well");
    stop();
    forgetTransport();
    forgetLayerImageAndDrawing();
    mfDeleteSimulation(true);
    daUnlockProjectFiles();
    EXPECT_NE(contents(transport / "site.mtn").find("\nFTL 10 " + std::string(layout.link) + "\n"), std::string::npos)
        << contents(transport / "site.mtn");
    EXPECT_NE(contents(transport / "site.mts").find("\nFLO \"" + std::string(layout.link) + "\"\n"), std::string::npos);
    if (mf2k.empty() || mt3dms.empty()) continue;
    const std::string flow = console(flowFolder, "sh -c \"echo site.mfn | '" + mf2k + "'\"");
    ASSERT_NE(flow.find("Normal termination"), std::string::npos) << flow;
    const std::string run = console(transport, "sh -c \"printf '\\n\\n' | '" + mt3dms + "' site.mtn\"");
    EXPECT_NE(run.find("Program completed."), std::string::npos) << run;
  }
  // The programs that follow start with the default again, which the last one stored over.
  daSetModelSubfolders(true);
  daExchangeFileSavingDefaults(1);
  if (mf2k.empty() || mt3dms.empty())
    GTEST_SKIP() << "MODFLOW-2000 or MT3DMS is not here: set ZELT_MF2K and ZELT_MT3DMS or run ../shared/sim/build";
}

}  // namespace
