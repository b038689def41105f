#include "wingui/startup/LayerShutdown.h"

#include <cstdlib>

#include "platform/MessageBoxes.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/events/EventQueue.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/FrameFile.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/windows/WindowRecords.h"

void wnDestroyAllWindows() {
  wnSetClosing(true);
  drClearPatternBitmaps();
  wnResetTables();
}

void drShutdown() {
  ouRunInGuiThread([] {
    wnDestroyAllWindows();
    drFreeFonts();
    // A closed layer answers no prompt of the commands it added to the menus.
    wnCloseMenuPrompts();
    // A frame file the layer made for recording goes with it, so no temporary file outlives the run.
    drCloseFrameFile();
  });
}

void wnTerminate(int code) {
  // The layer's own box: captioned by the main window (or "Application Error"), whatever state the
  // message routines are in when the process ends.
  if (code != 0) ouErrorBox("Abnormal Program Termination");
  drShutdown();
  std::exit(code);
}
