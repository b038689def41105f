#pragma once
// The player window of film loops: a child window of the frame's client area that shows the
// loop's frames over and over at the loop's frame rate until it is closed, with Pause, Step and a
// slider over the frames.
class QMdiArea;
class QMdiSubWindow;

// Installs the player window that opens in the given client area (not owned); null removes it.
void drInstallFilmPlayer(QMdiArea* area);
// The open player's window, null when none is open (for tests).
QMdiSubWindow* drFilmPlayerSubWindow();
