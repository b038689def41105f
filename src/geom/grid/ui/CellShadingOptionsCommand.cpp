/*
 * Runs the cell shading dialog and, once it is accepted, marks the project modified, flags the
 * grid's face and cell display lists as out of date and asks for a redraw. Cancelling returns
 * before any of this.
 */
#include "geom/grid/ui/CellShadingOptionsCommand.h"

#include <QApplication>

#include "core/project/ProjectState.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ui/CDlgCellShadingOpts.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kShadingModified = 0x1;

}  // namespace

void gdCellShadingOptions() {
  CDlgCellShadingOpts dialog(QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return;
  setProjectModifiedFlags(kShadingModified, 1);
  // The faces take their colours from the new ranges.
  ge3DGrid().displayDirty |= kGridListFaces | kGridListCells;
  drRequestRedraw(0);
}
