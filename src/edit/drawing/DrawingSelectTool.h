#pragma once
// "Select Drawing Objects": a click toggles the line, text, rectangle or oval under it, a drag moves
// the selected objects from one of them or reshapes a shape by a handle, and a drag from nothing
// selects the objects in the box. Without Shift or Control the drawing selection is cleared first.
struct MouseToolEvent;

void mwSelectDrawingObjectsTool(MouseToolEvent event, int x, int y);
