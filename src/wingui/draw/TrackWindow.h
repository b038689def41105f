#pragma once
// What the interactive tracking loops (rubber bands, drag detection) need of a graphics window:
// its input one event at a time, the cursor and buttons, and XOR lines over its picture, so that
// drawing a line twice leaves the picture as it was. The window system supplies the input side;
// drLayerTrackWindow draws through the drawing layer on the window's record.
#include <functional>
#include <memory>

#include "wingui/draw/Colors.h"

struct drDrawingRecord;

enum drTrackInputKind {
  kTrackMove,  // with or without buttons held
  kTrackLeftDown,
  kTrackLeftUp,
  kTrackLeftDouble,
  kTrackRightDown,
  kTrackRightUp,
  kTrackRightDouble,
  kTrackMiddleDown,
  kTrackMiddleUp,  // the loops ignore it; a pan handed on to the window ends with it
  kTrackWheel,
  kTrackKeyDown,
  kTrackFocusLost,
  kTrackRepainted,  // the window's picture was drawn anew: XOR figures must be drawn again
};

enum drTrackKey { kTrackOtherKey = 0, kTrackEscape, kTrackReturn, kTrackBackspace, kTrackDelete };

// Button bits of drTrackInput::buttons and drTrackWindow::buttonsDown.
enum : int { kTrackLeftButton = 1, kTrackMiddleButton = 2, kTrackRightButton = 4 };

struct drTrackInput {
  drTrackInputKind kind = kTrackMove;
  int x = 0, y = 0;  // client pixels
  int buttons = 0;   // held after the event
  bool shift = false, ctrl = false;
  int key = kTrackOtherKey;
  int wheelDelta = 0;  // eighths of a degree, positive away from the user
};

class drTrackWindow {
 public:
  virtual ~drTrackWindow() = default;
  // Waits for the next input of the window (other windows keep being served meanwhile); false when
  // the window went away. Before capture the window keeps its input: the next one is then a move to
  // where the cursor and buttons stand once the window has handled what was pending.
  virtual bool next(drTrackInput& input) = 0;
  // The cursor and buttons as of the last mouse input read (while nothing is held for the loop, as
  // the window last saw them).
  virtual void cursor(int* x, int* y) = 0;
  virtual int buttonsDown() = 0;
  // Holds mouse and keyboard for the loop, and lets them go.
  virtual void capture() = 0;
  virtual void release() = 0;
  // After a key ended the loop: swallows the rest of that key press so it reaches no one else.
  virtual void swallowKey(int key) = 0;
  // Hands a wheel turn or a middle press to the window's own handling (zoom, pan) as if no loop held
  // the input, and returns when that handling is over; windows without one ignore it.
  virtual void dispatchToWindow(const drTrackInput&) {}

  // XOR drawing: begin selects the pen, line draws one XOR line, end shows the picture; passes may
  // nest, the outermost one counts. Where nothing else is drawn the figure shows in the pen's colour,
  // or in black or white when that colour is near the background's.
  virtual void beginXor(int width, const drColor& color) = 0;
  virtual void xorLine(int x0, int y0, int x1, int y1) = 0;
  virtual void endXor() = 0;
};

// XOR drawing on a drawing record through the layer's pixel primitives.
class drLayerTrackWindow : public drTrackWindow {
 public:
  explicit drLayerTrackWindow(drDrawingRecord* record) : record_(record) {}
  void beginXor(int width, const drColor& color) override;
  void xorLine(int x0, int y0, int x1, int y1) override;
  void endXor() override;

 private:
  drDrawingRecord* record_;
  int previousMode_ = 0;
  int depth_ = 0;  // passes open, the outermost one sets and restores the draw mode
};

// Makes the tracking window of a record; installed by the window system. Without one (or for a null
// record) the tracking routines refuse to run.
using drTrackWindowFactory = std::function<std::unique_ptr<drTrackWindow>(drDrawingRecord*)>;
void drSetTrackWindowFactory(drTrackWindowFactory factory);
std::unique_ptr<drTrackWindow> drMakeTrackWindow(drDrawingRecord* record);
