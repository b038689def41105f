/*
 * Replaces controls and windows with objects that only remember what was set, so that bindings can
 * be tested without a screen. The fixture owns the controls and attaches each to the layer under a
 * window number and an item; a test then changes or reads the public fields directly. The layer's
 * tables are shared by the whole process, so they are emptied before and after each test.
 */
#pragma once
// Plain controls for the bound-value tests, and a fresh layer with dialogs that have records.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RecordingUserInterface.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/windows/WindowRecords.h"

// One class plays all kinds of control. The field checked serves both as the state of a check box
// and as the chosen position in a group of buttons.
struct FakeControl : LegacyControl {
  explicit FakeControl(LegacyClass kind, int next = 0) : kind(kind), next(next) {}
  LegacyClass controlClass() const override { return kind; }
  std::string text() const override { return content; }
  void setText(const std::string& text) override { content = text; }
  int check() const override { return checked; }
  void setCheck(int state) override { checked = state; }
  int checkedButton() const override { return checked; }
  bool checkButton(int position) override {
    // A group is taken to have three buttons, at positions 0 to 2. Any other position is refused
    // and leaves the choice as it was.
    if (position < 0 || position >= 3) return false;
    checked = position;
    return true;
  }
  int nextInGroup() const override { return next; }
  // Each fake carries cells, but only one of the spreadsheet kind hands them out; the others
  // answer null.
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
  std::vector<std::string> itemTexts() const override { return items; }
  void setItems(const std::vector<std::string>& texts) override {
    items = texts;
    // A position in the old list means nothing in the new one, so no item is selected after a
    // change of items.
    selected = -1;
  }
  bool selectPosition(int position) override {
    // Position -1 is accepted and clears the selection. Without the cast, -1 would be compared as
    // a huge unsigned number and refused.
    if (position < -1 || position >= int(items.size())) return false;
    selected = position;
    return true;
  }
  // Each item's data is its position, as setItems gives them.
  int chosenData() const override { return selected; }
  void chooseData(int data) override {
    // Unlike selectPosition, data outside the list is ignored without an answer, -1 included, and
    // the selection stays.
    if (data >= 0 && data < int(items.size())) selected = data;
  }
  void setCaret(int position) override { caret = position; }
  void setDropDownWidth(int characters) override { dropDownWidth = characters; }
  void selection(int& start, int& count) const override { start = selectionStart, count = selectionCount; }
  void selectText(int start, int count) override { selectionStart = start, selectionCount = count; }
  void setGrey(int level) override { grey = level; }
  void setFixedFont() override { fixedFont = true; }
  void resetFont() override { fixedFont = false; }
  void setSheetOrigin(int column, int row) override { origin = {column, row}; }

  LegacyClass kind;
  int next;
  std::string content;
  // The start value -1, here and in the look, caret, grey and origin fields, lets a test tell an
  // untouched field from one set to 0.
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
  std::vector<std::string> items;
  int selected = -1, caret = -1, dropDownWidth = 0;
  int selectionStart = 0, selectionCount = 0;
  int grey = -1;
  bool fixedFont = false;
  std::pair<int, int> origin{-1, -1};
};

// Takes every call without effect. Where an answer is due it is an empty rectangle, false or -1,
// so geometry and menus cannot be tested with it.
struct NoWindow : LegacyWindow {
  void show() override {}
  void activate() override {}
  void postRedrawMessage(int) override {}
  void validate() override {}
  void destroy() override {}
  void showCursor(int) override {}
  WindowRect frameRect() const override { return {}; }
  WindowRect clientRect() const override { return {}; }
  bool itemRect(int, WindowRect&) const override { return false; }
  bool place(int, int, int, int) override { return false; }
  void setTitle(const std::string&) override {}
  void acceptDroppedFiles() override {}
  int trackPopupMenu(const std::vector<std::string>&, int, int) override { return -1; }
};

// All numbers share this one window, so records made here differ by number and not by window. It
// is never null, so the factory always has a window to give.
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
    // The layer is emptied while the factory and the controls still exist, because it was given
    // plain pointers to them and they go with the fixture.
    wnResetTables();
    wnResetBindings();
    wnFreeEventPools();
    wnSetWindowFactory(nullptr);
  }
  FakeControl& add(int number, int item, LegacyClass kind, int next = 0) {
    auto& control = controls[item];
    // A next of 0 makes the control point to its own item, a group of one. The map is keyed by
    // item alone, so adding the same item again, even for another window number, destroys the
    // earlier control.
    control = std::make_unique<FakeControl>(kind, next ? next : item);
    wnAttachControl(number, item, control.get());
    return *control;
  }
  NoWindowFactory factory;
  std::map<int, std::unique_ptr<FakeControl>> controls;
};
