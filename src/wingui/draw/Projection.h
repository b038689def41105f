#pragma once
// Projection modes of the layer: 0 world (the view's matrices, depth test on), 1 screen pixels
// (top-left origin, y down, no depth test, lighting off), 2 world on top (no depth test).
// The mode belongs to the layer, not to a record.
enum drProjectionMode { kProjectWorld = 0, kProjectScreen = 1, kProjectOnTop = 2 };

// Without a current OpenGL record a mode 0..2 is only stored and returned. On OpenGL: entering 1
// or 2 returns 0; returning to 0 gives the previous mode; any other value changes nothing and
// returns mode - 2. Called on another thread, it runs on the UI thread and answers its answer.
int drSetProjectionMode(int mode);
int drSetScreenMode(int flag);
int drGetProjectionMode();

// Draws pixel primitives on an OpenGL window whatever the mode: switches to the screen mode for
// the scope's life when another mode is in force.
class drPixelModeScope {
 public:
  drPixelModeScope();
  ~drPixelModeScope();
  drPixelModeScope(const drPixelModeScope&) = delete;
  drPixelModeScope& operator=(const drPixelModeScope&) = delete;

 private:
  int previous_;
};
