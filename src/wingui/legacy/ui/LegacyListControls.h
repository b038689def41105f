#pragma once
// The list box and the drop-down list of legacy dialogs. Each item carries a number (its item
// data), which is what a binding reads and chooses by; a choice by the user is the control's
// command. Shaded (read-only), a list hides its items and a drop-down list its text; a click
// releases either, and a click with Shift on a released one shades it again.
#include <QComboBox>
#include <QListWidget>

#include "wingui/legacy/ui/LegacyWidget.h"

class LegacyDialogWindow;

class LegacyListBox : public LegacyWidget<QListWidget> {
 public:
  LegacyListBox(LegacyDialogWindow* dialog, int item, bool groupStart = true);
  ~LegacyListBox() override;
  LegacyClass controlClass() const override { return LegacyClass::ListBox; }
  int nextInGroup() const override;
  int chosenData() const override;
  void chooseData(int data) override;
  void redraw() override { viewport()->update(); }
  void addChoice(const QString& text, int data);
  std::vector<std::string> itemTexts() const override;
  void setItems(const std::vector<std::string>& texts) override;
  bool selectPosition(int position) override;
  void setCaret(int position) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The rows' clicks come through the viewport, past the control's own busy gate.
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
};

class LegacyComboBox : public LegacyWidget<QComboBox> {
 public:
  LegacyComboBox(LegacyDialogWindow* dialog, int item, bool groupStart = true);
  ~LegacyComboBox() override;
  LegacyClass controlClass() const override { return LegacyClass::ComboBox; }
  int nextInGroup() const override;
  int chosenData() const override;
  void chooseData(int data) override;
  void redraw() override { update(); }
  void addChoice(const QString& text, int data) { addItem(text, data); }
  std::vector<std::string> itemTexts() const override;
  void setItems(const std::vector<std::string>& texts) override;
  bool selectPosition(int position) override;
  void setDropDownWidth(int characters) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
};
