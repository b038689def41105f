// A transport simulation saved with its project comes back when the project is opened in a program
// started again: every package switch, the records of the packages with the values set in them, and
// the species. MT3DMS with advection, dispersion, source/sink mixing, reactions and the GCG solver;
// RT3D with its reaction package and the transport observations; SEAM3D with its four packages.
// The transport files name the flow-transport link file from their own folder, so a project folder
// moved elsewhere runs MODFLOW-2000 and MT3DMS on its own link file.
#include <gtest/gtest.h>

#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ModflowProgramFixture.h"
#include "core/project/ProjectFileLocks.h"
#include "io/project/FileSavingDefaults.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/BasicTransportEdit.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "platform/process/FakeProgram.h"
#include "support/Simulators.h"

namespace {

constexpr int kNewTransport = 37566, kTransportProjectProgramFileSaveAs = 37451;

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    ModflowProgramFixture::TearDown();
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
    forgetTransport();
    stop();
    mfDeleteSimulation(true);
  }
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
    ASSERT_NO_FATAL_FAILURE(saveAs(first));
    ASSERT_NO_FATAL_FAILURE(saveAs(saved));
    stop();
    forgetTransport();
    mfDeleteSimulation(true);
    daUnlockProjectFiles();  // as the program's end does, before the folder is moved

    const fs::path moved = dir.folder() + "moved site";
    fs::rename(saved, moved);
    const auto inMoved = [&moved](const char* folder) { return *folder ? moved / folder : moved; };
    const fs::path flowFolder = inMoved(layout.flowFolder), transport = inMoved(layout.transportFolder);
    start({"zelt", "-f", (moved / "site.kvj").string()});
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }, std::chrono::seconds(60)));
    EXPECT_EQ(fs::path(mtGetSuperFileName()).parent_path().lexically_normal(), transport.lexically_normal());
    stop();
    forgetTransport();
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
