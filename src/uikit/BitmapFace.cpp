/*
 * Picks the bitmap for a button's state, where id 0 means absent and a pressed bitmap wins over
 * the disabled look, and works out its place one axis at a time.
 */
#include "uikit/BitmapFace.h"

#include <algorithm>

FaceBitmap bitmapButtonFace(const BitmapButtonIds& ids, bool pressed, bool disabled) {
  if (pressed && ids.pressed != 0) return {ids.pressed, false};
  if (disabled) return ids.disabled != 0 ? FaceBitmap{ids.disabled, false} : FaceBitmap{ids.normal, true};
  return {ids.normal, false};
}

FaceAxis placeBitmapOnAxis(int buttonSize, int bitmapSize, int border, FaceAlign align) {
  const int margin = 3 * border;
  // Button 40, bitmap 36, border 2: margin 6, excess 8, so End skips 8 and Centre 4.
  const int excess = std::max(0, bitmapSize - (buttonSize - 2 * margin));
  switch (align) {
    case FaceAlign::Start: return {margin, 0};
    case FaceAlign::End: return {std::max(margin, buttonSize - margin - bitmapSize), excess};
    case FaceAlign::Centre: break;
  }
  return {std::max(margin, (buttonSize - bitmapSize) / 2), excess / 2};
}
