#pragma once
// The event record that the UI thread hands to the application thread, and its codes.

// Event codes. Besides these, a button press carries the window number, a control click the
// control id, a command the command value, and Return and Escape-in-a-control the codes 1 and 2.
enum wnEventCode {
  WN_RETURN = 1,
  WN_CONTROL_ESCAPE = 2,
  WN_REPAINT_DIALOG = -9999,  // repaint of a dialog record (flag 0x01)
  WN_MOVE = -9998,            // mouse move, no button down
  WN_DRAG = -9997,            // mouse move with a button down
  WN_BUTTON_UP = -9996,
  WN_MENU_COMMAND = -9995,  // legacy menu command; control = pop-up * 100 + item
  WN_REPAINT = -9993,       // repaint of any other window
  WN_BACKSPACE = -9992,
  WN_ESCAPE = -9991,
  WN_LEFT = -9990,
  WN_RIGHT = -9989,
  WN_UP = -9988,
  WN_DOWN = -9987,
  WN_TAB = -9986,
  WN_DELETE = -9984,
  WN_SIZE = -9983,
  WN_DIALOG_START = -9981,
  WN_FILES_DROPPED = -9979,
  WN_CONTEXT_MENU = -9978,
  WN_CLOSE = -8888,
};

// The seven integers of key and mouse state that travel with an event and that the event wait
// hands to its caller.
struct wnKeyState {
  int reserved = 0;
  int shift = 0;
  int ctrl = 0;
  int double_click = 0;
  int reserved2 = 0;
  int button = 0;  // 0 none, 1 left, 2 middle, 3 right
  int caps = 0;
};

struct wnEvent {
  int code = 0;
  int x = 0;
  int y = 0;
  int window = 0;   // legacy window number; -1 for the application as a whole
  int control = 0;  // control id, -1 for the window itself, menu position for legacy menu commands
  wnKeyState keys;
  wnEvent* next = nullptr;      // newer record in the queue
  wnEvent* previous = nullptr;  // older record in the queue
};

inline bool wnIsRepaintCode(int code) { return code == WN_REPAINT_DIALOG || code == WN_REPAINT; }
inline bool wnIsMoveCode(int code) { return code == WN_MOVE || code == WN_DRAG; }
