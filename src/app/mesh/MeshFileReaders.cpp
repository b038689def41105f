/*
 * Registers how 2D and 3D mesh files are read, once for files opened directly and once for the
 * mesh cards of a project. Both ways ask about an existing mesh before reading anything.
 */
#include "app/mesh/MeshFileReaders.h"

#include "data/DataSetOwner.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "map/conmod/SimulatorServices.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/redraw/RedrawRequests.h"

void daInstallMeshFileReaders() {
  // The steps build on each other: the companion data sets are read only once the mesh is in, and
  // a refusal or failed read returns false before the display is marked changed.
  daSetFileReader(FK_MESH2D, [](const FileReadRequest& request) {
    if (!daMayReplaceMesh(true)) return false;
    if (!daRead2DMeshData(request.file, request.fullPath)) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_MESH2D);
    mdSet2DMeshDispAttsChanged(true);
    drRequestRedraw(0);
    return true;
  });
  daSetFileReader(FK_MESH3D, [](const FileReadRequest& request) {
    if (!daMayReplaceMesh(false)) return false;
    if (daRead3DMeshData(request.file, request.fullPath)) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_MESH3D);
    mdSet3DMeshDispAttsChanged(true);
    drRequestRedraw(0);
    return true;
  });
  // A project card reader returns nothing, so after Cancel this card is simply passed over and no
  // result reports it.
  daSetProjectCardFileReader("mesh2d", [](std::FILE* file, const std::string& path) {
    if (daMayReplaceMesh(true)) daRead2DMeshData(file, path);
  });
  // Every keyword of a 3D mesh card ("plv3dm", "3dfemgeo") reads alike.
  daSetProjectCardFileReader("mesh3d", [](std::FILE* file, const std::string& path) {
    // The early return also protects the flow observation files, which are deleted only when the
    // user let the mesh be replaced.
    if (!daMayReplaceMesh(false)) return;
    daRead3DMeshData(file, path);
    mdSet3DMeshDispAttsChanged(true);
    fcDeleteFlowObservationFiles();
  });
}
