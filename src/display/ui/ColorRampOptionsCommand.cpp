#include "display/ui/ColorRampOptionsCommand.h"

#include "app/project/ProjectState.h"
#include "app/shell/CurrentModule.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kCurrentModule = 12;
constexpr int kMainGraphicsWindow = 0;

ColorOptionsDialog& colorOptionsDialog() {
  static ColorOptionsDialog dialog;
  return dialog;
}

}  // namespace

void cnSetColorOptionsDialog(ColorOptionsDialog dialog) { colorOptionsDialog() = std::move(dialog); }

bool cnHasColorRampOptions() { return static_cast<bool>(colorOptionsDialog()); }

bool cnColorRampOptions(int module) {
  if (!colorOptionsDialog()) return false;
  if (module == kCurrentModule) module = tnGetCurrentModule();
  const int slot = cnGetContourSlotForModule(module);
  cnMakeContourOptionsCurrent(slot);
  EContourOptions& current = cnGetCurrentContourOptions();
  current.UpdateDataRange(slot);
  if (!colorOptionsDialog()(module, current.GetMinValue(), current.GetMaxValue())) return false;
  cnMarkContoursForRebuild();
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(kMainGraphicsWindow);
  return true;
}
