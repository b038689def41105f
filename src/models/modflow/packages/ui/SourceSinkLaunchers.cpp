/*
 * Runs the modal dialogs of the list packages and passes on whether the user accepted. Five
 * packages share one template; streams have their own launcher because a stage option of the
 * record travels with the dialog. Each launcher marks only its own package's symbols dirty, while
 * mfEditSourceSinkPackage adds the project flag and the redraw, so a direct call to a launcher
 * leaves both to the caller.
 */
#include "models/modflow/packages/ui/SourceSinkLaunchers.h"

#include <QApplication>

#include "core/project/ProjectState.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/packages/ui/CDlgMFStreams.h"
#include "models/modflow/packages/ui/SourceSinkDialogs.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/ControlHints.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The symbols of the package are rebuilt at the next redraw after OK.
template <typename Dialog>
bool runListDialog(EDispAttSymbol& symbols) {
  Dialog dialog(QApplication::activeWindow());
  // The cell count is tested first, so a package without cells never shows an empty dialog.
  if (dialog.CellCount() == 0 || dialog.DoModal() != IDC_KIT_OK) return false;
  symbols.SetDirty(1);
  return true;
}

}  // namespace

bool mfEditRivers() { return runListDialog<CDlgMFRivers>(gdModflowDisp.rivers); }
bool mfEditDrains() { return runListDialog<CDlgMFDrains>(gdModflowDisp.drains); }
bool mfEditGenHeads() { return runListDialog<CDlgMFGenHead>(gdModflowDisp.generalHead); }
bool mfEditWells() { return runListDialog<CDlgMFWells>(gdModflowDisp.wells); }
bool mfEditSpecHeads() { return runListDialog<CDlgMFSpecHead>(gdModflowDisp.specifiedHead); }

bool mfEditStreams() {
  mfstrrec* record = mfPackages().stream.get();
  if (!record) return false;
  CDlgMFStreams dialog(QApplication::activeWindow());
  // Must come before DoModal so that the dialog opens with the stored option; the record gets it
  // back only after OK.
  dialog.SetCalculateStage(record->computeStage);
  if (dialog.CellCount() == 0 || dialog.DoModal() != IDC_KIT_OK) return false;
  record->computeStage = dialog.GetCalculateStage();
  gdModflowDisp.streams.SetDirty(1);
  return true;
}

void mfEditSourceSinkPackage(int type) {
  bool (*const launchers[])() = {mfEditRivers, mfEditDrains, mfEditGenHeads, mfEditWells, mfEditStreams, mfEditSpecHeads};
  // The range tests come before the table is indexed, and the launcher runs as part of the
  // condition, so Cancel also returns here.
  if (type < 0 || type > 5 || !launchers[type]()) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}
