/*
 * Computes the values the style dialogs work with, from line widths and fill modes to the layout
 * and hit test of the pattern grid. Each function depends on its arguments alone.
 */
#include "uikit/StyleValues.h"

#include <algorithm>

namespace {

constexpr int kPatternGap = 4;  // pixels between and around the boxes

}  // namespace

int lineWidthForStyle(int style, int editWidth) {
  return style == LINE_DOTTED ? 1 : std::clamp(editWidth, kMinLineWidth, kMaxLineWidth);
}

bool arrowAtStart(int placement) { return placement == 1 || placement == 3; }
bool arrowAtEnd(int placement) { return placement == 2 || placement == 3; }

// An unfilled shape keeps the unchosen marker, so filling it later still gives pattern 0.
int shapeFillPattern(bool filled, int pattern) { return filled && pattern == kNoPatternChosen ? 0 : pattern; }

int textSizeAtLeastOne(int size) { return std::max(size, 1); }

int textFillMode(bool fill, bool specified) {
  if (!fill) return TEXT_NO_FILL;
  return specified ? TEXT_FILL_SPECIFIED : TEXT_FILL_BACKGROUND;
}

FontExtraEnables fontExtraEnables(bool automaticPrecision, bool fill, bool specified) {
  return {!automaticPrecision, fill, fill && specified};
}

// On a 500 x 400 canvas the cells are 100 x 100; pattern 7 falls in column 2, row 1 and gets the
// box 204, 104, 296, 196.
KitRect patternBox(int pattern, int width, int height) {
  const int cellW = width / kPatternColumns, cellH = height / kPatternRows;
  const int left = (pattern % kPatternColumns) * cellW, top = (pattern / kPatternColumns) * cellH;
  return {left + kPatternGap, top + kPatternGap, left + cellW - kPatternGap, top + cellH - kPatternGap};
}

// Testing the boxes from patternBox keeps the hit test in step with the layout.
int patternAt(int x, int y, int width, int height) {
  for (int pattern = 0; pattern < kPatternChoices; ++pattern) {
    const KitRect box = patternBox(pattern, width, height);
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return pattern;
  }
  return -1;
}
