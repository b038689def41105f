#include "edit/selection/VertexStrings.h"

#include <algorithm>
#include <new>

#include "base/Messages.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/StringSteps.h"
#include "edit/selection/TinPicking.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinHighlights.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::vector<VertexString> strings;
bool open = false;

const StringMarks<vertexrec> kMarks{
    [](const vertexrec& v) { dpHighlightStringVertex(v, true); },
    [](const vertexrec& from, const vertexrec& to) { dpHighlightStringSegment(from, to, true); }};

vertexrec* nearestVertex(int x, int y) {
  tinrec* tin = tnGetActiveTin();
  return tin ? seFindClosestVertexIn(tin->vertices, x, y) : nullptr;
}

void click(const MouseToolEvent& event, int x, int y) {
  vertexrec* vertex = nearestVertex(x, y);
  if (!vertex) return;
  if (open && strings.front().back() == vertex) {
    if (event.doubleClick) open = false;
    drFlush();
    return;
  }
  // A new string goes to the head: the list runs from the newest string to the oldest.
  const bool started = !open;
  try {
    if (started) strings.insert(strings.begin(), VertexString{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("seUpdateVertexStringSelection");
    return;
  }
  if (!seiExtendString(strings.front(), vertex, kMarks)) {
    if (started) strings.erase(strings.begin());
    utOutOfMemory("seUpdateVertexStringSelection");
    return;
  }
  open = true;
  seSetSelectionChanged(1);
  drFlush();
}

void backUp() {
  if (!open) return;
  if (seiShortenString(strings.front(), kMarks)) {
    strings.erase(strings.begin());
    open = false;
  }
  seSetSelectionChanged(1);
  drFlush();
}

}  // namespace

void seUpdateVertexStringSelection(int action, const MouseToolEvent& event, int x, int y) {
  if (!tnGetActiveTin()) return;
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
      seClearVertexStrings(false);
      drFlush();
      drRequestRedraw(0);
      break;
    default:
      break;
  }
}

bool seCheckVertexNotInString(int x, int y) {
  if (!open) return true;
  const vertexrec* vertex = nearestVertex(x, y);
  if (!vertex) return true;
  const VertexString& string = strings.front();
  const bool inner = std::any_of(string.begin(), string.end() - 1,
                                 [vertex](const vertexrec* v) { return v->x == vertex->x && v->y == vertex->y; });
  if (!inner) return true;
  utMessage(MSG_WARNING, "You may not select a vertex that has already been selected.");
  return false;
}

void seAddSelectedVertexString(VertexString string) {
  if (!string.empty()) strings.push_back(std::move(string));
}

void seClearVertexStrings(bool noDraw) {
  if (strings.empty()) return;
  if (!noDraw)
    dpDrawHighlightOnWindow([] {
      for (const VertexString& string : strings) dpHighlightVertexString(string, true);
    });
  strings.clear();
  open = false;
  seSetSelectionChanged(1);
}

const std::vector<VertexString>& seSelectedVertexStrings() { return strings; }
bool seIsVertexStringOpen() { return open; }
