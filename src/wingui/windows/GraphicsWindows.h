#pragma once
// Graphics windows that a number names before the program made one: the record's window comes from
// the installed factory, titled by the window's "GRAPHWIN" resource when it supplies one.
#include <string>

struct windowrec;

// The text at byte 26 of the resource with that record id (at most 254 characters); empty
// without one.
std::string wnGraphicsWindowTitle(int recordId);
// UI thread: makes the window of a new graphics-window record; 1, or 0 for a null record and when
// no window could be made.
int wnCreateGraphicsWindow(windowrec* record);
