#pragma once
// The timing and automatic scrolling of a drag inside a kit tree, apart from any window so that
// the rules are tested on their own.

// A drop this soon after the button press was a click, not a drag: nothing moves.
constexpr long kTreeDropMinMs = 200;
// The drag timer's period and the band along the edges that scrolls the tree.
constexpr int kTreeDragTickMs = 75;
constexpr int kTreeDragScrollBand = 10;

inline bool treeDropTooQuick(long pressMs, long releaseMs) { return releaseMs - pressMs < kTreeDropMinMs; }

// Scroll one line every this many ticks for a mouse this far past the band: the farther, the faster.
int treeDragScrollEvery(int distance);

struct TreeDragScrollInput {
  int x = 0, y = 0;                               // the mouse, in the tree's coordinates
  int left = 0, top = 0, right = 0, bottom = 0;   // the tree's client rectangle
  bool canScrollUp = false, canScrollDown = false;
  bool canScrollLeft = false, canScrollRight = false;
  long tick = 0;                                  // the drag timer's tick count, after this tick
};

struct TreeDragScroll {
  int lines = 0;    // -1 one line up, +1 one line down
  int columns = 0;  // -1 one column left, +1 one column right
  bool operator==(const TreeDragScroll&) const = default;
};

TreeDragScroll treeDragScrollStep(const TreeDragScrollInput& in);
