#pragma once
// Small operations on a legacy window named by its number. Each returns 0 when done and 1 when the
// window's record or its window is missing, unless said otherwise.
#include <string>

#include "wingui/windows/WindowRecords.h"

// The dialog's paint callback, called after each paint of a custom dialog or property page; it is
// set once: 1 when one is already set.
int wnSetPaintCallback(int number, wnPaintCallback callback);
// The item id of the dialog's focus item (0 none); 1 when there is no record.
int wnGetFocusItem(int number);
// Sets the title of an existing window; never makes one.
int wnSetWindowTitle(int number, const std::string& text);
// Stores the size in the drawing record of the window (item -1) or of its canvas control.
int wnSetDrawingSize(int width, int height, int number, int item);
// Lets the dialog window (item -1 only) take dropped files; 1 for an item.
int wnAcceptDroppedFiles(int number, int item);
// Destroys the window and its record, whatever its kind.
int wnDestroyWindow(int number);
// Destroys a dialog the application thread waited on: the modal wait window is cleared (and with it
// the status-bar hint, when it was set) and the main frame gets the focus first.
int wnCloseDialog(int number);
// Drops the window's pending repaint: the window is validated and its queued paint events (-9999 of
// a dialog, -9993 of a graphics window) and size events (-9983) leave the queue.
int wnDiscardPendingPaint(int number);
