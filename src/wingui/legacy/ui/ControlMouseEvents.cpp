/*
 * Translates Qt mouse events into the integer fields of the layer's event queue.
 */
#include "wingui/legacy/ui/ControlMouseEvents.h"

#include <QMouseEvent>

#include "wingui/events/EventQueue.h"

// Reads the button that caused the event. Qt reports none for a move, which gives 0, so moves need
// wnHeldButtonCode.
int wnMouseButtonCode(const QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
  }
}

int wnHeldButtonCode(const QMouseEvent* event) {
  const Qt::MouseButtons held = event->buttons();
  return held & Qt::LeftButton ? 1 : held & Qt::MiddleButton ? 2 : held & Qt::RightButton ? 3 : 0;
}

void wnPostControlMouseEvent(int code, int number, int item, const QMouseEvent* event, int button, bool doubleClick) {
  const QPoint at = event->position().toPoint();
  const Qt::KeyboardModifiers keys = event->modifiers();
  // Only the last three digits of the dialog number are posted: 2007 goes out as 7.
  wnPostEventFields(code, number % 1000, item, at.x(), at.y(), button, keys & Qt::ShiftModifier ? 1 : 0,
                    keys & Qt::ControlModifier ? 1 : 0, doubleClick ? 1 : 0);
}
