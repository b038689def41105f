/*
 * Joins three menu commands to the snapping and subdomain code, and installs the dialogs that code
 * calls. The dialogs must be in place before a command runs, since without them both operations
 * end without changing anything.
 */
#include "models/femwater/maptomesh/ui/MeshMapCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/femwater/maptomesh/MeshModelCoverages.h"
#include "models/femwater/maptomesh/SnapMapAnd2DMesh.h"
#include "models/femwater/maptomesh/SubdomainDeletion.h"
#include "models/femwater/maptomesh/ui/CDlgSnapMap2D.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"

namespace {

enum { kDelete2DSubdomains = 38643, kSnapMapTo2DMesh = 38704, kSnap2DMeshToMap = 38706 };

}  // namespace

void fmInstallMeshMapCommands() {
  fmSetSubdomainChecklist([](SelectFromListRecord& record) { return gnSelectFromList(record); });
  fmSetSnapOptionsDialog([](FmSnapOptions& options) { return fmDoSnapOptionsDialog(options); });
  cmSetCommandHandler(kDelete2DSubdomains, [] {
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    // The size is tested first because front() on an empty vector is undefined. With several
    // items, or one of another kind, the command does nothing.
    if (selected.size() == 1 && selected.front()->GetKind() == TI_COVER)
      fmDeleteCheckedSubdomains(fmiCoverageOf(selected.front()));
  });
  cmSetCommandHandler(kSnapMapTo2DMesh, [] { fmSnapMapAnd2DMesh(FM_SNAP_MAP_TO_MESH); });
  cmSetCommandHandler(kSnap2DMeshToMap, [] { fmSnapMapAnd2DMesh(FM_SNAP_MESH_TO_MAP); });
}
