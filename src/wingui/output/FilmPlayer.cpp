/*
 * Plays AVI film loops in a window object that the GUI installs and keeps ownership of. Requests
 * are passed to the GUI thread, where play checks the window, opens the file and hands the reader
 * over. A successful start also overwrites the frame counter that the film loop code keeps.
 */
#include "wingui/output/FilmPlayer.h"

#include <optional>

#include "platform/MessageBoxes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/FilmLoop.h"

namespace {

FilmPlayerWindow* g_player = nullptr;

void reportOpenFailure() {
  MessageBoxRequest request;
  request.text = "Error opening AVI window";
  request.caption = "Error";
  request.icon = MessageIcon::Error;
  ouMessageBox(request);
}

int play(const std::string& name, bool fromChart) {
  if (g_player && g_player->isOpen()) return 0;
  // Tested before the player and the name, so a missing graphics window gives -1 even when no
  // player is installed.
  if (!fromChart && !drGetDrawingRecord(0, -1)) return -1;
  if (!g_player || name.empty()) return 0;
  auto film = std::make_unique<AviReader>();
  if (!film->open(name)) {
    reportOpenFailure();
    return 0;
  }
  // Read now because the film is moved into the player below and can't be asked afterwards.
  const int frames = film->frameCount();
  std::optional<WindowRect> anchor;
  const windowrec* graphics = fromChart ? nullptr : wnGetWindowRecord(0, false, false);
  if (graphics && graphics->window) anchor = graphics->window->frameRect();
  if (!g_player->open(std::move(film), anchor ? &*anchor : nullptr)) return 0;
  drSetFilmLoopFrameCounter(frames);
  return frames;
}

}  // namespace

void drSetFilmPlayerWindow(FilmPlayerWindow* player) { g_player = player; }

int drPlayFilmLoop(const std::string& name, bool fromChart, int chartId) {
  (void)chartId;  // a chart's player is placed like any other: at the top-left of the client area
  return ouCallInGuiThread([&] { return play(name, fromChart); });
}

int drPlayFilmLoopFile(const std::string& name, bool fromChart) { return drPlayFilmLoop(name, fromChart, 0); }

void drCloseFilmPlayer() {
  ouRunInGuiThread([] {
    if (g_player && g_player->isOpen()) g_player->close();
  });
}

int wnSeekAviWindow(int frame) {
  return ouCallInGuiThread([frame] { return g_player && g_player->isOpen() && g_player->seek(frame) ? 1 : -1; });
}
