/*
 * Passes tool cursor positions to one replaceable handler; without a handler installed, a
 * notification does nothing.
 */
#include "edit/selection/CursorMoves.h"

#include <utility>

namespace {

std::function<void(int, int)> cursorMovedHandler;

}  // namespace

void edNotifyCursorMoved(int x, int y) {
  if (cursorMovedHandler) cursorMovedHandler(x, y);
}

void edSetCursorMovedHandler(std::function<void(int, int)> handler) { cursorMovedHandler = std::move(handler); }
