#include "app/grid/GridFiles.h"

#include <string>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/gisgrids/AsciiGridExport.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/grid/GridCardFile.h"
#include "io/datafiles/grid/SurferGridFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileKinds.h"
#include "models/modflow/HeadFileReader.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kExport2DGridKind = 59;
constexpr int kExport3DGridKind = 60;

// Export... of a grid root: the card file of its grid, named after the root by default.
void exportGrid(ETreeItem* root) {
  const bool is2D = root->GetModuleKind() == kGridModule2D;
  EFileDialogRequest request;
  request.openMode = false;
  request.title = is2D ? "Export 2D Grid" : "Export 3D Grid";
  request.dialogKind = is2D ? kExport2DGridKind : kExport3DGridKind;
  request.files = {ptGetItemText(root) + (is2D ? ".2dg" : ".3dg")};
  if (!request.DoModal() || request.files.empty() || request.files.front().empty()) return;
  const std::string path = request.folder + request.files.front();
  // The 2D grid's file types: its card file, an ARC/INFO grid, a GRASS grid.
  if (is2D && request.filterIndex == 1)
    giExport2DGrid(path, GRID_FORMAT_ARC);
  else if (is2D && request.filterIndex == 2)
    giExport2DGrid(path, GRID_FORMAT_GRASS);
  else if (is2D)
    daWrite2DGridFile(path);
  else
    daWrite3DGridFile(path);
}

}  // namespace

void fdiInstallGridFiles() {
  ptSetGridExportRoutine(exportGrid);
  // A file opened by itself asks before it replaces the grid of its kind; Cancel keeps that grid.
  daSetFileReader(FK_GRID2D, [](const FileReadRequest& request) {
    if (!daMayReplaceGrid(true)) return false;
    if (daiRead2DGridData(request.file, request.fullPath)) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_GRID2D);
    ge2DGrid().displayDirty = ~0u;
    drRequestRedraw(0);
    return true;
  });
  daSetFileReader(FK_GRID3D, [](const FileReadRequest& request) {
    if (!daMayReplaceGrid(false)) return false;
    if (daRead3DGridData(request.file, request.fullPath) != 0) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_GRID3D);
    ge3DGrid().displayDirty = ~0u;
    drRequestRedraw(0);
    return true;
  });
  daSetProjectCardFileReader("grid2d", [](std::FILE* file, const std::string& path) {
    if (daMayReplaceGrid(true)) daiRead2DGridData(file, path);
  });
  daSetProjectCardFileReader("grid3d", [](std::FILE* file, const std::string& path) {
    if (daMayReplaceGrid(false)) daRead3DGridData(file, path);
  });
  daSetFileReader(FK_SURFER_GRID,
                  [](const FileReadRequest& request) { return daiImportSurferAsciiGridFile(request.fullPath); });
  // MODFLOW head and drawdown files opened by themselves go under the 3D grid's root.
  for (int kind : {FK_MODFLOW_HEAD, FK_MODFLOW_DRAWDOWN})
    daSetFileReader(kind, [](const FileReadRequest& request) {
      ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
      return mfReadModflowScalarFile(request.file, request.fullPath, root, DATASET_NONE, -1, nullptr) != nullptr;
    });
  daInstallGridProjectGroups();
}
