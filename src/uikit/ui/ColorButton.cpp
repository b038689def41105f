/*
 * Splits one push button into two click targets and turns what the user picks into notices for the
 * dialog. The press and move handlers record where the mouse is, and the click handler then
 * chooses between the popup and ChooseValue. Results from the popup and from the base colour
 * chooser both come in through OnPopupNotice, which stores the colour before sending any notice.
 * Painting derives the sunken look from the same press flags and from whether the popup pointer is
 * set.
 */
#include "uikit/ui/ColorButton.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/ColourPopup.h"
#include "uikit/ui/ColourValue.h"
#include "uikit/ui/KitControl.h"

CColorButton::CColorButton(int id, QWidget* parent)
    : QPushButton(parent), m_crDefault(kitColourValue(palette().color(QPalette::Dark))) {
  setKitControlId(this, id);
  setMouseTracking(true);
  connect(this, &QPushButton::clicked, this, [this] { onClicked(); });
}

// Sends no notice, so a dialog can set the colour without hearing its own change back.
void CColorButton::SetColor(uint32_t colour) {
  m_crColour = colour;
  update();
}

// The arrow part is 2 x edge + 7 pixels wide, as the popup's boxes count their edges.
int CColorButton::arrowWidth() const { return 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 7; }

bool CColorButton::isOverArrow(const QPoint& p) const { return rect().contains(p) && p.x() >= width() - arrowWidth(); }

void CColorButton::mousePressEvent(QMouseEvent* event) {
  m_bArrowPressed = isOverArrow(event->position().toPoint());
  m_bOverArrow = m_bArrowPressed;
  QPushButton::mousePressEvent(event);
}

void CColorButton::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  const bool over = isOverArrow(event->position().toPoint());
  if (over != m_bOverArrow) {
    m_bOverArrow = over;
    // Hover alone changes nothing on the face, so a repaint is asked for only during a drag.
    if (event->buttons() & Qt::LeftButton) update();
  }
  QPushButton::mouseMoveEvent(event);
}

void CColorButton::keyPressEvent(QKeyEvent* event) {
  // A click made with the space bar has no mouse position; clearing flags left by an earlier mouse
  // move sends it to ChooseValue.
  if (event->key() == Qt::Key_Space) m_bArrowPressed = m_bOverArrow = false;
  QPushButton::keyPressEvent(event);
}

void CColorButton::onClicked() {
  // The popup needs both press and release on the arrow. A press on the arrow released over the
  // main part runs ChooseValue instead.
  if (m_bArrowPressed && m_bOverArrow)
    openPopup();
  else
    ChooseValue();
  m_bArrowPressed = false;
}

void CColorButton::openPopup() {
  // The popup shows itself in its constructor and deletes itself on closing, so it is held in a
  // QPointer and never deleted here.
  m_popup = new CColourPopup(this, m_crColour, m_strDefaultText, m_strCustomText);
  update();
  sendColourPickerNotice(this, CPN_DROPDOWN, m_crColour);
}

void CColorButton::ChooseValue() {
  // ShownColor replaces kDefaultColour by m_crDefault, giving the chooser a real colour to start
  // from.
  QColorDialog chooser(kitQColor(ShownColor()), this);
  if (chooser.exec() == QDialog::Accepted) OnPopupNotice(CPN_SELENDOK, kitColourValue(chooser.selectedColor()));
}

void CColorButton::ValueChosen() {
  update();
  sendColourPickerNotice(this, CPN_SELCHANGE, m_crColour);
}

void CColorButton::OnPopupNotice(int notice, uint32_t colour) {
  switch (notice) {
    case CPN_SELENDOK: {
      // Deletion on close is deferred, so the pointer is cleared by hand; the button then counts
      // as closed for painting and for whoever handles the notices.
      m_popup.clear();
      const uint32_t before = m_crColour;
      SetColor(colour);
      sendColourPickerNotice(this, CPN_CLOSEUP, colour);
      sendColourPickerNotice(this, CPN_SELENDOK, colour);
      // With tracking on, pointing at red has already stored red and sent CPN_SELCHANGE, so OK on
      // red sends only CPN_CLOSEUP and CPN_SELENDOK.
      if (colour != before) sendColourPickerNotice(this, CPN_SELCHANGE, colour);
      break;
    }
    case CPN_SELENDCANCEL:
      m_popup.clear();
      // The popup passes its starting colour on cancel, which undoes what tracking stored
      // meanwhile.
      SetColor(colour);
      sendColourPickerNotice(this, CPN_CLOSEUP, colour);
      sendColourPickerNotice(this, CPN_SELENDCANCEL, colour);
      break;
    case CPN_SELCHANGE:
      if (!m_bTrackSelection) break;
      SetColor(colour);
      sendColourPickerNotice(this, CPN_SELCHANGE, colour);
      break;
    default: break;
  }
}

void CColorButton::DrawSample(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, kitQColor(ShownColor()));
  painter.setPen(Qt::black);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int arrow = arrowWidth();
  const QRect mainPart(0, 0, width() - arrow, height());
  const QRect arrowPart(width() - arrow, 0, arrow, height());
  const bool popupOpen = !m_popup.isNull();
  const bool pressed = isDown() || popupOpen;
  for (const QRect& part : {mainPart, arrowPart}) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = part;
    // An open popup sinks both parts; otherwise only the part that was pressed sinks, found by
    // comparing "is the arrow part" with m_bArrowPressed.
    const bool partPressed = popupOpen || (pressed && (part == arrowPart) == m_bArrowPressed);
    option.state |= partPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  }
  if (hasFocus() || popupOpen) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = mainPart.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
  const QPoint c = arrowPart.center();
  const QPolygon triangle({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)});
  const QColor arrowColour = isEnabled() ? Qt::black : palette().color(QPalette::Disabled, QPalette::Text);
  painter.setPen(arrowColour);
  painter.setBrush(arrowColour);
  painter.drawPolygon(triangle);
  // A disabled button shows its arrow in the disabled text colour and no sample at all.
  if (!isEnabled()) return;
  const int shift = pressed && !m_bArrowPressed ? 1 : 0;
  // The shift moves the sample without resizing it: with a main part 49 wide, x runs from 5 to 43,
  // or 6 to 44 when pressed.
  const QRect inner = mainPart.adjusted(5 + shift, 5 + shift, -5 + shift, -5 + shift);
  painter.setClipRect(inner);
  painter.setBrush(Qt::NoBrush);
  DrawSample(painter, inner);
}
