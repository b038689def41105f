// A save of a project with a SEEP2D, FEMWATER, ADH or ART3D simulation holds its model files in the
// save's transaction: with one EIO at every operation of the save, a full disk from an operation on,
// or the saving process killed, the project folder holds the previous project byte for byte or the
// whole new one, a failed save says so, and the reopened project has its simulation.
#include <gtest/gtest.h>
#include <hdf5.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/SaveTransaction.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/adh/AdhSimulation.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "plots/series/XYSeries.h"
#include "support/FolderSnapshots.h"
#include "support/LibcFaults.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// Callback for H5Lvisit, whose untyped last argument carries the vector that collects the names.
// Returning 0 lets the walk go on; a positive value would end it early and a negative one would
// report failure.
herr_t saveModelKindsFaultsListObject(hid_t, const char* name, const H5L_info_t*, void* names) {
  static_cast<std::vector<std::string>*>(names)->push_back(name);
  return 0;
}

// The names of every object of an HDF5 file; empty when it does not open.
std::vector<std::string> saveModelKindsFaultsObjectsOf(const fs::path& path) {
  // This process may still have the project file locked or open from a save or an open. Both are
  // released first, since HDF5 can refuse a second open whose access flags conflict with the
  // first.
  daUnlockProjectFiles();
  zqCloseAllFiles();
  std::vector<std::string> names;
  hid_t file;
  // A file that does not open is an expected result here, so HDF5's automatic error printing is
  // switched off around the call.
  H5E_BEGIN_TRY { file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT); }
  H5E_END_TRY;
  if (file < 0) return names;
  // Walking by name in increasing order makes the list independent of creation order, so lists
  // from two separately written files can be compared with ==.
  H5Lvisit(file, H5_INDEX_NAME, H5_ITER_INC, saveModelKindsFaultsListObject, &names);
  H5Fclose(file);
  return names;
}

// The nodes come back in the order of the points, so a caller can pick element corners by index.
std::vector<noderec*> meshNodes(meshrec& mesh, const std::vector<Point3d>& points) {
  std::vector<noderec*> made;
  for (const Point3d& p : points) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = p.x, n->y = p.y, n->z = p.z;
    made.push_back(n);
  }
  return made;
}

void meshElement(meshrec& mesh, const std::vector<noderec*>& corners) {
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, static_cast<int>(corners.size()), -1);
  // The corners must be in place before the next two calls, which link the element to its nodes
  // and compute its centroid from them.
  for (std::size_t i = 0; i < corners.size(); ++i) e->nodes[i] = corners[i];
  noAddElementToNodes(e);
  elComputeCentroid(e);
}

// Two triangles over a square in the 2D mesh.
void buildSquare2DMesh() {
  meshrec& mesh = me2DMesh();
  const std::vector<noderec*> n = meshNodes(mesh, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  // Both triangles run counter-clockwise and share the diagonal from (0,0) to (10,10), so each
  // covers 50 of the square's 100 area units.
  meshElement(mesh, {n[0], n[1], n[2]});
  meshElement(mesh, {n[0], n[2], n[3]});
  mesh.UpdateIds();
}

// One hexahedron, a unit cube, in the 3D mesh.
void buildCube3DMesh() {
  meshrec& mesh = me3DMesh();
  meshElement(mesh, meshNodes(mesh, unitCubeCorners(0)));
  mesh.UpdateIds();
}

// Builds 4 x 2 x 2 = 16 cells over 40 x 20 x 20. A failed ASSERT returns from this function only,
// so a caller has to wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void buildMeshCentredGrid() {
  ge3DGrid().gridType = kMeshCentred;
  gridcreaterec p;
  p.numCellsX = 4, p.numCellsY = 2, p.numCellsZ = 2, p.lengthX = 40, p.lengthY = 20, p.lengthZ = 20;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
}

// One simulation type as the tests drive it. The build step expects an emptied project. The change
// step assigns fixed values, so running it again on an already changed project leaves the same
// state; the tests rely on this, because prepare() has applied it once already.
struct ModelKind {
  const char* name;                // the model folder is "model_<name>"
  std::function<void()> build;     // the objects and the simulation of the previous project
  std::function<void()> change;    // what the save is to store
  std::function<bool()> exists;    // the simulation is there
};

