#pragma once
// The layer events a graphics window posts for the application thread: mouse, keys, close and
// repaint. A button press carries the window id as its code.
#include <functional>

enum GraphicsEventCode {
  kEventRepaintThroughApplication = -9999,
  kEventMouseMove = -9998,
  kEventMouseDrag = -9997,
  kEventButtonUp = -9996,
  kEventRepaint = -9993,
  kEventBackspace = -9992,
  kEventEscape = -9991,
  kEventLeft = -9990,
  kEventRight = -9989,
  kEventUp = -9988,
  kEventDown = -9987,
  kEventTab = -9986,
  kEventDelete = -9984,
  kEventReturn = 1,
  kEventClose = -8888,
};

struct GraphicsEvent {
  int code = 0;
  int window = 0;
  int control = -1;
  int button = 0;  // 1 left, 2 middle, 3 right
  bool shift = false;
  bool control_key = false;
  bool capsLock = false;
  bool doubleClick = false;
  int x = 0;
  int y = 0;
  bool forced = true;  // every event but the keys goes ahead of a full queue
};

using GraphicsEventSink = std::function<void(const GraphicsEvent&)>;
