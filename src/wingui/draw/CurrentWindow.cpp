/*
 * Keeps the table of graphics windows and decides which one drawing goes to. A switch first leaves
 * the old window, saving its view, lighting and background into its record, then enters the new
 * one, making its context current and sending it the layer's pen and colour before its own view is
 * restored. Switches are refused while a display list is recorded, and switching is passed to the
 * UI thread. The table holds plain pointers and never deletes a record.
 */
#include "wingui/draw/CurrentWindow.h"

#include <GL/gl.h>

#include <limits>
#include <map>
#include <utility>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

using WindowKey = std::pair<int, int>;
std::map<WindowKey, drDrawingRecord*> windows;

// Numbers that differ by a multiple of 1000 name the same window: 1003 and 3 both give key 3.
WindowKey keyOf(int number, int item) { return {number % 1000, item}; }

// Must run while the old record is still current and its context still active, since it ends the
// open primitive there and saves the state into that record.
void leaveCurrent() {
  drDrawState& s = drState();
  drDrawingRecord* old = s.current;
  if (old && old->isOpenGL()) drClosePrimitive();
  // A pixel mode chosen while no window was current has no matrices to undo, and the window entered
  // must not take it up without them.
  if (drGetProjectionMode() != kProjectWorld) drSetProjectionMode(kProjectWorld);
  if (!old) return;
  if (old->view) {
    drViewSave(old->view.get());
    old->view->lighting = drGetLightingState();
    old->view->background = s.background;
  }
}

void enter(drDrawingRecord* record, int number, int item) {
  drDrawState& s = drState();
  // Set before the rest, because calls below act on the current record; drSetBackgroundColor with
  // -1, -1 is one of them.
  s.current = record;
  s.currentNumber = number;
  s.currentItem = item;
  if (record->isOpenGL() && record->surface) {
    record->surface->makeCurrent();
    // Reading the error clears it, so one left from before is not taken for a failure of later
    // calls.
    glGetError();
    glViewport(0, 0, record->width, record->height);
    glGetError();
    glPolygonOffset(2.0f, 2.0f);
  }
  drSelectPenAndBrush(s.lineStyle, s.fillPatterns ? s.fillPattern : 0, record);
  if (record->isOpenGL()) {
    // Line width and colour live in each OpenGL context, so the layer's values have to be sent
    // again on every entry. The packed colour has red in its low byte.
    glLineWidth(static_cast<GLfloat>(s.lineWidth * s.fontScale));
    glColor4ub(s.color & 0xFF, (s.color >> 8) & 0xFF, (s.color >> 16) & 0xFF, s.alpha);
  }
  if (record->view) {
    drViewRestore(*record->view);
    drApplyLighting(record->view->lighting);
    drSetBackgroundColor(record->view->background, -1, -1);
  }
}

// Both refusals come before leaveCurrent, so a failed switch leaves the previous window current
// and untouched.
int switchTo(drDrawingRecord* record, int number, int item) {
  if (drIsRecordingDisplayList()) return 1;
  if (!record) return 1;
  leaveCurrent();
  enter(record, number, item);
  return 0;
}

}  // namespace

void drRegisterGraphicsWindow(int number, int item, drDrawingRecord* record) { windows[keyOf(number, item)] = record; }

// Call this while the record still exists, because leaving it writes to its view. A record that is
// current is left even if the table does not hold it; a null record removes whatever is stored
// under the key.
void drUnregisterGraphicsWindow(int number, int item, const drDrawingRecord* record) {
  if (record && drState().current == record) drSetCurrentGraphicsWindow(-1, -1);
  auto it = windows.find(keyOf(number, item));
  if (it == windows.end() || (record && it->second != record)) return;
  if (drState().current == it->second) drSetCurrentGraphicsWindow(-1, -1);
  windows.erase(it);
}

