/*
 * Handles the editing session of a kit text field, from gaining the focus to losing it. Gaining
 * the focus saves the text, Escape compares against that copy, and Enter drops the focus so that
 * derived fields commit in their focusOutEvent. A context menu opened by the field interrupts the
 * session without ending it, which the two OwnMenu helpers detect for this class and its derived
 * ones. Hover tips run through a driver that shares its last position with the other edits.
 */
#include "uikit/ui/EditZELT.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "base/text/FormatReal.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ToolTipZELT.h"

namespace {

// Every kit edit kind shares one last hover position.
KitPoint g_editLastHover = kNoHoverPosition;

}  // namespace

CEditZELT::CEditZELT(int id, QWidget* parent)
    : QLineEdit(parent),
      m_tipDriver(new HoverTipDriver(this, g_editLastHover, [this] { return text(); }, [this] { return m_toolTips; })) {
  // The position is shared, so a new edit clears what an earlier one left there.
  g_editLastHover = kNoHoverPosition;
  setKitControlId(this, id);
  setMouseTracking(true);
}

// Goes through the virtual SetWindowText, so a derived field's filter also judges the formatted
// number.
void CEditZELT::SetDouble(double value, int decimals) {
  SetWindowText(QString::fromStdString(ouFormatReal(value, decimals, 15, 0)));
}

void CEditZELT::SetInt(int value) { SetWindowText(QString::number(value)); }

void CEditZELT::SetText(const QString& text) {
  m_savedText = text;
  SetWindowText(text);
}

bool CEditZELT::SetWindowText(const QString& text) {
  setText(text);
  return true;
}

void CEditZELT::SetBlankAllowed(bool allowed) {
  m_blankAllowed = allowed;
  repaint();
}

void CEditZELT::SetFixedFont(bool on) { m_fixedFont.Set(this, on); }

void CEditZELT::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // A field entered with "12" and changed to "15" goes back to "12" on the first Escape; on the
    // second the texts match and the ignored event travels on to the dialog.
    if (text() != m_savedText) {
      SetWindowText(m_savedText);
      event->accept();  // the dialog stays open; a second Escape cancels it
    } else {
      event->ignore();
    }
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The focus-out handler runs inside this call, so the value is committed before the key goes
    // any further.
    clearFocus();  // commits the field before the dialog acts on Enter
    QLineEdit::keyPressEvent(event);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Only a popup whose parent is this edit counts; a popup of another widget is an ordinary loss of
// focus.
bool CEditZELT::leavesForOwnMenu(const QFocusEvent* event) {
  const QWidget* popup = QApplication::activePopupWidget();
  m_ownMenuUp = event->reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this;
  return m_ownMenuUp;
}

bool CEditZELT::backFromOwnMenu(const QFocusEvent* event) {
  const bool back = m_ownMenuUp && event->reason() == Qt::PopupFocusReason;
  // Cleared on every return of the focus, whatever the reason, so an old menu cannot affect a
  // later visit.
  m_ownMenuUp = false;
  return back;
}

void CEditZELT::focusInEvent(QFocusEvent* event) {
  if (backFromOwnMenu(event)) return QLineEdit::focusInEvent(event);
  m_savedText = text();
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) selectAll();
  m_hasFocus = true;
}

void CEditZELT::focusOutEvent(QFocusEvent* event) {
  // m_hasFocus stays true while the menu is up, so a derived field goes on treating its text as
  // being edited.
  if (leavesForOwnMenu(event)) return QLineEdit::focusOutEvent(event);
  m_hasFocus = false;
  QLineEdit::focusOutEvent(event);
}

CToolTipZELT* CEditZELT::Tip() const { return m_tipDriver->Tip(); }

void CEditZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  m_tipDriver->MouseMoved(event->position().toPoint());
  QLineEdit::mouseMoveEvent(event);
}
