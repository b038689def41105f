/*
 * Connects the MODAEM menu commands to their handlers and to the rules that enable them.
 * Installing also sets up the model interface, the display options page and the feature table. The
 * global options command is implemented here, while the other handlers live in their own modules.
 */
#include "models/modaem/ui/ModaemCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemInterface.h"
#include "models/modaem/AemResultArcs.h"
#include "models/modaem/ui/AemDisplayOptions.h"
#include "models/modaem/ui/AemSolveCommand.h"
#include "models/modaem/ui/CDlgAemGlobal.h"
#include "models/modaem/ui/CDlgFPropMA.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGlobalOptions = 37767, kDisplayOptions = 37768, kSolve = 37769, kPathlinesToArcs = 37876, kContoursToArcs = 37878;

}  // namespace

void aemGlobalOptionsCommand() {
  CDlgAemGlobal dialog(aemGetGlobal(), QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  // aemGetGlobal() gives a reference, so this replaces the program's options as a whole; a
  // cancelled dialog has returned before it.
  aemGetGlobal() = dialog.Options();
  // The options go into the project file with its settings.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void aemInstallModaemCommands() {
  aemInstallModaemInterface();
  cmSetCommandHandler(kGlobalOptions, aemGlobalOptionsCommand);
  cmSetEnableRule(kGlobalOptions, [] { return true; });
  aemInstallDisplayOptionsPage();
  aemInstallFeatureProperties();
  cmSetCommandHandler(kDisplayOptions, aemDisplayOptionsCommand);
  cmSetEnableRule(kDisplayOptions, [] { return true; });
  cmSetCommandHandler(kSolve, aemSolve);
  cmSetEnableRule(kSolve, [] { return true; });
  cmSetCommandHandler(kPathlinesToArcs, aemPathlinesToArcs);
  // The rule reads the display state each time it is asked, so the command follows the pathlines
  // being switched on or off.
  cmSetEnableRule(kPathlinesToArcs, [] { return aemPathlineAtt().IsOn() != 0; });
  cmSetCommandHandler(kContoursToArcs, aemContoursToArcs);
  cmSetEnableRule(kContoursToArcs, [] { return aemDisplayFlag(kAemContours) != 0; });
}
