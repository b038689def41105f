#pragma once
// The graphics window's inputs while the button is held: the scripted inputs in turn, then the
// release; the cursor and the buttons are those of the last input read, as a rubber box or line
// reads them.
#include <deque>
#include <utility>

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
