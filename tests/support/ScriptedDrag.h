#pragma once
// The graphics window's inputs while the button is held: the scripted inputs in turn, then the
// release; the cursor and the buttons are those of the last input read, as a rubber box or line
// reads them.
#include <deque>
#include <memory>
#include <utility>

#include "base/geom/Point3d.h"
#include "wingui/draw/TrackWindow.h"

class ScriptedDrag final : public drTrackWindow {
 public:
  explicit ScriptedDrag(std::deque<drTrackInput> script) : script_(std::move(script)) {}
  bool next(drTrackInput& input) override {
    if (script_.empty()) return false;
    input = last_ = script_.front();
    script_.pop_front();
    return true;
  }
  void cursor(int* x, int* y) override { *x = last_.x, *y = last_.y; }
  int buttonsDown() override { return last_.buttons; }
  void capture() override {}
  void release() override {}
  void swallowKey(int) override {}
  void beginXor(int, const drColor&) override {}
  void xorLine(int, int, int, int) override {}
  void endXor() override {}

 private:
  std::deque<drTrackInput> script_;
  drTrackInput last_;
};

// A line or box dragged with the left button from one window point to another, handed over as a
// tool's drag takes it: the button already down at the press.
inline std::unique_ptr<ScriptedDrag> scriptedLeftDrag(IntPoint2d from, IntPoint2d to) {
  drTrackInput press, moved, up;
  press.x = from.x, press.y = from.y, press.buttons = kTrackLeftButton;
  moved.x = to.x, moved.y = to.y, moved.buttons = kTrackLeftButton;
  up.kind = kTrackLeftUp, up.x = to.x, up.y = to.y;
  auto drag = std::make_unique<ScriptedDrag>(std::deque<drTrackInput>{press, moved, up});
  drTrackInput pressed;
  drag->next(pressed);
  return drag;
}
