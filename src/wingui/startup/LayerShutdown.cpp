#include "wingui/startup/LayerShutdown.h"

#include <cstdlib>

#include "base/Messages.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/events/EventQueue.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/FrameFile.h"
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
    // A frame file the layer made for recording goes with it, so no temporary file outlives the run.
    drCloseFrameFile();
  });
}

void wnTerminate(int code) {
  if (code != 0) utMessage(MSG_WARNING, "Abnormal Program Termination");
  drShutdown();
  std::exit(code);
}
