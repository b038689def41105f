#pragma once
// The steps of the frame's start-up operation that follow the start-up switches.

// Switches to the start module of "-dm", or to the first module without one.
void SetStartModule();
// Opens the start-up files in order, stopping at the first that fails, then forgets them and asks
// for a redraw of the main graphics window. True when every file opened.
bool OpenStartupFiles();
