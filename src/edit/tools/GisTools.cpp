// The GIS tools' handler in the tool chain.
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GisToolEntries.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ToolDispatch.h"

// The result says whether the current tool is one of the three, not whether anything was picked:
// an event without the left button bit does nothing and still returns true.
bool edGisToolEvent(int flags, int x, int y) {
  const IntPoint2d point{x, y};
  const bool press = (flags & MK_LBUTTON_FLAG) != 0;
  switch (tnGetCurrentTool()) {
    case kToolGisIdentify:
      if (press) seGisIdentify(point);
      return true;
    case kToolGisSelectFeatures:
      if (press) seGisSelectFeatures(point);
      return true;
    case kToolGisSelectElements:
      if (press) seGisSelectElements(point);
      return true;
    default:
      return false;
  }
}
