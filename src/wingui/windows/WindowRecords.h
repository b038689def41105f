#pragma once
// The legacy layer's records of the windows it manages, found by window number. A number n names
// record id n % 1000 + 1000 (truncating remainder), so n and n + 1000 are the same window; events
// and waits compare numbers as id % 1000. A lookup may create the window; creation happens on the
// UI thread, and a lookup from the application thread that must create hands it over there.
#include <cstdint>
#include <string>
#include <vector>

struct drDrawing;  // a window's drawing record, owned by the drawing routines

// A rectangle in screen pixels: its top-left corner and its size.
struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The window behind a record, implemented by the Qt windows; every call comes on the UI thread
// except postRedrawMessage, which never blocks and may come from either thread.
class LegacyWindow {
 public:
  virtual ~LegacyWindow() = default;
  virtual void show() = 0;
  // Brings the window to the top and gives it the focus.
  virtual void activate() = 0;
  // Queues a redraw message to the window, delivered later on the UI thread (wnDeliverRedraw).
  virtual void postRedrawMessage(int number) = 0;
  // Drops the damage the system would repaint, because a repaint event will cover it.
  virtual void validate() = 0;
  // Closes the window for good; the record no longer refers to it afterwards.
  virtual void destroy() = 0;
  // Shows the cursor of that number (wnCursorNumber) over the window from now on.
  virtual void showCursor(int cursorNumber) = 0;
  // A graphics window's own cursor handler keeps this cursor (-1: none) over its client area; the
  // other windows have no such handler and ignore it.
  virtual void keepToolCursor(int) {}

  // The window with its frame, and its client area, in screen pixels.
  virtual WindowRect frameRect() const = 0;
  virtual WindowRect clientRect() const = 0;
  // The screen rectangle of the dialog item's control; false when the window has no such child.
  virtual bool itemRect(int item, WindowRect& rect) const = 0;
  // Moves the window's frame to (x, y) of its parent's client area (of the screen for a window
  // without parent); a width or height below 0 keeps the frame's size. False when refused.
  virtual bool place(int x, int y, int width, int height) = 0;
  virtual void setTitle(const std::string& text) = 0;
  // From now on files dropped on the window become its dropped-files event.
  virtual void acceptDroppedFiles() = 0;
  // Shows a pop-up menu of the texts (an empty text is a separator) at the screen point and waits
  // for the user: the chosen text's position, or -1 when the menu was dismissed.
  virtual int trackPopupMenu(const std::vector<std::string>& texts, int x, int y) = 0;
};

// What the layer asks of the main frame and the screen; installed with the window factory.
class LegacyDesktop {
 public:
  virtual ~LegacyDesktop() = default;
  // The mouse cursor in screen pixels.
  virtual void cursorPosition(int& x, int& y) const = 0;
  // The top-left corner of the main frame's client area (between its bars) in screen pixels.
  virtual void frameClientOrigin(int& x, int& y) const = 0;
  // Gives the keyboard focus to the main frame.
  virtual void focusFrame() = 0;
};
// Not owned; null takes it away.
void wnSetDesktop(LegacyDesktop* desktop);
// The installed desktop, or null.
LegacyDesktop* wnDesktop();

// Makes the windows of new records; installed by the frame. Either may return null.
class WindowFactory {
 public:
  virtual ~WindowFactory() = default;
  virtual LegacyWindow* createGraphicsWindow(int number, const std::string& title) = 0;
  virtual LegacyWindow* createDialog(int number) = 0;
};
void wnSetWindowFactory(WindowFactory* factory);
// The installed factory, or null.
WindowFactory* wnWindowFactory();

enum wnWindowFlags : std::uint16_t {
  WN_DIALOG = 0x01,
  WN_SHOWN = 0x02,
  WN_CHILD = 0x04,
  WN_MDI_CHILD = 0x08,
  WN_VALUES_SAVED = 0x20,
};

// One control of a dialog, in its window's list in creation order.
struct controlrec {
  int key = 0;              // dialog item id
  std::uint32_t kind = 0;   // control kind bit
  std::uint16_t state = 0;  // per-control state bits of the value bindings
  controlrec* next = nullptr;
};

// Called after each paint of a custom dialog or property page.
using wnPaintCallback = void (*)();

struct windowrec {
  std::uint16_t id = 0;
  LegacyWindow* window = nullptr;  // not owned: the window belongs to Qt's parent chain
  std::uint16_t flags = 0;
  int cursor = 0;  // cursor number shown over the window; the arrow at creation
  int focusItem = 0;
  controlrec* firstControl = nullptr;
  controlrec* lastControl = nullptr;
  drDrawing* drawing = nullptr;
  drDrawing* overlayDrawing = nullptr;
  wnPaintCallback paintCallback = nullptr;
};

inline int wnRecordId(int number) { return number % 1000 + 1000; }
inline int wnWindowNumber(int id) { return id % 1000; }

// The record of a window number, or null. isDialog matters only when the record is created; create 0
// makes it a pure lookup. Null after the layer has closed and for number 999 (never a window). A new
// custom dialog gets the controls of its resource chain; one whose controls cannot be built is
// refused (null, with the message shown).
windowrec* wnGetWindowRecord(int number, bool isDialog, bool create);
// The control record with that key, appended when absent and create is set; null for a null window.
controlrec* wnGetSubWindowRecord(windowrec* window, int key, bool create);
windowrec* wnFindWindowRecordByHandle(const LegacyWindow* window);
// Attaches a window that the program made itself (an MDI graphics window) to a new record.
windowrec* wnAttachGraphicsWindow(int number, LegacyWindow* window);
// UI thread: the record of a property page, made as a dialog record without a window when absent;
// the page sets its window when it first opens. Null for number 999 and after the layer has closed.
windowrec* wnGetPageRecord(int number);
// Destroys the window and its record; 1, or 0 when the record is not in the table.
int wnDestroyWindowRecord(windowrec* record);
// 1 when the record exists and has been shown.
int wnIsWindowShown(int number);
// Destroys every record; for the layer's shutdown and a fresh start.
void wnResetTables();
