#pragma once
// The current window's drawing sent into an off-screen picture instead: a framebuffer of the
// window's size times the job's factors in the window's own OpenGL context (so the window's display
// lists replay there), with a fresh drawing record over it that keeps the view, light and
// background in force. Print, clipboard and image-file jobs and recorded pictures all draw this way.
#include <QImage>
#include <memory>

class QOpenGLFramebufferObject;
struct drDrawingRecord;
class drSurface;

class drOffscreenJob {
 public:
  drOffscreenJob();
  ~drOffscreenJob();
  drOffscreenJob(const drOffscreenJob&) = delete;
  drOffscreenJob& operator=(const drOffscreenJob&) = delete;

  // Makes the job's record current, cleared to white, with the output factors set (line widths and
  // point sizes times lineFactor; the output kind as drState().outputKind). False, with nothing
  // changed, without a current OpenGL window.
  bool begin(double scaleX, double scaleY, double lineFactor, int kind);
  // The picture drawn since begin (opaque); the window is current again and every output factor 1.
  QImage finish();

 private:
  drDrawingRecord* source_ = nullptr;
  int number_ = -1, item_ = -1;
  double pointSize_ = 1.0;  // the point size the program set, without the job's factor
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
  std::unique_ptr<drSurface> surface_;
  std::unique_ptr<drDrawingRecord> job_;
};
