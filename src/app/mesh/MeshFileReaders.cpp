#include "app/mesh/MeshFileReaders.h"

#include "base/Messages.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool mayReplace(const meshrec& mesh, const char* question) {
  if (mesh.nodes.numNodes == 0) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, question, &ok);
  return ok;
}

}  // namespace

void daInstallMeshFileReaders() {
  daSetFileReader(FK_MESH2D, [](const FileReadRequest& request) {
    if (!mayReplace(me2DMesh(), "Only one 2D mesh can be displayed; delete existing mesh?")) return false;
    if (!daRead2DMeshData(request.file, request.fullPath)) return false;
    mdSet2DMeshDispAttsChanged(true);
    drRequestRedraw(0);
    return true;
  });
  daSetFileReader(FK_MESH3D, [](const FileReadRequest& request) {
    if (!mayReplace(me3DMesh(), "Only one 3D mesh can be displayed; delete existing mesh?")) return false;
    if (daRead3DMeshData(request.file, request.fullPath)) return false;
    mdSet3DMeshDispAttsChanged(true);
    drRequestRedraw(0);
    return true;
  });
}
