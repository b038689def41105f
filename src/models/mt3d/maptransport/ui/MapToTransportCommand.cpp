#include "models/mt3d/maptransport/ui/MapToTransportCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/mt3d/maptransport/MapToTransport.h"

namespace {

constexpr int kMapToMt3d = 37403;

}  // namespace

void mtInstallMapToMt3dCommand() {
  cmSetCommandHandler(kMapToMt3d, [] {
    std::vector<ETreeItem*> items;
    if (ptRunningContextCommand()) ptGetSelectedItems(items);
    mtMapToMt3d(items);
  });
  // The command tells what is missing itself once a grid is there.
  cmSetEnableRule(kMapToMt3d, [] { return ge3DGrid().exists(); });
}
