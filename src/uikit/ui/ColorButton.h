#pragma once
// The colour button and the base of every style picker button: the face shows a sample of the
// value; the main part opens the button's own editor (ChooseValue), the narrow arrow part on the
// right drops down the colour popup. The owning dialog hears of changes through the colour picker
// notices (ColourPickerNotices.h).
#include <QPointer>
#include <QPushButton>
#include <cstdint>

#include "uikit/ColourPopupRules.h"

#include "uikit/ui/ColourPopup.h"

class CColorButton : public QPushButton {
 public:
  CColorButton(int id, QWidget* parent);

  void SetColor(uint32_t colour);
  uint32_t GetColor() const { return m_crColour; }
  // The colour a value of kDefaultColour shows.
  uint32_t ShownColor() const { return m_crColour == kDefaultColour ? m_crDefault : m_crColour; }
  CColourPopup* Popup() const { return m_popup; }
  // A message from the popup (select change, OK or cancel) with its colour.
  void OnPopupNotice(int notice, uint32_t colour);

  uint32_t m_crDefault;
  QString m_strDefaultText;
  QString m_strCustomText = "More Colors...";
  bool m_bTrackSelection = false;

 protected:
  // The main part was clicked. Base: the colour chooser; OK acts as a colour chosen in the popup.
  virtual void ChooseValue();
  // Paints the value into the inner rectangle of the main part.
  virtual void DrawSample(QPainter& painter, const QRect& rect);
  // After a style dialog's OK: repaint and tell the dialog.
  void ValueChosen();

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int arrowWidth() const;
  bool isOverArrow(const QPoint& p) const;
  void onClicked();
  void openPopup();

  uint32_t m_crColour = kDefaultColour;
  QPointer<CColourPopup> m_popup;
  bool m_bOverArrow = false;
  bool m_bArrowPressed = false;
};
