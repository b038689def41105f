#pragma once
// "Select Node Strings" of the 2D mesh: each click adds the node nearest to it to the open node
// string (the first click of a string starts a new newest string); a double click on the string's
// last node or Enter ends it, Backspace and Delete take its last node off (the string with its only
// node), Escape clears every 2D node string.
#include "edit/selection/MouseToolEvent.h"

// One step of the tool; the actions are the string tools' (a click, end, back up, clear).
void edMeshNodeStringStep(int action, const MouseToolEvent& event, int x, int y);
// True while the newest 2D node string is still being extended.
bool edIsMeshNodeStringOpen();
