#pragma once
// The behaviour every select tool shares: a click picks the object under the cursor (Shift or
// Control extend the selection), a drag draws a selection box or, when it starts on a movable object,
// moves it, and the right button opens the kind's pop-up menu. A kind says how it is picked, marked
// and moved; the tool does the rest.
#include <functional>

struct MouseToolEvent;

struct SelectKind {
  bool available = false;                         // the module has objects of the kind
  std::function<void*(int x, int y)> pick;        // the object under the point, or null
  std::function<bool(void* object)> isSelected;
  std::function<void(void* object, bool mayUnselect)> toggle;
  std::function<void()> clear;
  std::function<bool(int x, int y)> dragSelect;   // tracks a box; true when it was a click
  std::function<int()> count;
  int menu = 536, menuSeveral = 536;              // pop-ups for one and for two or more selected
  bool objectMenu = true;                         // false: a right click on an object opens no pop-up
  // Movable kinds: moves the selection after the drag was made on the object; null for the others.
  std::function<void(void* object, const MouseToolEvent& event)> drag;
};

void edRunSelectTool(const SelectKind& kind, const MouseToolEvent& event, int x, int y);
// Waits on the press of the left or the right button (either draws the box or moves the object);
// true when it became a drag. False at once for the other buttons.
bool edSelectToolDragged(const MouseToolEvent& event, int x, int y);
// The click half of the tool, for a tool that has already told the click from a drag.
void edSelectToolClick(const SelectKind& kind, const MouseToolEvent& event, int x, int y);
// The drag half: moves the object the drag started on or tracks the box; true when the box turned
// out to be a click.
bool edSelectToolDrag(const SelectKind& kind, const MouseToolEvent& event, int x, int y);

// The vertices of the current vertex list (the active TIN's or scatter set's), without menus or
// dragging, which each module adds.
SelectKind edVertexSelectKind();
