#pragma once
// The running program with a folder of its own, as the FEMWATER program tests use it: the
// tetrahedron they open is dropped on the window as a user drops its file, and the mesh goes
// before the program closes (a mesh kept across a restart would point at the closed program's
// explorer nodes).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/events/EventWait.h"

class FemwaterProgramFixture : public RunningProgramFixture {
 protected:
  explicit FemwaterProgramFixture(const char* name) : name_(name) {}
  void SetUp() override {
    RunningProgramFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("zelt-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  void openMesh() {
    const std::filesystem::path file = folder / "tet.3dm";
    std::ofstream(file) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 0 30 0\nND 4 20 20 10\n";
    std::vector<std::string> files{file.string()};
    daOpenFiles(files);
    ASSERT_TRUE(processUntil([] { return me3DMesh().nodes.numNodes == 4 && FrameAcceptsCommands(); }));
  }

  std::filesystem::path folder;

 private:
  std::string name_;
};
