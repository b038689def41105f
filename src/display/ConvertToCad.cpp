/*
 * Fills the CAD data by running one display pass with the drawing target switched to the recorder.
 * The drawing has to exist before recording begins, and the target returns to the window before
 * recording ends. Layer clean-up and the explorer items follow, since they depend on what was
 * recorded.
 */
#include "display/ConvertToCad.h"

#include "base/Messages.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "data/tree/LayerItems.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "display/CadLayers.h"
#include "display/DrawScene.h"
#include "display/DxfRecorder.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kConvertToCadPlanView = 2;

}  // namespace

void dpConvertToCad() {
  if (dxHaveCADData()) {
    const int answer = utMessageYesNoCancel(MSG_QUESTION, "Do you wish to delete your existing CAD data");
    if (answer < 0) return;
    if (answer == 1) dxDeleteCADData();
    if (answer == 0 && !dxConfirmVersionChange()) return;
  }
  if (!dxHaveCADData()) dxNewCADData();
  dxBeginRecording(&dxGetCADData());
  dpSetDrawingTarget(true);
  // Marks the lists stale; a builder skips a list that is up to date, and its contents would then
  // be absent from the recording.
  dpSetRebuildAll(1);
  ouCallInGuiThread(dpDisplayAll);
  dpSetDrawingTarget(false);
  dxEndRecording();
  dxPurgeUnusedCADLayers();
  dxRequestCADRegen();
  ptRebuildCadLayerItems();
  // The recording pass cleared the lists' rebuild flags without compiling the window's lists.
  dpSetRebuildAll(1);
  if (maGetViewMode() == kConvertToCadPlanView || maGetZMagnification() == 1.0)
    drRequestRedraw(0);
  else
    utMessage(MSG_WARNING, "CAD data will only be displayed in plan view because the Z Magnification is not 1.0.");
}
