#pragma once
// The value rules of the style dialogs, shared with the display attributes they edit: ranges of
// widths, radii and sizes, the dotted line's width, the fill choices and the pattern grid.
#include "uikit/DialogPlacement.h"

enum LineStyleCode { LINE_SOLID = 0, LINE_DOTTED = 1 };
constexpr int kMinLineWidth = 1, kMaxLineWidth = 50;
constexpr int kMinPointRadius = 1, kMaxPointRadius = 20;
constexpr int kMinSymbolSize = 1, kMaxSymbolSize = 10;
// Patterns 0 (solid) to 19.
constexpr int kPatternChoices = 20;
// The pattern a shape has before one was chosen.
constexpr int kNoPatternChosen = 999;

// A dotted line always has width 1; a solid one the edit's width within 1..50.
int lineWidthForStyle(int style, int editWidth);
// Arrow placement 0 none, 1 at the start, 2 at the end, 3 at both ends.
bool arrowAtStart(int placement);
bool arrowAtEnd(int placement);
// A filled shape that never had a pattern chosen is filled solid.
int shapeFillPattern(bool filled, int pattern);
// A text is at least 1 high.
int textSizeAtLeastOne(int size);

// Text fill modes: 1 no fill, 2 the background colour, 3 a specified colour.
enum TextFillMode { TEXT_NO_FILL = 1, TEXT_FILL_BACKGROUND = 2, TEXT_FILL_SPECIFIED = 3 };
int textFillMode(bool fill, bool specified);
// Which of the extended font dialog's extra controls are enabled.
struct FontExtraEnables {
  bool precision;   // label and edit: only without automatic precision
  bool fillList;    // only with fill checked
  bool fillColour;  // button and label: only for "Specified"
};
FontExtraEnables fontExtraEnables(bool automaticPrecision, bool fill, bool specified);

// The pattern canvas: 4 rows of 5 boxes over a width x height area.
constexpr int kPatternRows = 4, kPatternColumns = 5;
KitRect patternBox(int pattern, int width, int height);
// The pattern under the pixel, -1 between or outside the boxes.
int patternAt(int x, int y, int width, int height);