void drUnregisterWindowDrawings(int number) {
  // Keys are ordered by number and then item, so the smallest possible item starts the window's
  // run. The erase returns the next valid position.
  for (auto it = windows.lower_bound({number % 1000, std::numeric_limits<int>::min()});
       it != windows.end() && it->first.first == number % 1000;) {
    if (drState().current == it->second) drSetCurrentGraphicsWindow(-1, -1);
    it = windows.erase(it);
  }
}

drDrawingRecord* drGetDrawingRecord(int number, int item) {
  auto it = windows.find(keyOf(number, item));
  return it == windows.end() ? nullptr : it->second;
}

int drSetCurrentGraphicsWindow(int number, int item) {
  if (drIsRecordingDisplayList() || drState().recordingPicture) return 1;
  // Entering a window makes its OpenGL context current, which only the UI thread may do.
  if (!ouIsGuiThread()) return ouCallInGuiThread([=] { return drSetCurrentGraphicsWindow(number, item); });
  if (number == -1 && item == -1) {
    drDrawState& s = drState();
    // The open primitive has to end before the surface gives up its context.
    leaveCurrent();
    if (s.current && s.current->surface) s.current->surface->doneCurrent();
    s.current = nullptr;
    s.currentNumber = s.currentItem = -1;
    return 0;
  }
  return switchTo(drGetDrawingRecord(number, item), number % 1000, item);
}

// Here the window has no number: drGetCurrentGraphicsWindow reports -1, -1 although a record is
// current, so test the record and not the number.
int drSetCurrentDrawingRecord(drDrawingRecord* record) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([record] { return drSetCurrentDrawingRecord(record); });
  return switchTo(record, -1, -1);
}

// Only takes the context back and sends no pen or view state. It does not change threads itself,
// so it must be called on the UI thread.
void drRetakeCurrentContext() {
  drDrawingRecord* record = drState().current;
  if (record && record->isOpenGL() && record->surface) record->surface->makeCurrent();
}

void drGetCurrentGraphicsWindow(int* number, int* item) {
  *number = drState().currentNumber;
  *item = drState().currentItem;
}

void drSetBackgroundColor(const drColor& color, int number, int item) {
  // The current record and the windows' view states belong to the UI thread, which may be switching.
  if (!ouIsGuiThread()) return ouRunInGuiThread([=] { drSetBackgroundColor(color, number, item); });
  drDrawState& s = drState();
  s.background = {color.red, color.green, color.blue, 0};
  // With an OpenGL window current the colour waits in the layer state, and leaveCurrent copies it
  // into that window's view.
  if (drCurrentGLRecord()) return;
  drDrawingRecord* target = (number == -1 && item == -1) ? s.current : drGetDrawingRecord(number, item);
  if (target && target->view) target->view->background = color;
}

void drSetBackgroundColorIndex(int index, int number, int item) {
  drColor color;
  drSetColorFromRGB(&color, drGetStandardColorPacked(index));
  drSetBackgroundColor(color, number, item);
}

void drSetBackgroundColorRGB(uint32_t packed, int number, int item) {
  drColor color;
  drSetColorFromRGB(&color, packed);
  drSetBackgroundColor(color, number, item);
}

// An unknown window leaves both outputs untouched, so the caller should set them beforehand.
void drGetGraphicsWindowSize(double* width, double* height, int number, int item) {
  if (const drDrawingRecord* record = drGetDrawingRecord(number, item)) {
    *width = record->width;
    *height = record->height;
  }
}

void drGetGraphicsWindowSizeInts(int* width, int* height, int number, int item) {
  if (const drDrawingRecord* record = drGetDrawingRecord(number, item)) {
    *width = record->width;
    *height = record->height;
  }
}

// Forgets the current record without leaving it: nothing is saved and no context is released, so
// no record is touched.
void drResetCurrentWindow() {
  windows.clear();
  drState().current = nullptr;
  drState().currentNumber = drState().currentItem = -1;
}
