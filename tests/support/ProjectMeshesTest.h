#pragma once
// Tests of the mesh commands: both project meshes go, with their datasets, before and after each test,
// and the message boxes the commands showed are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "platform/RecordingUserInterface.h"

class ProjectMeshesTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteBothMeshes(); }
  void TearDown() override { deleteBothMeshes(); }
  static void deleteBothMeshes() {
    daDelete2DMeshData();
    daDelete3DMeshData();
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const MessageBoxRequest& m : ui.messages) t.push_back(m.text);
    return t;
  }

  RecordingUserInterface ui;
  GlobalMesh mesh2D{me2DMesh()};
  GlobalMesh mesh3D{me3DMesh()};
};
