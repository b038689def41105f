#pragma once
// The kit's text edit: Escape first restores the text the field had when it was entered, Enter
// leaves a single-line field (committing it) and still presses the default button, a field
// entered with Tab has its text selected, and hovering is reported to the dialog. With tool tips
// enabled (as every edit starts), a text wider than the field shows whole in a hover tip.
#include <QLineEdit>

#include "uikit/ui/FixedFont.h"

class CToolTipZELT;
class HoverTipDriver;

class CEditZELT : public QLineEdit {
 public:
  CEditZELT(int id, QWidget* parent);

  virtual void Show(bool show) { setVisible(show); }
  virtual void SetDouble(double value, int decimals);
  virtual void SetInt(int value);
  // Sets the text and makes it the one Escape restores.
  void SetText(const QString& text);
  void SetBlankAllowed(bool allowed);
  void SetFixedFont(bool on);
  // Lets the hover tip of a truncated text show (on at construction).
  void EnableToolTips(bool enable) { m_toolTips = enable; }
  CToolTipZELT* Tip() const;
  // Puts a text into the field through the field's own filter; false when refused.
  virtual bool SetWindowText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The field's own context menu takes Qt's focus from it, but the user has not left the field:
  // nothing is committed when the menu opens, nothing saved anew when it closes.
  bool leavesForOwnMenu(const QFocusEvent* event);
  bool backFromOwnMenu(const QFocusEvent* event);

  QString m_savedText;
  bool m_hasFocus = false;
  bool m_blankAllowed = false;

 private:
  FixedFontSwitch m_fixedFont;
  bool m_toolTips = true;
  bool m_ownMenuUp = false;
  HoverTipDriver* m_tipDriver;  // child of this edit
};
