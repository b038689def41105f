#pragma once
// The tracking loops' view of a Qt graphics window: while a loop waits for input it runs a nested
// event loop, so every window keeps painting; the window's own mouse and key events are taken
// from it for the loop and reach nobody else.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>

#include "wingui/draw/TrackWindow.h"

class QWidget;

class QtTrackWindow : public QObject, public drLayerTrackWindow {
 public:
  QtTrackWindow(drDrawingRecord* record, QWidget* widget);
  ~QtTrackWindow() override;

  bool next(drTrackInput& input) override;
  void cursor(int* x, int* y) override;
  int buttonsDown() override { return buttons_; }
  void capture() override;
  void release() override;
  void swallowKey(int key) override;
  void dispatchToWindow(const drTrackInput& input) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void push(const drTrackInput& input);
  // The event reaches the window's own handlers, past the loop.
  void sendToWidget(QEvent& event);
  void sendMiddle(QEvent::Type type, const drTrackInput& in);
  void returnUnreadInputs();

  QPointer<QWidget> widget_;
  std::deque<drTrackInput> queue_;
  int x_ = 0, y_ = 0, buttons_ = 0;
  bool capturing_ = false;
  bool passing_ = false;  // while an event handed on to the window is handled
  int awaitedRelease_ = 0;  // Qt key whose release ends swallowKey
  int releasedKey_ = 0;     // Qt key released while held for the loop, since its last press
};

// Lets the tracking routines run on the program's graphics windows; the main frame calls it once.
void wnInstallQtTracking();
