#pragma once
// The palette that drops down from a colour button: 40 named colours in 8 columns, an optional
// default box above them and an optional custom box below that leads to the colour chooser.
// It reports every change to its button and ends with OK or cancel, then deletes itself.
#include <QString>
#include <QWidget>
#include <cstdint>

class CColorButton;

class CColourPopup : public QWidget {
 public:
  // Opens at the button's bottom-left corner (kept on the screen), starting at colour.
  CColourPopup(CColorButton* button, uint32_t colour, const QString& defaultText, const QString& customText);

  int CurrentIndex() const { return m_nCurrent; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void layOut();
  QRect boxRect(int index) const;
  int indexAt(const QPoint& p) const;
  void changeSelection(int index);
  // OK on the custom box asks the colour chooser first; its cancel ends as a cancel.
  void endSelection(bool ok);
  uint32_t colourOf(int index) const;

  CColorButton* m_button;
  uint32_t m_crInitial;
  QString m_strDefaultText;
  QString m_strCustomText;
  int m_nBoxSize = 18;
  int m_nMargin;
  int m_nCurrent;
  int m_nCellsTop = 0;
  QRect m_defaultRect;
  QRect m_customRect;
  bool m_bEnded = false;
};
