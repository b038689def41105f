#pragma once
// A desktop whose clipboard, keys and buttons a test sets; it installs itself while it lives.
#include <string>

#include "wingui/os/Desktop.h"

struct FakeDesktop : Desktop {
  FakeDesktop() { ouSetDesktop(this); }
  ~FakeDesktop() override { ouSetDesktop(nullptr); }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  bool clipboardText(std::string& text) override {
    text = clipboard;
    return !clipboard.empty();
  }
  void clearClipboard() override { clipboard.clear(); }
  bool isKeyDown(ouKey key) override { return keys[key]; }
  bool isMouseButtonDown(int button) override { return buttons[button]; }
  void pumpMessages() override { ++pumps; }
  int waitForClick(int&, int&) override { return 1; }
  void minimiseMainWindow() override {}

  std::string clipboard;
  bool keys[5] = {};
  bool buttons[4] = {};
  int pumps = 0;
};
