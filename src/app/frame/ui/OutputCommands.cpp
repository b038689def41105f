#include "app/frame/ui/OutputCommands.h"

#include "app/commands/CommandRouter.h"
#include "app/commands/UpdateRules.h"
#include "app/prefs/ui/CDlgCopyToClipScale.h"
#include "app/ui/graphics/GraphicsWindow.h"
#include "display/DispAtt.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/output/ui/GraphicsOutput.h"
#include "wingui/output/ui/PrintWindow.h"

namespace {

constexpr int kPageSetup = 37724, kPrint = 37448, kPrintButton = 32851, kScreenCapture = 37352;

void printGraphics(const drDrawRoutine& draw, bool pageSetup) {
  dpSetRebuildAll(1);
  drPrintWindow(0, -1, draw, pageSetup);
}

}  // namespace

void registerOutputCommands(CGraphicsWindow* window, QWidget* parent) {
  const drDrawRoutine draw = [window] { window->drawScene(); };
  cmSetCommandHandler(kPageSetup, [draw] { printGraphics(draw, true); });
  for (int id : {kPrint, kPrintButton}) {
    cmSetCommandHandler(id, [draw] { printGraphics(draw, false); });
    cmSetEnableRule(id, [] { return true; });
  }
  cmSetCommandHandler(kScreenCapture, [draw, parent] {
    const double scale = ConfirmCopyScale(parent);
    if (scale <= 0.0) return;
    dpSetRebuildAll(1);
    drSetCurrentGraphicsWindow(0, -1);
    drCopyGraphicsToClipboard(draw, scale, true);
  });
  cmSetEnableRule(kScreenCapture, [] { return true; });
}

void removeOutputCommands() {
  for (int id : {kPageSetup, kPrint, kPrintButton, kScreenCapture}) cmRemoveCommandHandler(id);
}
