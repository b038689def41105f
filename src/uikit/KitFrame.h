#pragma once
// What the dialog kit needs from the application's main frame. The frame installs its
// implementation at start-up; until then (and in headless tests) a silent default answers.
// Status-bar texts go through the user-interface service (platform/UserInterface.h) instead.
#include <string>

class KitFrame {
 public:
  virtual ~KitFrame() = default;
  // Path of the current help file; empty when there is none.
  virtual std::string helpFilePath() = 0;
  // Opens the help file at a topic: HTML help with the context number, or the old help with it.
  virtual void openHelp(const std::string& path, bool htmlHelp, int context) = 0;
  // ORs the bits into the project-modified flags (bit 1: units changed).
  virtual void setProjectModifiedFlags(unsigned flags) = 0;
  // The window layer's hint store: the hint of a control of the dialog or page with that key.
  virtual std::string controlHint(int key, int controlId) = 0;
  virtual void clearControlHint(int key, int controlId) = 0;
};

KitFrame& kitFrame();
// Installs the frame's implementation (not owned); nullptr restores the silent default.
void setKitFrame(KitFrame* frame);
