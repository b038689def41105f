/*
 * Calls one stored reader on the GUI thread and uses its two values only together, so a failed
 * read replaces both.
 */
#include "wingui/draw/ScreenSize.h"

#include "wingui/os/GuiThreadCall.h"

namespace {
ScreenSizeReader screenSizeReader;
}

void ouSetScreenSizeReader(ScreenSizeReader reader) { screenSizeReader = std::move(reader); }

void ouGetScreenSize(int* width, int* height) {
  int w = 0, h = 0;
  const bool read = screenSizeReader && ouCallInGuiThread([&] { return screenSizeReader(&w, &h) ? 1 : 0; }) == 1;
  *width = read ? w : 800;
  *height = read ? h : 600;
}
