/*
 * Lays out, places and shows itself on construction, then keeps one current index that mouse and
 * keys both move through changeSelection. Every ending, whether by release, key or loss of the
 * window, goes through endSelection, which reports to the button exactly once. Colour boxes have
 * indexes from 0 up, while the default and custom boxes have special indexes with their own
 * rectangles. Drawing, hit testing and tooltips share boxRect, so they agree on where a box lies.
 */
#include "uikit/ui/ColourPopup.h"

#include <algorithm>
#include <QColorDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/ColourValue.h"

namespace {

// QRect::right() is left + width - 1, so the edges are computed instead: a QRect at (10, 20) sized
// 30 x 40 becomes {10, 20, 40, 60}.
KitRect toKitRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

CColourPopup::CColourPopup(CColorButton* button, uint32_t colour, const QString& defaultText, const QString& customText)
    : QWidget(button, Qt::Popup),
      m_button(button),
      m_crInitial(colour),
      m_strDefaultText(defaultText),
      m_strCustomText(customText),
      m_nMargin(style()->pixelMetric(QStyle::PM_DefaultFrameWidth)),
      m_nCurrent(popupStartIndex(colour, !defaultText.isEmpty(), !customText.isEmpty())) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  // Keeps at least 7 pixels between the margins: a margin of 2 leaves the box at 18, a margin of 6
  // raises it to 19.
  m_nBoxSize = std::max(m_nBoxSize, 2 * m_nMargin + 7);
  // Must come before the placement below, which uses the width and height set here.
  layOut();
  const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
  QScreen* screen = QGuiApplication::screenAt(buttonRect.center());
  // screenAt gives null when the button's centre lies on no screen.
  if (!screen) screen = QGuiApplication::primaryScreen();
  const KitRect placed = popupPlacement(toKitRect(buttonRect), width(), height(), toKitRect(screen->availableGeometry()));
  move(placed.left, placed.top);
  show();
  setFocus();
}

// Stacks the default box, the colour cells and the custom box, moving y down past each. With a
// margin of 2, boxes of 18 and a font height of 15, a text box takes 25, so the default box starts
// at 2 and the cells at 27. A box without text takes no room and its rectangle stays null, so it
// is neither hit nor drawn.
void CColourPopup::layOut() {
  const int cellsWidth = 2 * m_nMargin + kPopupColumns * m_nBoxSize;
  const int cellsHeight = 2 * m_nMargin + kPopupRows * m_nBoxSize;
  const QFontMetrics metrics(font());
  const int textBoxHeight = metrics.height() + 4 * m_nMargin + 2;
  const int textWidth = std::max(metrics.horizontalAdvance(m_strDefaultText), metrics.horizontalAdvance(m_strCustomText));
  const int w = std::max(cellsWidth, textWidth + 2 * m_nMargin);
  int y = m_nMargin;
  if (!m_strDefaultText.isEmpty()) {
    m_defaultRect = QRect(m_nMargin, y, w - 2 * m_nMargin, textBoxHeight - m_nMargin);
    y += textBoxHeight;
  }
  const int cellsTop = y;
  y += cellsHeight;
  if (!m_strCustomText.isEmpty()) {
    m_customRect = QRect(m_nMargin, y, w - 2 * m_nMargin, textBoxHeight - m_nMargin);
    y += textBoxHeight;
  }
  m_nCellsTop = cellsTop;
  resize(w, y + m_nMargin);
}

QRect CColourPopup::boxRect(int index) const {
  if (index == POPUP_DEFAULT_BOX) return m_defaultRect;
  if (index == POPUP_CUSTOM_BOX) return m_customRect;
  if (index < 0) return {};
  // Centres the cells when a long text makes the popup wider than they need. In 8 columns, index
  // 10 is row 1, column 2; with a width of 148, a margin of 2 and cells starting at 27, its corner
  // is (38, 47).
  const int left = (width() - kPopupColumns * m_nBoxSize) / 2;
  const int top = m_nCellsTop + m_nMargin;
  return {left + (index % kPopupColumns) * m_nBoxSize, top + (index / kPopupColumns) * m_nBoxSize, m_nBoxSize,
          m_nBoxSize};
}

int CColourPopup::indexAt(const QPoint& p) const {
  if (m_defaultRect.contains(p)) return POPUP_DEFAULT_BOX;
  if (m_customRect.contains(p)) return POPUP_CUSTOM_BOX;
  for (int i = 0; i < kPopupColourCount; ++i)
    if (boxRect(i).contains(p)) return i;
  return POPUP_NO_BOX;
}

