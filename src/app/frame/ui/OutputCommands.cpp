/*
 * Prints, captures and saves one window's scene, all through a single draw routine made at
 * registration. That routine holds the bare window pointer, so the window has to live as long as
 * the handlers and writers that captured it. Each route asks for a full rebuild of the display
 * lists before it draws.
 */
#include "app/frame/ui/OutputCommands.h"

#include "app/ui/graphics/GraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/drawing/DispAtt.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgCopyToClipScale.h"
#include "io/project/ProjectSaver.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/ui/GraphicsOutput.h"
#include "wingui/output/ui/PrintWindow.h"

namespace {

constexpr int kPageSetup = 37724, kPrint = 37448, kPrintButton = 32851, kScreenCapture = 37352;

void printGraphics(const drDrawRoutine& draw, bool pageSetup) {
  dpSetRebuildAll(1);
  drPrintWindow(0, -1, draw, pageSetup);
}

// Save As of the graphics window as an image of the kind (format 0 bitmap, 1 JPEG, 2 PNG, 3 TIFF),
// at the image scale of the save options.
void installImageSaving(const drDrawRoutine& draw) {
  // Each kind gets its own writer, which keeps copies of the draw routine and the format number
  // because it runs long after this loop.
  for (const auto& [kind, format] : {std::pair{FK_BITMAP, 0}, {FK_JPEG, 1}, {FK_PNG, 2}, {FK_TIFF, 3}})
    daSetSaveAsWriter(kind, [draw, format](const std::string& path) {
      // The drawing has to happen in the GUI thread. Capturing by reference works because the call
      // hands back a result, so path and the other captures are still alive while it runs.
      return ouCallInGuiThread([&] {
               // The preferences are read at each save, so a changed scale or compression applies
               // to the next image.
               const ImagesCadPreferences& images = prefsrec().images;
               dpSetRebuildAll(1);
               drSetCurrentGraphicsWindow(0, -1);
               // The option stores compression while the call takes its complement: a compression
               // of 25 is passed as 75.
               return drSaveGraphicsImage(draw, path, images.copyBitmapScale, true, format,
                                          100 - images.jpegCompression, -1)
                          ? 1
                          : 0;
             }) == 1;
    });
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
    // A scale of zero or less ends the command before the display lists or the current window are
    // touched.
    if (scale <= 0.0) return;
    dpSetRebuildAll(1);
    drSetCurrentGraphicsWindow(0, -1);
    drCopyGraphicsToClipboard(draw, scale, true);
  });
  cmSetEnableRule(kScreenCapture, [] { return true; });
  installImageSaving(draw);
}

void removeOutputCommands() {
  for (int id : {kPageSetup, kPrint, kPrintButton, kScreenCapture}) cmRemoveCommandHandler(id);
  // An empty writer replaces the one installed for each image kind.
  for (int kind : {FK_BITMAP, FK_JPEG, FK_PNG, FK_TIFF}) daSetSaveAsWriter(kind, {});
}
