/*
 * Draws a picture button and posts its click under the item's number. The mouse handlers feed
 * m_state, which decides whether the press or the release counts as the click, and painting reads
 * the look from it. The control record is looked up again at each use instead of being kept.
 */
#include "wingui/legacy/ui/LegacyIconButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/ControlMouseEvents.h"
#include "wingui/legacy/ui/ControlPictures.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

LegacyIconButton::LegacyIconButton(LegacyDialogWindow* dialog, int item, bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName(kWindowClass);
  setFocusPolicy(Qt::ClickFocus);
  wnAttachDialogControl(dialog, item, this, groupStart);
}

LegacyIconButton::~LegacyIconButton() { wnDetachDialogControl(m_number, m_item); }

int LegacyIconButton::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

// Drawn off screen first, so that a disabled button's checkerboard lies over face and picture alike.
void LegacyIconButton::paintEvent(QPaintEvent*) {
  QImage face(size(), QImage::Format_RGB32);
  QPainter p(&face);
  // Any look but ICON_UP is drawn sunken, the latched one included.
  const bool down = m_state.look() != ICON_UP;
  qDrawWinButton(&p, face.rect(), palette(), down, &palette().button());
  if (m_state.look() == ICON_LATCHED) p.fillRect(face.rect(), wnLatchedFaceBrush());
  controlrec* record = wnFindDialogControl(m_number, m_item);
  QRect pictureArea;
  if (wnShowsPicture(record)) {
    const QImage picture = wnKeyedPictureImage(*wnControlBinding(record)->picture);
    // The picture moves one pixel right and down with the sunken face, from (2, 1) to (3, 2).
    pictureArea = QRect(down ? QPoint(3, 2) : QPoint(2, 1), picture.size());
    p.drawImage(pictureArea.topLeft(), picture);
  }
  // The painter has to finish before the mask alters the same image. Without a picture the area
  // stays empty, so a disabled button gets no mask.
  p.end();
  if (!isEnabled() && !pictureArea.isEmpty()) wnBlendDisableMask(face, pictureArea);
  QPainter(this).drawImage(0, 0, face);
}

void LegacyIconButton::mousePressEvent(QMouseEvent* event) {
  const int button = wnMouseButtonCode(event);
  if (!button) return;
  controlrec* record = wnFindDialogControl(m_number, m_item);
  const bool latching = record && (record->state & STATE_LATCHING);
  const IconButtonState::Press press = m_state.Pressed(wnShowsPicture(record), latching);
  update();
  if (!press.clickEvent) return;
  // Focus is taken before posting, so an edit that commits on losing it does so ahead of the
  // click.
  setFocus(Qt::MouseFocusReason);
  wnPostControlMouseEvent(m_item, m_number, m_item, event, button, false);
}

void LegacyIconButton::mouseMoveEvent(QMouseEvent* event) {
  if (m_state.Moved(rect().contains(event->position().toPoint()))) update();
}

void LegacyIconButton::mouseReleaseEvent(QMouseEvent* event) {
  // Read before Released() updates the state, so that the end of a held press repaints even when
  // the mouse was let go outside and no click follows.
  const bool capturing = m_state.capturing();
  const bool clicked = m_state.Released(rect().contains(event->position().toPoint()));
  if (capturing) update();
  if (!clicked) return;
  setFocus(Qt::MouseFocusReason);
  wnPostControlMouseEvent(m_item, m_number, m_item, event, 0, false);
}
