/*
 * Holds the popup's fixed palette and computes selection, keyboard movement and screen position
 * from plain values, keeping no state between calls. A palette position doubles as the popup
 * index, while the boxes outside the grid use negative indexes. The caller takes its first index
 * from popupStartIndex and feeds it back through popupMoveIndex with the same two box flags.
 */
#include "uikit/ColourPopupRules.h"

namespace {

// Shifts bind tighter than |, so rgb(165, 42, 0) is 0x002AA5; the top byte stays 0, hence no
// palette entry equals kDefaultColour.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// The order is the grid layout, eight cells to a row; moving an entry changes its index and its
// neighbours.
constexpr PopupColour kPalette[kPopupColourCount] = {
    {rgb(36, 36, 36), "Black"},           {rgb(165, 42, 0), "Brown"},
    {rgb(0, 64, 64), "Dark Olive Green"}, {rgb(0, 85, 0), "Dark Green"},
    {rgb(0, 0, 94), "Dark Teal"},         {rgb(0, 0, 139), "Dark blue"},
    {rgb(75, 0, 130), "Indigo"},          {rgb(40, 40, 40), "Dark grey"},
    {rgb(139, 0, 0), "Dark red"},         {rgb(255, 104, 32), "Orange"},
    {rgb(139, 139, 0), "Dark yellow"},    {rgb(0, 147, 0), "Green"},
    {rgb(56, 142, 142), "Teal"},          {rgb(0, 0, 255), "Blue"},
    {rgb(123, 123, 192), "Blue-grey"},    {rgb(102, 102, 102), "Grey - 40"},
    {rgb(255, 0, 0), "Red"},              {rgb(255, 173, 91), "Light orange"},
    {rgb(50, 205, 50), "Lime"},           {rgb(60, 179, 113), "Sea green"},
    {rgb(127, 255, 212), "Aqua"},         {rgb(125, 158, 192), "Light blue"},
    {rgb(128, 0, 128), "Violet"},         {rgb(127, 127, 127), "Grey - 50"},
    {rgb(255, 192, 203), "Pink"},         {rgb(255, 215, 0), "Gold"},
    {rgb(255, 255, 0), "Yellow"},         {rgb(0, 255, 0), "Bright green"},
    {rgb(64, 224, 208), "Turquoise"},     {rgb(192, 255, 255), "Skyblue"},
    {rgb(72, 0, 72), "Plum"},             {rgb(192, 192, 192), "Light grey"},
    {rgb(255, 228, 225), "Rose"},         {rgb(210, 180, 140), "Tan"},
    {rgb(255, 255, 224), "Light yellow"}, {rgb(152, 251, 152), "Pale green "},
    {rgb(175, 238, 238), "Pale turquoise"}, {rgb(104, 131, 139), "Pale blue"},
    {rgb(230, 230, 250), "Lavender"},     {rgb(255, 255, 255), "White"},
};

// (5 - 1) * 8 = 32, the cell reached on leaving the custom box upward, whichever column was left
// before.
constexpr int kLastRowStart = (kPopupRows - 1) * kPopupColumns;

}  // namespace

// The index is not checked: the negative box values must be handled before calling.
const PopupColour& popupColour(int index) { return kPalette[index]; }

int popupColourIndex(uint32_t colour) {
  for (int i = 0; i < kPopupColourCount; ++i)
    if (kPalette[i].value == colour) return i;
  return POPUP_NO_BOX;
}

int popupStartIndex(uint32_t colour, bool hasDefaultBox, bool hasCustomBox) {
  // Without a default box, kDefaultColour falls through the palette search and ends at the custom
  // box or at no box.
  if (colour == kDefaultColour && hasDefaultBox) return POPUP_DEFAULT_BOX;
  const int index = popupColourIndex(colour);
  if (index >= 0) return index;
  return hasCustomBox ? POPUP_CUSTOM_BOX : POPUP_NO_BOX;
}

int popupMoveIndex(int index, PopupKey key, bool hasDefaultBox, bool hasCustomBox) {
  if (index == POPUP_DEFAULT_BOX) return key == PopupKey::Down || key == PopupKey::Right ? 0 : index;
  if (index == POPUP_CUSTOM_BOX) return key == PopupKey::Up || key == PopupKey::Left ? kLastRowStart : index;
  // Only "no box" is meant to get here, since both real boxes returned above; any key then enters
  // the grid at cell 0.
  if (index < 0) return 0;
  switch (key) {
    case PopupKey::Left: return index > 0 ? index - 1 : hasDefaultBox ? POPUP_DEFAULT_BOX : index;
    case PopupKey::Right:
      return index < kPopupColourCount - 1 ? index + 1 : hasCustomBox ? POPUP_CUSTOM_BOX : index;
    case PopupKey::Up: return index >= kPopupColumns ? index - kPopupColumns : hasDefaultBox ? POPUP_DEFAULT_BOX : index;
    case PopupKey::Down:
      // From 35, 35 + 8 = 43 is past the grid, so the custom box follows or the index stays 35.
      return index + kPopupColumns < kPopupColourCount ? index + kPopupColumns : hasCustomBox ? POPUP_CUSTOM_BOX : index;
  }
  return index;
}

KitRect popupPlacement(const KitRect& button, int width, int height, const KitRect& workArea) {
  KitRect r{button.left, button.bottom, button.left + width, button.bottom + height};
  if (r.right > workArea.right) {
    r.left = workArea.right - width;
    r.right = workArea.right;
  }
  // Tested after the right edge, so a popup wider than the work area lines up with its left edge.
  if (r.left < workArea.left) {
    r.left = workArea.left;
    r.right = workArea.left + width;
  }
  // Button 900 to 920, height 100, work area ending at 1000: 1020 is too low, so the popup spans
  // 800 to 900.
  if (r.bottom > workArea.bottom) {
    r.top = button.top - height;
    r.bottom = button.top;
  }
  return r;
}
