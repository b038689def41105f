#pragma once
// A graphics window: an OpenGL surface bound to a drawing record. The layer draws into the
// window's framebuffer object whenever it likes (outside painting, as it always has); painting
// only shows that picture. Mouse, keys and close become layer events for the application thread;
// redraw requests are coalesced into one repaint.
#include <QCursor>
#include <QOpenGLWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/ui/graphics/GraphicsEvents.h"
#include "wingui/draw/DrawingRecord.h"

class QOpenGLFramebufferObject;

class CGraphicsWindow : public QOpenGLWidget, public drSurface {
 public:
  // windowId: the layer's window number (0 for the main graphics window).
  CGraphicsWindow(int windowId, QWidget* parent = nullptr);
  ~CGraphicsWindow() override;

  int windowId() const { return windowId_; }
  drDrawingRecord& record() { return record_; }

  // Where the window's events go; without a sink they are dropped.
  void setEventSink(GraphicsEventSink sink) { sink_ = std::move(sink); }
  // Draws the scene into the record when a repaint is due; the default is the quick redraw.
  void setRedrawHandler(std::function<void()> handler) { redraw_ = std::move(handler); }
  // Runs after the surface changed size (the main window fits the view there).
  void setResizeHandler(std::function<void()> handler) { resized_ = std::move(handler); }
  // Asks for a redraw; a burst of requests costs one.
  void requestRedraw();
  // Withdraws a pending redraw request; returns how many were pending (0 or 1).
  int takePendingRedraws();
  // Redraws the scene now: the window becomes current for drawing.
  void redrawNow();
  // Runs the work with this window current for drawing and the view, then makes the window that
  // was current before current again. Nothing runs before the window has its drawing record.
  void runCurrent(const std::function<void()>& work);
  // Draws the scene into the current drawing record, the window's own or an output job's.
  void drawScene();
  // The picture as an image (for tests and captures).
  QImage grabPicture();
  // Makes the cursor (none: the arrow) the current tool's cursor over the window, at once; returns
  // the cursor it replaces.
  std::optional<QCursor> SetToolCursor(std::optional<QCursor> cursor);
  // How many graphics windows are open.
  static int GraphicsWindowCount();
  // The desktop session is about to end: the window's close goes to the application thread even
  // while busy, so that it can ask about unsaved changes. False: the session may not end yet.
  bool QueryEndSession();

  // drSurface
  void makeCurrent() override;
  void doneCurrent() override;
  void present() override;

 protected:
  // The main graphics window redraws at once instead of posting the repaint event.
  virtual bool IsRefreshPaused() { return false; }
  void post(GraphicsEvent event);
  // Asked after a drop once the names wait in the layer's dropped-file list; nonzero when the
  // window dealt with the drop itself, else the layer queues its dropped-files event.
  virtual int HandleDroppedFiles() { return 0; }

  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  GraphicsEvent mouseEvent(int code, const QMouseEvent& event, int button) const;
  // The pointer over the window brings the keys to it (Delete, Escape, the view keys) from another
  // control of the same frame.
  void takeFocusFromFrame();
  void makeFramebuffer(int width, int height);
  static std::unique_ptr<QOpenGLFramebufferObject> newFramebuffer(int width, int height);

  int windowId_;
  drDrawingRecord record_;
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
  GraphicsEventSink sink_;
  std::function<void()> redraw_;
  std::function<void()> resized_;
  bool redrawPending_ = false;
  // The last resize could not make a picture of the new size.
  bool surfaceLost_ = false;
  std::optional<QCursor> toolCursor_;
};