uint32_t CColourPopup::colourOf(int index) const {
  if (index == POPUP_DEFAULT_BOX) return kDefaultColour;
  // Any other negative index stands for no choice of colour and yields the starting one.
  return index >= 0 ? popupColour(index).value : m_crInitial;
}

void CColourPopup::changeSelection(int index) {
  if (index == m_nCurrent) return;
  update(boxRect(m_nCurrent));
  m_nCurrent = index;
  update(boxRect(m_nCurrent));
  // Moving onto a box with a negative index repaints but sends nothing; its colour reaches the
  // button only at the end.
  if (index >= 0) m_button->OnPopupNotice(CPN_SELCHANGE, colourOf(index));
}

void CColourPopup::endSelection(bool ok) {
  if (m_bEnded) return;
  // Set before hide() and close(), since both can raise hideEvent, which would otherwise end the
  // selection a second time as a cancel.
  m_bEnded = true;
  uint32_t colour = m_crInitial;
  if (ok && m_nCurrent == POPUP_CUSTOM_BOX) {
    // Hiding, unlike closing, does not delete the popup, so its members stay usable while the
    // chooser runs.
    hide();
    QColorDialog chooser(kitQColor(m_crInitial == kDefaultColour ? m_button->m_crDefault : m_crInitial), m_button);
    ok = chooser.exec() == QDialog::Accepted;
    if (ok) colour = kitColourValue(chooser.selectedColor());
  } else if (ok && m_nCurrent != POPUP_NO_BOX) {
    colour = colourOf(m_nCurrent);
  } else {
    // OK with no box selected counts as a cancel and returns the starting colour.
    ok = false;
  }
  // Copied first so that no member is read once close() has set off the deletion.
  CColorButton* button = m_button;
  close();
  button->OnPopupNotice(ok ? CPN_SELENDOK : CPN_SELENDCANCEL, colour);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event) {
  const int index = indexAt(event->position().toPoint());
  // Gaps and margins leave the selection where it was.
  if (index != POPUP_NO_BOX) changeSelection(index);
}

// Inside the popup, between boxes too, the release takes the box last pointed at.
void CColourPopup::mouseReleaseEvent(QMouseEvent* event) { endSelection(rect().contains(event->position().toPoint())); }

void CColourPopup::keyPressEvent(QKeyEvent* event) {
  // popupMoveIndex is told which text boxes exist, as the popup may lack either.
  const bool hasDefault = !m_strDefaultText.isEmpty(), hasCustom = !m_strCustomText.isEmpty();
  switch (event->key()) {
    case Qt::Key_Left: changeSelection(popupMoveIndex(m_nCurrent, PopupKey::Left, hasDefault, hasCustom)); break;
    case Qt::Key_Right: changeSelection(popupMoveIndex(m_nCurrent, PopupKey::Right, hasDefault, hasCustom)); break;
    case Qt::Key_Up: changeSelection(popupMoveIndex(m_nCurrent, PopupKey::Up, hasDefault, hasCustom)); break;
    case Qt::Key_Down: changeSelection(popupMoveIndex(m_nCurrent, PopupKey::Down, hasDefault, hasCustom)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: endSelection(true); break;
    case Qt::Key_Escape: endSelection(false); break;
    default: QWidget::keyPressEvent(event);
  }
}

// Closing by any other way (a click elsewhere, losing the activation) is a cancel.
void CColourPopup::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!m_bEnded) endSelection(false);
}

bool CColourPopup::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int index = indexAt(help->pos());
  // Only colour boxes have names; elsewhere a tooltip still showing is removed.
  if (index >= 0)
    QToolTip::showText(help->globalPos(), QString::fromUtf8(popupColour(index).name), this);
  else
    QToolTip::hideText();
  return true;
}

void CColourPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const auto drawTextBox = [&](int index, const QString& text) {
    const QRect r = boxRect(index);
    // An absent default or custom box has a null rectangle.
    if (r.isNull()) return;
    painter.setPen(index == m_nCurrent ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, Qt::AlignCenter, text);
  };
  drawTextBox(POPUP_DEFAULT_BOX, m_strDefaultText);
  drawTextBox(POPUP_CUSTOM_BOX, m_strCustomText);
  for (int i = 0; i < kPopupColourCount; ++i) {
    const QRect r = boxRect(i);
    if (i == m_nCurrent) {
      painter.setPen(palette().color(QPalette::Highlight));
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The inset leaves the outline of the selected box visible: a box of 18 with a margin of 2
    // gets a 12 x 12 patch.
    painter.fillRect(r.adjusted(m_nMargin + 1, m_nMargin + 1, -m_nMargin - 1, -m_nMargin - 1),
                     kitQColor(popupColour(i).value));
  }
}
