#pragma once
// A clean layer for each test: empty queue and tables, the layer running, and a fake window factory
// whose windows count what the layer asked of them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/WindowRecords.h"

struct FakeWindow : LegacyWindow {
  void show() override { ++shows; }
  void activate() override { ++activations; }
  void postRedrawMessage(int number) override { posted.push_back(number); }
  void validate() override { ++validations; }
  void destroy() override { ++destroys; }
  void showCursor(int cursorNumber) override { cursor = cursorNumber; }
  void keepToolCursor(int cursorNumber) override { toolCursors.push_back(cursorNumber); }
  WindowRect frameRect() const override { return frame; }
  WindowRect clientRect() const override { return client; }
  bool itemRect(int item, WindowRect& rect) const override {
    const auto found = items.find(item);
    if (found == items.end()) return false;
    rect = found->second;
    return true;
  }
  bool place(int x, int y, int width, int height) override {
    placed.push_back({x, y, width, height});
    return true;
  }
  void setTitle(const std::string& text) override { title = text; }
  void acceptDroppedFiles() override { acceptsDrops = true; }
  int trackPopupMenu(const std::vector<std::string>& texts, int x, int y) override {
    menuTexts = texts;
    menuAt = {x, y, 0, 0};
    return menuChoice;
  }
  int shows = 0, activations = 0, validations = 0, destroys = 0;
  int cursor = -1;  // the cursor shown; -1 none asked for
  std::vector<int> toolCursors;  // handed to the window's own cursor handler, in order
  std::vector<int> posted;
  WindowRect frame, client;
  std::map<int, WindowRect> items;  // screen rectangles of the dialog items
  std::vector<WindowRect> placed;
  std::string title;
  bool acceptsDrops = false;
  std::vector<std::string> menuTexts;
  WindowRect menuAt;
  int menuChoice = -1;
};

struct FakeFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int number, const std::string& title) override {
    titles[number] = title;
    return make(number);
  }
  LegacyWindow* createDialog(int number) override { return make(number); }
  FakeWindow* make(int number) {
    auto& window = windows[number];
    window = std::make_unique<FakeWindow>();
    return window.get();
  }
  std::map<int, std::unique_ptr<FakeWindow>> windows;
  std::map<int, std::string> titles;  // of the graphics windows
};

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wnResetTables();
    wnFreeEventPools();
    wnResetWaitState();
    drResetRedrawRequests();
    wnSetWindowFactory(&factory);
    wnSetRunning(true);
  }
  void TearDown() override {
    wnResetTables();
    wnFreeEventPools();
    wnSetWindowFactory(nullptr);
  }
  static int post(int code, int window, bool forced = true) {
    wnEvent* event = wnNewEvent();
    event->code = code;
    event->window = window;
    event->control = -1;
    return wnPostEvent(event, forced);
  }
  static std::vector<int> queuedCodes() {
    std::vector<int> codes;
    for (const wnEvent& e : wnQueuedEvents()) codes.push_back(e.code);
    return codes;
  }

  FakeFactory factory;
};
