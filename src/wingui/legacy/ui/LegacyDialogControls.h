#pragma once
// The standard controls of legacy dialogs: edits that commit when they lose the focus, push
// buttons, the layer's own check boxes and radio buttons with their shaded (read-only) state, the
// invisible radio-group control ("RadioGroupCls") that holds a group's value, and static texts.
// Each attaches itself to its item of the dialog and registers in the dialog's tab order.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "wingui/legacy/ui/LegacyWidget.h"

class LegacyDialogWindow;
struct ControlBinding;

class LegacyEdit : public LegacyWidget<QLineEdit> {
 public:
  LegacyEdit(LegacyDialogWindow* dialog, int item, bool groupStart = true);
  ~LegacyEdit() override;
  LegacyClass controlClass() const override { return LegacyClass::Edit; }
  std::string text() const override { return QLineEdit::text().toStdString(); }
  void setText(const std::string& text) override { QLineEdit::setText(QString::fromStdString(text)); }
  int nextInGroup() const override;
  void redraw() override;
  void takeFocus(bool selectAll) override;
  void selection(int& start, int& count) const override;
  void selectText(int start, int count) override { setSelection(start, count); }
  // A single-line edit takes Enter as OK of its dialog instead of the dialog's Enter.
  void setSingleLine(bool singleLine) { m_singleLine = singleLine; }

 protected:
  // Keys typed into an edit are the edit's: the frame's shortcuts wait until it loses the focus.
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
  bool m_singleLine = false;
};

class LegacyPushButton : public LegacyWidget<QPushButton> {
 public:
  LegacyPushButton(LegacyDialogWindow* dialog, int item, const QString& caption, bool groupStart = true);
  ~LegacyPushButton() override;
  LegacyClass controlClass() const override { return LegacyClass::PushButton; }
  std::string text() const override { return QPushButton::text().toStdString(); }
  void setText(const std::string& text) override { QPushButton::setText(QString::fromStdString(text)); }
  int nextInGroup() const override;
  void takeFocus(bool) override { setFocus(Qt::OtherFocusReason); }

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
};

// Check box or radio button drawn by the layer: the glyph shows the shaded state too.
class LegacyCheckButton : public LegacyWidget<QAbstractButton> {
 public:
  LegacyCheckButton(LegacyDialogWindow* dialog, int item, bool radio, const QString& caption, bool groupStart);
  ~LegacyCheckButton() override;
  LegacyClass controlClass() const override { return m_radio ? LegacyClass::RadioButton : LegacyClass::CheckBox; }
  std::string text() const override { return QAbstractButton::text().toStdString(); }
  void setText(const std::string& text) override { QAbstractButton::setText(QString::fromStdString(text)); }
  int check() const override { return m_check; }
  void setCheck(int state) override;
  int nextInGroup() const override;
  void redraw() override { update(); }
  QSize sizeHint() const override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second click of a double click does not toggle: the press that comes with it is undone.
  void mouseDoubleClickEvent(QMouseEvent*) override { setDown(false); }
  void paintEvent(QPaintEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
  bool m_radio;
  int m_check = 0;
};

// Holds no pixels: its value is the position of the checked button among first..last.
class LegacyRadioGroup : public LegacyWidget<QWidget> {
 public:
  static constexpr const char* kWindowClass = "RadioGroupCls";
  LegacyRadioGroup(LegacyDialogWindow* dialog, int item, int firstButton, int lastButton);
  ~LegacyRadioGroup() override;
  LegacyClass controlClass() const override { return LegacyClass::RadioGroup; }
  int checkedButton() const override;
  bool checkButton(int position) override;
  int nextInGroup() const override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item, m_first, m_last;
};

// Disabled, the text stays readable: word-wrapped grey on the button face.
class LegacyStatic : public LegacyWidget<QLabel> {
 public:
  LegacyStatic(LegacyDialogWindow* dialog, int item, const QString& caption);
  ~LegacyStatic() override;
  LegacyClass controlClass() const override { return LegacyClass::Static; }
  std::string text() const override { return QLabel::text().toStdString(); }
  void setText(const std::string& text) override { QLabel::setText(QString::fromStdString(text)); }
  int nextInGroup() const override { return m_item; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
};
