/*
 * Records, replays and deletes the named OpenGL lists of the current record. Beginning a recording
 * opens a list at the end of the record's chain, drawing calls are then compiled into it, and
 * ending it sends the pen state again for direct drawing. One recording variable serves all
 * windows, so beginning a second list first ends the one still open. The open primitive is closed
 * before any list is opened, closed or called.
 */
#include "wingui/draw/DisplayLists.h"

#include <GL/gl.h>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/draw/Primitive.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The list being recorded: its window and name (the chain may move records around).
struct Recording {
  drDrawingRecord* record = nullptr;
  std::string name;
};
Recording recording;

// Looks the entry up by name on each call, because a pointer kept from beginList could go stale
// when the chain grows or is reordered.
drDisplayList* recordedList() {
  return recording.record ? recording.record->lists.find(recording.name) : nullptr;
}

int endList() {
  if (!recording.record) return 0;
  // Has to come before glEndList, which OpenGL rejects between glBegin and glEnd.
  drClosePrimitive();
  drDrawState& s = drState();
  // The list is still open here, so the usual offset is compiled as its last step. A replay of
  // "selections" thus hands the usual offset back to whatever is drawn after it.
  if (s.listDefersOffset) {
    drApplyPolygonOffset(s.polygonOffset);
    s.listDefersOffset = false;
  }
  glEndList();
  recording = {};
  // What the list set was only compiled: the window takes the style now in force.
  drApplyPenState();
  return 0;
}

int setDepthWriteOff(unsigned char on) {
  if (!drCurrentGLRecord()) return 0;
  drClosePrimitive();
  GLboolean mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  // glGet calls run at once even while a list is being compiled, so this is the context's live
  // mask and not something the list recorded.
  const int wasOff = mask ? 0 : 1;
  // While recording, the mask itself stays untouched and only the entry is marked; drawLists
  // switches the mask around the replay. Passing 0 here leaves an earlier mark in place.
  if (drDisplayList* list = recordedList()) {
    if (on) list->noDepthWrite = true;
    return wasOff;
  }
  glDepthMask(on ? GL_FALSE : GL_TRUE);
  return wasOff;
}

int beginList(const std::string& name, unsigned char shown) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  if (recording.record)
    endList();
  else
    drClosePrimitive();
  // A known name keeps its OpenGL number, and glNewList on that number replaces the old contents.
  // Only a new name needs glGenLists.
  drDisplayList* list = record->lists.moveToEnd(name);
  if (!list) {
    const GLuint number = glGenLists(1);
    // Returns before anything is appended, which keeps the rule that no entry in the chain has
    // number 0. A recording that was open before has already been ended by now.
    if (number == 0) return 0;
    list = &record->lists.append({name, number, false, false});
  }
  list->shown = shown != 0;
  glNewList(list->number, GL_COMPILE);
  recording = {record, name};
  // A list replays after others that may leave another style behind.
  drApplyPenState();
  // This list is compiled with offset 1 in place of the usual one, and it is shown whatever the
  // caller passed.
  if (name == kSelectionsListName) {
    drState().listDefersOffset = true;
    drApplyPolygonOffset(1.0f);
    list->shown = true;
  }
  return 1;
}

void drawLists() {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return;
  drClosePrimitive();
  if (drGetLightingState().lighting) drApplyLighting(drGetLightingState());
  for (const drDisplayList* list : record->lists.replayOrder()) {
    if (list->noDepthWrite) {
      // The previous state is handed back after the call: with writes on, wasOff is 0 and the
      // second call turns them on again; with writes already off, it is 1 and they stay off.
      const int wasOff = setDepthWriteOff(1);
      glCallList(list->number);
      setDepthWriteOff(static_cast<unsigned char>(wasOff));
    } else {
      glCallList(list->number);
    }
  }
  drApplyPenState();
  glFlush();
}

void callList(const std::string& name) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return;
  drClosePrimitive();
  for (const drDisplayList& list : record->lists.lists())
    if (list.shown && list.name == name) glCallList(list.number);
}

int deleteList(const std::string& name) {
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  // Deleting the list under recording would leave glNewList without its list: refused.
  if (recording.record == record && recording.name == name) return 0;
  drClosePrimitive();
  // Number 0 can only mean that the name was not found, so nothing is freed in that case.
  const unsigned number = record->lists.remove(name);
  if (number == 0) return 0;
  glDeleteLists(number, 1);
  return 1;
}

}  // namespace

// Only the UI thread holds the OpenGL context and touches the chains: calls from the application
// thread are carried over to it.
int drBeginDisplayList(const std::string& name, unsigned char shown) {
  return ouCallInGuiThread([&] { return beginList(name, shown); });
}

int drBeginDisplayList(const std::string& name) { return drBeginDisplayList(name, 0); }

int drEndDisplayList() { return ouCallInGuiThread(endList); }

bool drIsRecordingDisplayList() { return recording.record != nullptr; }

void drDrawDisplayLists() { ouRunInGuiThread(drawLists); }

void drCallDisplayList(const std::string& name) {
  ouRunInGuiThread([&] { callList(name); });
}

int drShowDisplayList(const std::string& name, unsigned char moveToEnd) {
  drDrawingRecord* record = drState().current;
  if (!record) return 1;
  drDisplayList* list = moveToEnd ? record->lists.moveToEnd(name) : record->lists.find(name);
  if (!list) return 1;
  list->shown = true;
  return 0;
}

int drHideDisplayList(const std::string& name) {
  drDrawingRecord* record = drState().current;
  if (!record) return 1;
  drDisplayList* list = record->lists.find(name);
  if (!list || !list->shown) return 1;
  list->shown = false;
  return 0;
}

int drDeleteDisplayList(const std::string& name) {
  return ouCallInGuiThread([&] { return deleteList(name); });
}

int drSetDepthWriteOff(unsigned char on) {
  return ouCallInGuiThread([on] { return setDepthWriteOff(on); });
}

// Only forgets which list was open and makes no OpenGL call, so it does not replace
// drEndDisplayList.
void drResetDisplayListState() { recording = {}; }
