#pragma once
// The rules of the hover tip that shows the whole text of a kit edit or static whose text is wider
// than the control: when it arms, what each tick does, where the tip goes, and the path shortening
// of the file-name static.
#include <functional>
#include <string>
#include <string_view>

#include "uikit/DialogPlacement.h"

struct KitPoint {
  int x = 0, y = 0;
  bool operator==(const KitPoint&) const = default;
};

constexpr int kHoverTipDelayMs = 1000;   // rest before the tip comes up
constexpr int kHoverTipRepeatMs = 500;   // check while it is up
constexpr KitPoint kNoHoverPosition{-1, -1};

// A mouse move over an enabled owner: true when the tip must be removed and the delay started again
// (the text is wider than the control and the mouse moved to a new place). The position becomes
// the last hover position in any case.
bool hoverTipRearms(int textWidth, int controlWidth, KitPoint mouse, KitPoint& lastHover);

enum class HoverTipTick {
  ShowAndRepeat,  // create and show the tip, check again later
  Repeat,         // leave things as they are, check again later
  Remove,         // remove any tip; no further check
};
// A tick of the owner's timer: mouse inside the owner, whether a tip is up, whether the owner lets
// tips show at all.
HoverTipTick hoverTipTick(bool mouseInside, bool hasTip, bool tipsAllowed);

// The text the tip shows: white space trimmed at both ends (empty: no tip).
std::string hoverTipText(std::string_view text);

// The tip's screen rectangle: the anchor (screen coordinates) with the text size plus 7 by 5,
// moved down by the cursor offset (negative counts as 0), then kept inside the work area: moved
// left to end 1 pixel inside the right edge, right to start 1 pixel inside the left edge, and when
// it would reach below the bottom edge, above the anchor.
KitRect placeHoverTip(KitPoint anchor, int textWidth, int textHeight, int cursorOffset, const KitRect& workArea);

// How far the visible part of a cursor image reaches below its hot spot: the last row with a
// visible pixel minus the hot spot row, plus 1; 0 when nothing lies below it.
int cursorOffsetBelowHotSpot(const std::function<bool(int row)>& rowVisible, int rows, int hotSpotY);

// A path shortened with an ellipsis so that fits(text) holds: the root (up to the first separator)
// and as many trailing components as fit are kept around "...", the last component longest of all;
// when not even that fits, the last component's end is cut. The whole path when it fits.
std::string shortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits);
