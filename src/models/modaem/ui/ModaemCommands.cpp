#include "models/modaem/ui/ModaemCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/modaem/AemInterface.h"
#include "models/modaem/ui/CDlgAemGlobal.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGlobalOptions = 37767;

}  // namespace

void aemGlobalOptionsCommand() {
  CDlgAemGlobal dialog(aemGetGlobal(), QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  aemGetGlobal() = dialog.Options();
  drRequestRedraw(0);
}

void aemInstallModaemCommands() {
  aemInstallModaemInterface();
  cmSetCommandHandler(kGlobalOptions, aemGlobalOptionsCommand);
  cmSetEnableRule(kGlobalOptions, [] { return true; });
}
