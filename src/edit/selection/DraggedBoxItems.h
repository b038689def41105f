#pragma once
// The items a rubber box takes, for tools that build something from an exact number of them.
#include <cstddef>
#include <vector>

#include "edit/selection/MouseGestures.h"
#include "platform/MessageBoxes.h"

// Drags a box from the press at (x, y) and returns the items whose screen points it holds when they
// are exactly `wanted`; otherwise (a click, too few, too many) beeps and returns none. `candidates`
// offers each item with its screen point to the callback it is given, stopping when that returns false.
template <class Item, class Candidates>
std::vector<Item*> inItemsInDraggedBox(int x, int y, std::size_t wanted, Candidates candidates) {
  ScreenRect box;
  inDragRectangle(x, y, box);
  std::vector<Item*> inside;
  if (!inIsClickRectangle(box))
    candidates([&](Item* item, IntPoint2d p) {
      if (box.Contains(p.x, p.y)) inside.push_back(item);
      return inside.size() <= wanted;
    });
  if (inside.size() != wanted) {
    ouBeep();
    inside.clear();
  }
  return inside;
}
