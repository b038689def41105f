/*
 * Holds the single set of window callbacks the GIS map code calls, and redraws through it when a
 * redraw callback is installed.
 */
#include "gis/map/MapWindows.h"

#include "wingui/draw/CurrentWindow.h"
#include "wingui/redraw/RedrawRequests.h"

aoMapWindows& aoGetMapWindows() {
  static aoMapWindows windows;
  return windows;
}

// Replaces the whole set, so callbacks left empty in the argument are lost.
void aoSetMapWindows(aoMapWindows windows) { aoGetMapWindows() = std::move(windows); }

void aoRedrawNow() {
  drSetCurrentGraphicsWindow(0, -1);
  if (aoGetMapWindows().redrawNow)
    aoGetMapWindows().redrawNow();
  else
    drRequestRedraw(0);
}
