#pragma once
// The current drawing window. Graphics windows and canvases register their drawing records by
// window number (and control item, -1 for a whole window); making one current saves the view,
// lighting and background of the window being left into its view block and restores those of
// the window being entered.
#include <cstdint>

#include "wingui/draw/Colors.h"

struct drDrawingRecord;

void drRegisterGraphicsWindow(int number, int item, drDrawingRecord* record);
// Given a record, only that record's registration goes (a window of the number made since keeps its
// own); a current record unregistered leaves no window current.
void drUnregisterGraphicsWindow(int number, int item, const drDrawingRecord* record = nullptr);
// Every record of the window number, its canvases' too: a destroyed window stops drawing at once, while
// Qt deletes its widgets later.
void drUnregisterWindowDrawings(int number);
// The registered record of a window or canvas, nullptr when there is none.
drDrawingRecord* drGetDrawingRecord(int number, int item);

// (-1, -1) leaves no window current and returns 0. Returns 1, leaving the current window, while
// a display list or a picture for the clipboard is being recorded or when the window was never
// registered; else 0.
int drSetCurrentGraphicsWindow(int number, int item);
// Makes a record current that is not registered (an off-screen rendering); same rules.
int drSetCurrentDrawingRecord(drDrawingRecord* record);
void drGetCurrentGraphicsWindow(int* number, int* item);
// Gives the current window its drawing context back before drawing straight on its picture: Qt's
// painting of any widget may have made another context current since the window was entered.
void drRetakeCurrentContext();

// On an OpenGL window the colour only becomes the clear colour; number and item -1 name the current
// window, whose view block keeps the colour.
void drSetBackgroundColor(const drColor& color, int number, int item);
void drSetBackgroundColorIndex(int index, int number, int item);
void drSetBackgroundColorRGB(uint32_t packed, int number, int item);
// Outputs are left untouched when the window has no record.
void drGetGraphicsWindowSize(double* width, double* height, int number, int item);
void drGetGraphicsWindowSizeInts(int* width, int* height, int number, int item);
void drResetCurrentWindow();
