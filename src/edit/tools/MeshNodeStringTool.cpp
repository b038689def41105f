/*
 * Edits the store of 2D node strings, where only the front entry can still grow, in answer to the
 * string tools' actions. One file-wide flag says whether that entry is open. Clicks, backing up
 * and the query reach it through openString, which drops the flag once the store is empty.
 */
#include "edit/tools/MeshNodeStringTool.h"

#include "edit/selection/MeshPicking.h"
#include "edit/selection/VertexStrings.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool open = false;

// The open string is the newest, at the front of the store. Strings cleared elsewhere close it.
MeshNodeString* openString() {
  std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
  if (strings.empty()) open = false;
  return open ? &strings.front() : nullptr;
}

void click(const MouseToolEvent& event, int x, int y) {
  meshrec& mesh = me2DMesh();
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
  if (!found || !node) return;
  MeshNodeString* string = openString();
  // A plain click on the last node adds nothing, so A, B, B stays A, B.
  if (string && string->back() == node) {
    if (event.doubleClick) open = false;
    return;
  }
  if (string) {
    string->push_back(node);
  } else {
    std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
    strings.insert(strings.begin(), MeshNodeString{node});
    open = true;
  }
  drRequestRedraw(0);
}

void backUp() {
  MeshNodeString* string = openString();
  if (!string) return;
  string->pop_back();
  if (string->empty()) {
    // An open string keeps at least one node, which back() and pop_back() rely on, so an emptied
    // one leaves the store.
    meGet2DNodeStrings().erase(meGet2DNodeStrings().begin());
    open = false;
  }
  drRequestRedraw(0);
}

}  // namespace

void edMeshNodeStringStep(int action, const MouseToolEvent& event, int x, int y) {
  switch (action) {
    case SE_STRING_CLICK:
      click(event, x, y);
      break;
    case SE_STRING_END:
      open = false;
      break;
    case SE_STRING_BACK_UP:
    case SE_STRING_BACK_UP_KEY:
      backUp();
      break;
    case SE_STRING_CLEAR:
      meClear2DNodeStrings();
      open = false;
      drRequestRedraw(0);
      break;
    default:
      break;
  }
}

bool edIsMeshNodeStringOpen() { return openString() != nullptr; }
