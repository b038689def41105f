#pragma once
// The texts of the main graphics window that the program sets from any thread: the status message,
// the last info text it keeps, and the tool tip of its status bar's animation pane. Without the
// window (before the frame exists, after it is gone, in runs without windows) they go nowhere.
#include <string>

class GraphicsStatusTarget {
 public:
  virtual ~GraphicsStatusTarget() = default;
  virtual void ShowStatusText(const std::string& text) = 0;
  virtual void KeepInfoText(const std::string& text) = 0;
  virtual void SetTipText(const std::string& text) = 0;
};

// The main graphics window installs itself on the UI thread (null when it goes).
void shSetGraphicsStatusTarget(GraphicsStatusTarget* target);

// The program's status message, in black.
void ShowGraphicsStatusText(const std::string& text);
void SetGraphicsInfoText(const std::string& text);
void SetStatusBarTipText(const std::string& text);
