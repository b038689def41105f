#include "app/mesh/MeshModule.h"

#include "app/commands/CommandRouter.h"
#include "app/commands/UpdateRules.h"
#include "app/mesh/MeshFileReaders.h"
#include "app/mesh/Triangulate2DMesh.h"
#include "app/project/DeleteAllData.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshDeletion.h"

namespace {

constexpr int kTriangulate2DMesh = 37886;

}  // namespace

void meInstallMeshModule() {
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Meshes, [](int) {
      daDelete2DMeshData();
      daDelete3DMeshData();
    });
    return true;
  }();
  (void)registered;
  mdInstallMeshDisplay();
  daInstallMeshFileReaders();
  cmSetCommandHandler(kTriangulate2DMesh, meTriangulate2DMesh);
  cmSetEnableRule(kTriangulate2DMesh, [] { return me2DMesh().nodes.numNodes > 0; });
}
