#pragma once
// The graphics window's inputs while the button is held: the scripted moves, then the release.
#include <deque>
#include <utility>

#include "wingui/draw/TrackWindow.h"

class ScriptedDrag final : public drTrackWindow {
 public:
  explicit ScriptedDrag(std::deque<drTrackInput> script) : script_(std::move(script)) {}
  bool next(drTrackInput& input) override {
    if (script_.empty()) return false;
    input = script_.front();
    script_.pop_front();
    return true;
  }
  void cursor(int* x, int* y) override { *x = 0, *y = 0; }
  int buttonsDown() override { return 0; }
  void capture() override {}
  void release() override {}
  void swallowKey(int) override {}
  void beginXor(int, const drColor&) override {}
  void xorLine(int, int, int, int) override {}
  void endXor() override {}

 private:
  std::deque<drTrackInput> script_;
};
