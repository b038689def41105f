#pragma once
// Playing a film loop in the player window. The window is made by the GUI, which installs it
// here; this code opens the loop, keeps one player at a time and reports the loop's length.
#include <memory>
#include <string>

#include "wingui/output/AviReader.h"
#include "wingui/windows/WindowRecords.h"

class FilmPlayerWindow {
 public:
  virtual ~FilmPlayerWindow() = default;
  virtual bool isOpen() const = 0;
  // Shows the opened loop in a new player window with its top-left corner on the anchor's (a
  // screen rectangle), or on the client area's without one; false when no window can be made.
  virtual bool open(std::unique_ptr<AviReader> film, const WindowRect* anchor) = 0;
  virtual void close() = 0;
  // Shows frame `frame` (0 up to the loop's frame count) and holds there; false without an open
  // window or such a frame.
  virtual bool seek(int frame) = 0;
};

// Installs the player window (not owned); null: no player can be made.
void drSetFilmPlayerWindow(FilmPlayerWindow* player);

// Plays the loop on the UI thread. Returns its number of frames (also kept as the film-loop frame
// counter); 0 when a player is open already, no player can be made or the file cannot be opened
// ("Error opening AVI window" is shown then); -1 when graphics window 0 is missing. The player
// opens over graphics window 0, or at the client area's top-left when played from a chart.
int drPlayFilmLoop(const std::string& name, bool fromChart, int chartId);
int drPlayFilmLoopFile(const std::string& name, bool fromChart);
// Closes the open player window, if any, so that its file is free for a new loop.
void drCloseFilmPlayer();
// Moves the open player to the frame, on the UI thread: 1, or -1 when no player is open or the
// loop has no such frame.
int wnSeekAviWindow(int frame);
