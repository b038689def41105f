/*
 * Decides when a hover tip arms, stays or goes, and computes its text and rectangle, without
 * touching a window or timer. The only state is the last hover position, which the caller owns and
 * hoverTipRearms updates. Text measuring and cursor pixels come in through callbacks.
 */
#include "uikit/HoverTip.h"

#include <algorithm>

bool hoverTipRearms(int textWidth, int controlWidth, KitPoint mouse, KitPoint& lastHover) {
  // Compared before the position is overwritten below; a repeated move event at the same place
  // therefore does not restart the delay.
  const bool rearm = textWidth > controlWidth && mouse != lastHover;
  lastHover = mouse;
  return rearm;
}

HoverTipTick hoverTipTick(bool mouseInside, bool hasTip, bool tipsAllowed) {
  if (!mouseInside) return HoverTipTick::Remove;
  return !hasTip && tipsAllowed ? HoverTipTick::ShowAndRepeat : HoverTipTick::Repeat;
}

std::string hoverTipText(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

KitRect placeHoverTip(KitPoint anchor, int textWidth, int textHeight, int cursorOffset, const KitRect& workArea) {
  const int offset = std::max(0, cursorOffset);
  KitRect tip{anchor.x, anchor.y + offset, anchor.x + textWidth + 7, anchor.y + offset + textHeight + 5};
  auto shift = [&tip](int dx, int dy) {
    tip.left += dx;
    tip.right += dx;
    tip.top += dy;
    tip.bottom += dy;
  };
  if (tip.right > workArea.right) shift(workArea.right - 1 - tip.right, 0);
  if (tip.left < workArea.left) shift(workArea.left + 1 - tip.left, 0);
  // The tip starts at anchor.y + offset, so moving it up by height plus offset puts its bottom
  // exactly on the anchor, with the cursor offset dropped.
  if (tip.bottom > workArea.bottom - 1) shift(0, -(tip.height() + offset));
  return tip;
}

int cursorOffsetBelowHotSpot(const std::function<bool(int row)>& rowVisible, int rows, int hotSpotY) {
  // Scans upward from the last row: visible down to row 20 with the hot spot at 4 gives 17.
  for (int row = rows - 1; row >= 0; --row)
    if (rowVisible(row)) return std::max(0, row - hotSpotY + 1);
  return 0;
}

std::string shortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits) {
  if (fits(path)) return path;
  auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
  const auto firstSep = std::find_if(path.begin(), path.end(), isSeparator);
  const std::string root = firstSep == path.end() ? std::string() : std::string(path.begin(), firstSep + 1);
  // Tails that start at a separator after the root, longest first; keeping the root comes first.
  for (const std::string& head : {root, std::string()}) {
    // "C:/data/run/a.txt" tries "C:/.../run/a.txt", then "C:/.../a.txt", and only then the same
    // tails without "C:/".
    for (std::size_t i = root.size(); i < path.size(); ++i) {
      if (!isSeparator(path[i])) continue;
      const std::string text = head + "..." + path.substr(i);
      if (fits(text)) return text;
    }
  }
  const auto lastSep = std::find_if(path.rbegin(), path.rend(), isSeparator);
  // base() points one past the separator found, so stepping back by one keeps the separator in the
  // tail.
  std::string tail = lastSep == path.rend() ? path : std::string(lastSep.base() - 1, path.end());
  // Not even the last component fits: cut its end.
  while (!tail.empty()) {
    const std::string text = "..." + tail + "...";
    if (fits(text)) return text;
    tail.pop_back();
  }
  return "...";
}
