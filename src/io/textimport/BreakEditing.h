#pragma once
// Editing the fixed-width column breaks on step 1's ruler; breaks stay sorted and distinct.
#include <vector>

// Inserts a break at the character column in sorted place; an equal neighbour is merged.
void tiInsertBreak(std::vector<int>& breaks, int column);
// The index of the break within tolerance pixels of x (pixels from the first character, each
// charWidth wide); -1 for none.
int tiFindBreak(const std::vector<int>& breaks, int x, int charWidth, int tolerance);
// Moves break index to column, keeping the list sorted; returns its new index. A break moved onto
// another is merged (returns that one's index).
int tiMoveBreak(std::vector<int>& breaks, int index, int column);
