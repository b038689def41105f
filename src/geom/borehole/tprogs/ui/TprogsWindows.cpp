/*
 * Connects the T-PROGS dialogs to the code that opens them: the wizard gets its step dialogs as
 * functions, and the model launcher gets callbacks for its runs.
 */
#include "geom/borehole/tprogs/ui/TprogsWindows.h"

#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/ui/CDlgMarkovChains.h"
#include "geom/borehole/tprogs/ui/CDlgMarkovOptions.h"
#include "geom/borehole/tprogs/ui/CDlgTprogsModel.h"
#include "geom/borehole/tprogs/ui/CDlgTsimOpts.h"

tpStepDialogs tpGetStepDialogs() {
  tpStepDialogs dialogs;
  dialogs.options = tpRunOptionsDialog;
  dialogs.chain = tpRunChainDialog;
  dialogs.tsimOptions = tpRunTsimOptionsDialog;
  return dialogs;
}

void tpInstallRunDialog() {
  lnSetRunDialogOpener(ModelRunDialog::Tprogs, [](const ModelRunDialogRequest& request) {
    tpRunModelDialog(request.command, request.workingFolder, request.tprogsStep);
  });
  // The callback asks for the folder when it is called, not at installation, so a changed temp
  // directory is picked up by the next run.
  for (int code : {MODEL_GAMEAS, MODEL_MCMOD, MODEL_TSIM})
    lnSetRunInputSource(code, [] {
      ModelRunInput input;
      input.workingFolder = tpGetTempDirectory();
      return input;
    });
  lnSetTprogsChainBreaker([] { tpSetRunContinues(false); });
}
