#pragma once
// Plain controls for the bound-value tests, and a fresh layer with dialogs that have records.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/RecordingUserInterface.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/windows/WindowRecords.h"

struct FakeControl : LegacyControl {
  explicit FakeControl(LegacyClass kind, int next = 0) : kind(kind), next(next) {}
  LegacyClass controlClass() const override { return kind; }
  std::string text() const override { return content; }
  void setText(const std::string& text) override { content = text; }
  int check() const override { return checked; }
  void setCheck(int state) override { checked = state; }
  int checkedButton() const override { return checked; }
  bool checkButton(int position) override {
    if (position < 0 || position >= 3) return false;
    checked = position;
    return true;
  }
  int nextInGroup() const override { return next; }
  LegacySheet* sheet() override { return kind == LegacyClass::SpreadSheet ? &cells : nullptr; }
  void takeFocus(bool selectAll) override { focus = selectAll ? 2 : 1; }
  int thumb() const override { return position; }
  void setThumb(int p) override { position = p; }
  bool vertical() const override { return upright; }
  int look() const override { return shownLook; }
  void setLook(int l) override { shownLook = l; }
  void setLabelText(const std::string& text) override { label = text; }
  void setShown(bool visible) override { shown = visible; }
  void setUsable(bool canUse) override { usable = canUse; }
  void redraw() override { ++redraws; }

  LegacyClass kind;
  int next;
  std::string content;
  int checked = -1;
  int focus = 0;  // 1 focused, 2 focused with all text selected
  int redraws = 0;
  int position = 0;
  bool upright = false;
  bool shown = true;
  bool usable = true;
  int shownLook = -1;
  std::string label;
  LegacySheet cells;
};

struct NoWindow : LegacyWindow {
  void show() override {}
  void activate() override {}
  void postRedrawMessage(int) override {}
  void validate() override {}
  void destroy() override {}
  void showCursor(int) override {}
};

struct NoWindowFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int, const std::string&) override { return &window; }
  LegacyWindow* createDialog(int) override { return &window; }
  NoWindow window;
};

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wnResetTables();
    wnResetBindings();
    wnFreeEventPools();
    wnSetWindowFactory(&factory);
    wnSetRunning(true);
  }
  void TearDown() override {
    wnResetTables();
    wnResetBindings();
    wnFreeEventPools();
    wnSetWindowFactory(nullptr);
  }
  FakeControl& add(int number, int item, LegacyClass kind, int next = 0) {
    auto& control = controls[item];
    control = std::make_unique<FakeControl>(kind, next ? next : item);
    wnAttachControl(number, item, control.get());
    return *control;
  }
  NoWindowFactory factory;
  std::map<int, std::unique_ptr<FakeControl>> controls;
};
