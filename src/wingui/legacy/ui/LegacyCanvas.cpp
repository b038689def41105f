#include "wingui/legacy/ui/LegacyCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/ui/ControlAttachment.h"
#include "wingui/legacy/ui/ControlMouseEvents.h"
#include "wingui/legacy/ui/CanvasSurface.h"
#include "wingui/legacy/ui/ControlPictures.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

namespace {

// The chart that a plot routine places in the canvas.
constexpr char kCanvasPlot[] = "canvasplot";

// The editing keys a canvas reports; Enter, Escape and Tab stay with the dialog.
int keyCode(int key) {
  switch (key) {
    case Qt::Key_Backspace: return WN_BACKSPACE;
    case Qt::Key_Delete: return WN_DELETE;
    case Qt::Key_Left: return WN_LEFT;
    case Qt::Key_Right: return WN_RIGHT;
    case Qt::Key_Up: return WN_UP;
    case Qt::Key_Down: return WN_DOWN;
    default: return 0;
  }
}

// The frame that the program chose for the canvas; the control's own edge carries it, as Qt draws
// nothing outside a widget.
void drawFrame(QPainter& p, const QRect& rect, const QPalette& palette, unsigned state) {
  // A resource may give several frame bits; the first in this order wins.
  if (state & STATE_FRAME_RAISED)
    qDrawShadePanel(&p, rect, palette, false, 1, nullptr);
  else if (state & STATE_FRAME_SUNKEN_TWICE)
    qDrawWinPanel(&p, rect, palette, true, nullptr);
  else if (state & STATE_FRAME_SUNKEN)
    qDrawShadePanel(&p, rect, palette, true, 1, nullptr);
  else if (!(state & STATE_FRAME_NONE))
    qDrawShadeRect(&p, rect, palette, true, 1, 0, nullptr);
}

}  // namespace

LegacyCanvas::LegacyCanvas(LegacyDialogWindow* dialog, int item, bool groupStart)
    : LegacyWidget(dialog), m_dialog(dialog), m_number(dialog->number()), m_item(item) {
  setObjectName(kWindowClass);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  wnAttachDialogControl(dialog, item, this, groupStart);
}

LegacyCanvas::~LegacyCanvas() { wnDetachDialogControl(m_number, m_item); }

void LegacyCanvas::resizeEvent(QResizeEvent* event) {
  LegacyWidget::resizeEvent(event);
  if (!m_surface)
    m_surface = std::make_unique<CanvasSurface>(m_number, m_item, palette().button().color(), [this] { update(); });
  if (!m_surface->resize(size() * devicePixelRatioF())) m_surface.reset();
}

int LegacyCanvas::nextInGroup() const { return m_dialog->nextInGroup(m_item); }

void LegacyCanvas::paintEvent(QPaintEvent*) {
  if (findChild<QWidget*>(kCanvasPlot, Qt::FindDirectChildrenOnly)) return;
  QPainter p(this);
  controlrec* record = wnFindDialogControl(m_number, m_item);
  if (!wnShowsPicture(record)) {
    if (m_surface)
      p.drawImage(rect(), m_surface->picture());
    else
      p.fillRect(rect(), palette().button());
    const ControlBinding* binding = wnControlBinding(record);
    const bool erased = binding && binding->frameErased;
    drawFrame(p, rect(), palette(), erased ? STATE_FRAME_NONE : (record ? record->state : 0));
    return;
  }
  QImage picture = wnPictureImage(*wnControlBinding(record)->picture).scaled(size());
  if (!isEnabled()) wnBlendDisableMask(picture, picture.rect());
  p.drawImage(0, 0, picture);
}

void LegacyCanvas::mousePressEvent(QMouseEvent* event) {
  const int button = wnMouseButtonCode(event);
  if (!button) return;
  setFocus(Qt::MouseFocusReason);
  wnPostControlMouseEvent(m_item, m_number, m_item, event, button, false);
}

void LegacyCanvas::mouseReleaseEvent(QMouseEvent* event) {
  wnPostControlMouseEvent(WN_BUTTON_UP, m_number, m_item, event, 0, false);
}

void LegacyCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  wnPostControlMouseEvent(m_item, m_number, m_item, event, wnMouseButtonCode(event), true);
}

// Moves count only over the active dialog, so that a canvas under another window stays quiet.
void LegacyCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dialog->isActiveWindow()) return;
  const int button = wnHeldButtonCode(event);
  wnPostControlMouseEvent(button ? WN_DRAG : WN_MOVE, m_number, m_item, event, button, false);
}

void LegacyCanvas::keyPressEvent(QKeyEvent* event) {
  const int code = keyCode(event->key());
  if (!code) {
    QWidget::keyPressEvent(event);
    return;
  }
  const Qt::KeyboardModifiers keys = event->modifiers();
  wnPostEventFields(code, m_number, m_item, 0, 0, 0, keys & Qt::ShiftModifier ? 1 : 0, keys & Qt::ControlModifier ? 1 : 0,
                    0);
}
