#include "app/frame/ui/MaterialCommands.h"

#include "core/commands/CommandRouter.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kEditMaterials = 37357;
// Any page request other than a model's opens on the last model's page.
constexpr int kLastModelPage = -1;

}  // namespace

void registerMaterialCommands() {
  cmSetCommandHandler(kEditMaterials, [] {
    if (mlEditMaterials(kLastModelPage)) drRequestRedraw(0);
  });
}