const std::vector<ModelKind>& modelKinds() {
  static const std::vector<ModelKind> kinds{
      {"SEEP2D",
       [] {
         buildSquare2DMesh();
         mlEnsureMaterial(1);
         ASSERT_TRUE(spNewSimulation());
         // The boundary condition sits on the node with id 1, and the change step finds it there
         // again to raise its value from 4.0 to 6.0.
         spiEnsureNodeBC(noFindNodeById(&me2DMesh().nodes, 1), "test")->value = 4.0;
       },
       [] { spiEnsureNodeBC(noFindNodeById(&me2DMesh().nodes, 1), "test")->value = 6.0; }, spSimulationExists},
      {"FEMWATER",
       [] {
         buildCube3DMesh();
         ASSERT_TRUE(fwNewSimulation());
       },
       [] { fwRecord().geometryTitles[0] = "changed"; }, fwSimulationExists},
      {"ADH",
       [] {
         buildCube3DMesh();
         ASSERT_TRUE(adNewSimulation());
         adSimulation().nodeSets.push_back({{1, 2, 3, 4}, 3, "bottom"});
       },
       [] { adSimulation().groundwater = true; }, adSimulationExists},
      {"ART3D",
       [] {
         ASSERT_NO_FATAL_FAILURE(buildMeshCentredGrid());
         ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
       },
       [] { artSimulation().runOpts->simType = 1; }, artSimulationExists},
  };
  return kinds;
}

class SaveModelKindsFaultsTest : public ProjectRoundTripTest {
 protected:
  SaveModelKindsFaultsTest() : ProjectRoundTripTest("model-kinds-faults") {}
  // Simulations go first, then the series, meshes and grid. Assigning fresh records also clears
  // plain fields that a change step has set, such as a geometry title, so they cannot leak into
  // the next kind.
  void dropObjects() override {
    setProjectModifiedFlags(PM_ALL, 0);
    spiResetSimulation();
    spAnalysis() = seep2danalysisrec{};
    spFiles() = seep2dsimfiles{};
    fwDeleteSimulation();
    fwRecord() = femwaterrec{};
    adDeleteSimulation();
    adSimulation() = adhsimrec{};
    artResetSimulation();
    xyDeleteAllSeries();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
    daInstallGridProjectGroups();
    spInstallSeep2D();
    fwInstallFemwater();
    artInstallSimulation();
  }
  // The writers and deletion followers are set through free functions rather than held by the
  // fixture, so they are emptied here to keep them from acting in a later test.
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    daResetModelFileWriters();
    daSet2DMeshDeletionFollower({});
    meSet2DNodeDeletionReset({});
    daSet3DMeshDeletionFollower({});
  }

  // Saves the kind's previous project, then the changed one over it as the reference of a whole new
  // project, and puts the previous one back.
  void prepare(const ModelKind& kind) {
    clearProject();
    // The snapshots take in the whole folder, so files of the kind tested before must be gone.
    fs::remove_all(projectFolder);
    fs::create_directories(projectFolder);
    daSetProjectPath(project.string());
    ASSERT_NO_FATAL_FAILURE(kind.build());
    ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);
    previous = snapshot(projectFolder);
    kind.change();
    ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);
    reference = snapshot(projectFolder);
    referenceObjects = saveModelKindsFaultsObjectsOf(project);
    // From here the disk holds the previous project while memory holds the changed one, which is
    // the starting point of every save under test.
    restore(projectFolder, previous);
    const std::string models = std::string("model_") + kind.name + "/";
    bool changed = false;
    // Guards against a test that proves nothing: at least one file under, say, "model_SEEP2D/"
    // must be new or have different bytes in the reference. Otherwise an old model file could pass
    // for a new one.
    for (const auto& [name, bytes] : reference)
      if (name.rfind(models, 0) == 0 && (!previous.count(name) || previous.at(name) != bytes)) changed = true;
    ASSERT_TRUE(changed) << "the change reaches the " << kind.name << " files";
    ui.messages.clear();
  }
  ::testing::AssertionResult previousOrNewProject(bool* isNew) const {
    // The previous project must match in every byte, model.kvj included. On failure isNew is left
    // untouched, so callers set it beforehand.
    const Snapshot now = snapshot(projectFolder);
    if (now == previous) {
      *isNew = false;
      return ::testing::AssertionSuccess();
    }
    // For the new project, model.kvj is compared by its object names and all other files by their
    // bytes. Its presence is checked separately, because erasing it from both copies would hide
    // that it is missing.
    Snapshot models = now, expected = reference;
    models.erase("model.kvj");
    expected.erase("model.kvj");
    if (models == expected && now.count("model.kvj") && saveModelKindsFaultsObjectsOf(project) == referenceObjects) {
      *isNew = true;
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the folder holds" << markedNames(now, previous, reference);
  }
  // Counts the operations of an undisturbed save, which gives the range of fault positions. The
  // count is read while the counter is alive, and the folder is put back outside its scope so that
  // the restore is not counted.
  long operationsOfASave() {
    long total = 0;
    {
      LibcFaults counting;
      EXPECT_TRUE(save(project.string()));
      total = LibcFaults::operations();
    }
    restore(projectFolder, previous);
    return total;
  }

  // Initialised from the base fixture's folder, and project from projectFolder in turn, so the
  // declaration order matters.
  const fs::path projectFolder = folder / "site";
  const fs::path project = projectFolder / "model.kvj";
  Snapshot previous, reference;
  std::vector<std::string> referenceObjects;
};

