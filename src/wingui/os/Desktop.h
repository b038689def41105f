#pragma once
// What the layer's operating-system routines ask of the desktop: the clipboard, the live state of
// keys and mouse buttons, pending messages, a click in the current graphics window and minimising
// the main window. The Qt glue installs it; until then (headless) there is no clipboard, nothing is
// held down, and a wait for a click ends at once without one.
#include <string>

enum ouKey { OU_KEY_SHIFT, OU_KEY_CONTROL, OU_KEY_RETURN, OU_KEY_SPACE, OU_KEY_DELETE };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // UI thread: puts the text on the clipboard as plain text.
  virtual void setClipboardText(const std::string& text) = 0;
  // UI thread: the clipboard's plain text; false when it holds none.
  virtual bool clipboardText(std::string& text) = 0;
  // UI thread: empties the clipboard.
  virtual void clearClipboard() = 0;
  // Either thread.
  virtual bool isKeyDown(ouKey key) = 0;
  // Either thread. 1 the primary (left) button, 2 the middle one, 3 the secondary (right) one.
  virtual bool isMouseButtonDown(int button) = 0;
  // UI thread: handles every pending message.
  virtual void pumpMessages() = 0;
  // UI thread: waits for a left click in the current graphics window and stores its client point;
  // 1 clicked, 0 for Escape or when the window loses the focus (or there is none).
  virtual int waitForClick(int& x, int& y) = 0;
  // UI thread.
  virtual void minimiseMainWindow() = 0;
};

// Installs the desktop (not owned); null restores the headless one.
void ouSetDesktop(Desktop* desktop);
Desktop& ouDesktop();

// On the UI thread handles every pending message; elsewhere does nothing.
void ouPumpMessages();
