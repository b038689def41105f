/*
 * Runs the two view dialogs modally: each command loads the current view state into a dialog's
 * members and passes them back only when DoModal returns 1. Any other result leaves the view and
 * the stored choice as they were.
 */
#include "core/view/ui/ViewDialogs.h"

#include "base/Messages.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/WindowBounds.h"
#include "core/view/ui/DlgEditView.h"
#include "core/view/ui/DlgWindbounds.h"
#include "wingui/os/GuiThreadCall.h"

bool maEditViewAngle() {
  const viewrec& v = maGetView();
  CDlgEditView dialog;
  dialog.m_dBearing = v.bearing[kCurrentView];
  dialog.m_dDip = v.dip[kCurrentView];
  // The look-at point is shown with the view's offset added, and maSetViewAngle receives it in
  // that same form.
  dialog.m_dX = v.at[kCurrentView].x + v.offset.x;
  dialog.m_dY = v.at[kCurrentView].y + v.offset.y;
  dialog.m_dZ = v.at[kCurrentView].z + v.offset.z;
  // The size kind stays at its default 0, which matches the width loaded here.
  dialog.m_dSize = v.width[kCurrentView];
  if (dialog.DoModal() != 1) return false;
  maSetViewAngle(dialog.m_dBearing, dialog.m_dDip, dialog.m_dX, dialog.m_dY, dialog.m_dZ, dialog.m_dSize,
                 dialog.m_nSizeKind == 1);
  return true;
}

int maEditWindowBounds() {
  const int mode = maGetViewMode();
  maBoundsRange bounds;
  if (!maReadWindowBounds(mode, &bounds)) {
    utMessage(MSG_INFO, "The View mode must be set to Plan, Front or Side");
    return 0;
  }
  CDlgWindbounds dialog(mode);
  dialog.m_dLeft = bounds.left;
  dialog.m_dRight = bounds.right;
  dialog.m_dBottom = bounds.bottom;
  dialog.m_dTop = bounds.top;
  dialog.m_nChoice = maGetWindowBoundsChoice();
  if (dialog.DoModal() != 1) return 0;
  maSetWindowBoundsChoice(dialog.m_nChoice);
  // The choice goes along because with 0 or 1 one of the four edges was switched off at OK.
  maApplyWindowBounds(mode, dialog.m_nChoice, {dialog.m_dLeft, dialog.m_dRight, dialog.m_dBottom, dialog.m_dTop});
  return 1;
}

int maWindowBounds() { return ouCallInGuiThread([] { return maEditWindowBounds(); }); }