// The model files are written in a staging folder that is gone after the save: none may name it.
TEST_F(SaveModelKindsFaultsTest, NoSavedFileNamesTheFolderItWasStagedIn) {
  for (const ModelKind& kind : modelKinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(prepare(kind));
    EXPECT_EQ(filesNamingAStagingFolder(reference), std::vector<std::string>{});
    EXPECT_EQ(filesHolding(reference, projectFolder.string()), std::vector<std::string>{}) << "named by its full path";
  }
}

TEST_F(SaveModelKindsFaultsTest, AFaultedSaveFailsOrWritesTheWholeNewProject) {
  for (const ModelKind& kind : modelKinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(prepare(kind));
    kind.change();
    const long total = operationsOfASave();
    // A single EIO lets later operations, including any cleanup, succeed; the full disk makes them
    // fail too. With 50 operations each kind goes through 100 faulted saves.
    const struct {
      const char* what;
      bool fromThenOn;
      int error;
    } modes[] = {{"one EIO", false, EIO}, {"a full disk", true, ENOSPC}};
    for (const auto& mode : modes)
      for (long n = 0; n < total; ++n) {
        const std::string context = std::string(mode.what) + " at operation " + std::to_string(n) + " of " +
                                    std::to_string(total);
        ui.messages.clear();
        bool saved;
        {
          // The inner scope ends the fault before the checks, so finishing the save, taking
          // snapshots and restoring run undisturbed.
          LibcFaults fault({n, mode.fromThenOn, mode.error, false});
          saved = save(project.string());
        }
        // A journal left behind means that opening the project completes the save. The new project
        // is then expected even if save() returned false; with false and no journal, the previous
        // one must remain.
        const bool finishedByOpen = fs::exists(daSaveJournalPath(project.string()));
        if (finishedByOpen) daFinishInterruptedSave(project.string());
        bool isNew = false;
        ASSERT_TRUE(previousOrNewProject(&isNew)) << context;
        EXPECT_EQ(isNew, saved || finishedByOpen) << context;
        if (!saved) {
          ASSERT_FALSE(ui.messages.empty()) << context;
          // rfind with position 0 matches only at the start, so the last message must begin with
          // this text and may go on with a reason.
          EXPECT_EQ(ui.messages.back().text.rfind("The project was not saved to " + project.string(), 0), 0u)
              << context << ": " << ui.messages.back().text;
        }
        restore(projectFolder, previous);
      }
  }
}

TEST_F(SaveModelKindsFaultsTest, ASaveKilledAnywhereLeavesOneWholeProjectOnceItIsOpened) {
  for (const ModelKind& kind : modelKinds()) {
    SCOPED_TRACE(kind.name);
    ASSERT_NO_FATAL_FAILURE(prepare(kind));
    kind.change();
    const long total = operationsOfASave();
    for (int point = 1; point <= 5; ++point) {
      // Spreads five kill points up to the last operation: a total of 50 gives 9, 19, 29, 39 and
      // 49. The total must be at least 5, or the first point would be negative.
      const long n = total * point / 5 - 1;
      const std::string context = "killed at operation " + std::to_string(n) + " of " + std::to_string(total);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The child inherits the changed project in memory and should die inside save(). If it
        // survives, _exit(0) ends it without running the rest of the tests, and the SIGKILL check
        // in the parent fails.
        LibcFaults kill({n, false, 0, true});
        save(project.string());
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << context;
      // The parent still has the simulation in memory. It is cleared so that kind.exists() can
      // only be satisfied by what the open reads from disk.
      clearProject();
      daResetProjectState();
      ASSERT_TRUE(daOpenFile(project.string(), true)) << context;
      bool isNew = false;
      ASSERT_TRUE(previousOrNewProject(&isNew)) << context;
      EXPECT_TRUE(kind.exists()) << context;
      // Opening replaced the project in memory, so both sides are set up again for the next fork:
      // the previous project on disk, the changed one in memory.
      restore(projectFolder, previous);
      clearProject();
      daSetProjectPath(project.string());
      ASSERT_NO_FATAL_FAILURE(kind.build());
      kind.change();
    }
  }
}

}  // namespace
