/*
 * Gives each test a fresh FEMWATER state and puts the global state back afterwards. SetUp resets
 * the simulation record, condition lists, particles, settings and modified flags before it
 * installs FEMWATER and its file handlers, then makes an empty scratch folder. TearDown takes the
 * mesh, hooks, handlers and folder away again. A derived fixture calls SetUp first and TearDown
 * last, since both overwrite the shared record.
 */
#pragma once
// A clean FEMWATER record over the project's 3D mesh, a scratch folder for its files, the 3D mesh
// reader behind the FEMWATER file reader, and a recording user interface.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/settings/SettingsStore.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSuperFile.h"
#include "models/modpath/particles/Particles.h"
#include "models/times/SimulatorTimes.h"
#include "platform/RecordingUserInterface.h"

class FemwaterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fwRecord() = femwaterrec{};
    fwResetBcLists();
    mpFemwaterParticles().Clear();
    stClearSettings();
    setProjectModifiedFlags(PM_ALL, 0);
    fwInstallFemwater();
    fwfilehandlers handlers;
    // The handler returns the negation of the reader's result, so the two report their outcome
    // with opposite truth values.
    handlers.readMesh = [](std::FILE* file, const std::string& path) { return !daRead3DMeshData(file, path); };
    fwSetFileHandlers(handlers);
    // The process id keeps test processes that run side by side out of each other's folder;
    // leftovers under the same name are removed next.
    folder = std::filesystem::temp_directory_path() / ("zelt-femwater-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    daDelete3DMeshData();
    me3DMesh().DeleteTreeItem();
    daSet3DMeshDeletionFollower({});
    meSet3DNodeDeletionReset({});
    daResetDeletions();
    smResetSimulatorTimeQueries();
    fwSetFileHandlers({});
    fwRecord() = femwaterrec{};
    stClearSettings();
    setProjectModifiedFlags(PM_ALL, 0);
    std::filesystem::remove_all(folder);
  }

  // The model folder with its separator.
  std::string modelFolder() const { return folder.string() + "/"; }
  static std::string text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line endings as written. A file that cannot be opened yields an empty
    // string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // One tetrahedron (element 1, material 1) on nodes 1 to 4.
  static void buildTetrahedron(GlobalMesh& mesh) {
    std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}});
    mesh.element(n, 1);
    mesh->UpdateIds();
  }

  RecordingUserInterface ui;
  std::filesystem::path folder;
};
