#pragma once
// The colour popup's palette and the rules that need no window: the 40 named colours, which box is
// selected first, how the arrow keys move, and where the popup goes on the screen.
// Colour values carry red in the low byte; kDefaultColour stands for "the button's default colour".
#include <cstdint>

#include "uikit/DialogPlacement.h"

constexpr uint32_t kDefaultColour = 0xFF000000;
constexpr int kPopupColourCount = 40;
constexpr int kPopupColumns = 8;
constexpr int kPopupRows = (kPopupColourCount + kPopupColumns - 1) / kPopupColumns;

// Popup indexes besides 0..39.
enum PopupBox { POPUP_DEFAULT_BOX = -3, POPUP_CUSTOM_BOX = -2, POPUP_NO_BOX = -1 };

struct PopupColour {
  uint32_t value;
  const char* name;
};
// index 0..39.
const PopupColour& popupColour(int index);
// The palette index of a colour, -1 when it is not in the palette.
int popupColourIndex(uint32_t colour);
// The box selected when the popup opens on colour.
int popupStartIndex(uint32_t colour, bool hasDefaultBox, bool hasCustomBox);

enum class PopupKey { Left, Right, Up, Down };
// Arrow keys walk the cells row by row; up from the top row reaches the default box, down from the
// bottom row the custom box (when the popup has them). A key that leads nowhere keeps the index.
int popupMoveIndex(int index, PopupKey key, bool hasDefaultBox, bool hasCustomBox);

// The popup's rectangle (screen) for one placed at the button's bottom-left corner: shifted left or
// right into the work area, and above the button when it would leave the bottom.
KitRect popupPlacement(const KitRect& button, int width, int height, const KitRect& workArea);
