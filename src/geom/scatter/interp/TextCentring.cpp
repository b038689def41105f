/*
 * Measures a text in its font and turns the extent into a baseline start or a covering rectangle.
 * The functions that take a text only add the measuring; those that take numbers do the arithmetic
 * and share halfHeight, which keeps anchor and rectangle aligned.
 */
#include "geom/scatter/interp/TextCentring.h"

#include "wingui/draw/TextExtent.h"

namespace {

// Half the text's height, rounded half away from zero.
int halfHeight(int ascent, int descent) {
  const int sum = ascent + descent;
  return sum >= 0 ? (sum + 1) / 2 : -((-sum + 1) / 2);
}

struct Extent {
  int width = 0, ascent = 0, descent = 0;
};

Extent measure(const std::string& text, FontHandle font) {
  Extent e;
  drGetTextSize(text, font, &e.width, &e.ascent, &e.descent);
  return e;
}

}  // namespace

IntPoint2d inCenteredTextAnchor(int x, int y, int width, int ascent, int descent) {
  // The baseline lies one ascent below the rectangle's top. With y = 100, ascent 9 and descent 4,
  // halfHeight gives 7, so top is 93, baseline 102 and bottom 106.
  return {x - width / 2, y - halfHeight(ascent, descent) + ascent};
}

TextRect inCenteredTextRect(int x, int y, int width, int ascent, int descent) {
  TextRect rect;
  rect.left = x - width / 2;
  rect.top = y - halfHeight(ascent, descent);
  rect.right = rect.left + width;
  rect.bottom = rect.top + ascent + descent;
  return rect;
}

void inTextAnchorCentered(IntPoint2d& out, int x, int y, const std::string& text, FontHandle font) {
  const Extent e = measure(text, font);
  out = inCenteredTextAnchor(x, y, e.width, e.ascent, e.descent);
}

void inTextRectCentered(TextRect& rect, int x, int y, const std::string& text, FontHandle font) {
  const Extent e = measure(text, font);
  rect = inCenteredTextRect(x, y, e.width, e.ascent, e.descent);
}
