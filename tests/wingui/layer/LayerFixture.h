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
  int shows = 0, activations = 0, validations = 0, destroys = 0;
  int cursor = -1;  // the cursor shown; -1 none asked for
  std::vector<int> posted;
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
