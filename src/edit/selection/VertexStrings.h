#pragma once
// Vertex strings: ordered chains of TIN vertices picked one after the other with "Select Vertex
// Strings". The newest string is the list's first; while it is open each click extends it.
#include <vector>

#include "edit/selection/MouseToolEvent.h"

struct vertexrec;

using VertexString = std::vector<vertexrec*>;

// Actions of the string tool besides a click (0).
enum : int {
  SE_STRING_CLICK = 0,
  SE_STRING_END = 1,
  SE_STRING_BACK_UP = -9984,
  SE_STRING_BACK_UP_KEY = -9992,
  SE_STRING_CLEAR = -9991,
};

// One step of the tool on the active TIN: a click adds the vertex nearest to (x, y) (a double click
// on the open string's last vertex ends it), back up removes the last vertex (the string with it
// when it was the only one), end closes the open string, clear frees every string.
void seUpdateVertexStringSelection(int action, const MouseToolEvent& event, int x, int y);
// False, after the warning "You may not select a vertex that has already been selected.", when the
// vertex nearest to the click is in the open string other than as its last vertex.
bool seCheckVertexNotInString(int x, int y);

// A finished string appended at the list's tail, so that a list built this way keeps its order
// (tests and commands that make strings themselves).
void seAddSelectedVertexString(VertexString string);
// Frees every string (their highlights removed unless noDraw) and closes the open one.
void seClearVertexStrings(bool noDraw);
const std::vector<VertexString>& seSelectedVertexStrings();
bool seIsVertexStringOpen();
