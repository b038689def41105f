/*
 * Stores control ids as a Qt property and finds controls by them. A hover notice records the
 * control and goes up the parents to the first KitHintHost; that host later asks
 * kitMoveOverHoveredControl whether a move is still over the same control.
 */
#include "uikit/ui/KitControl.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "uikit/KitFrame.h"

namespace {

const char* const kIdProperty = "zeltControlId";

// Turns null by itself when the control is destroyed, so the test in kitMoveOverHoveredControl
// never meets a dead pointer.
QPointer<QWidget> hoveredControl;

}  // namespace

void setKitControlId(QWidget* control, int id) { control->setProperty(kIdProperty, id); }

QLabel* kitLabel(const QString& text, int id, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  setKitControlId(label, id);
  return label;
}

int kitControlId(const QWidget* control) { return control ? control->property(kIdProperty).toInt() : 0; }

void kitSetUnitsLabels(const QWidget* window, const std::function<bool(int id, char* text)>& unitsText) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // unitsText writes straight into this buffer: at most 255 bytes of UTF-8 and the terminator.
    char text[256] = "";
    const int id = kitControlId(label);
    if (id != 0 && unitsText(id, text)) label->setText(QString::fromUtf8(text));
  }
}

void kitClearControlHints(const QWidget* window, int key) {
  for (const QWidget* child : window->findChildren<QWidget*>())
    if (const int id = kitControlId(child)) kitFrame().clearControlHint(key, id);
}

// Level by level, so that a dialog's own control wins over one of the same id on a page it holds.
QWidget* kitDialogItem(const QWidget* parent, int id) {
  // Widgets without an id answer 0, so a search for 0 would match the first of them.
  if (!parent || id == 0) return nullptr;
  QList<QWidget*> level = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  while (!level.isEmpty()) {
    QList<QWidget*> next;
    for (QWidget* child : level) {
      if (kitControlId(child) == id) return child;
      next += child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    // With id 5 on both a button of the dialog and a field inside a page, the button is found in
    // the first round and the page's children are not reached.
    level = std::move(next);
  }
  return nullptr;
}

void kitNotifyHover(QWidget* control) {
  hoveredControl = control;
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (auto* host = dynamic_cast<KitHintHost*>(w)) {
      host->controlHovered(kitControlId(control));
      return;
    }
}

bool kitMoveOverHoveredControl(const QWidget* host, const QMouseEvent* event) {
  // childAt gives the innermost child, which may be a list's viewport; hence the ancestor test
  // below.
  const QWidget* under = host->childAt(event->position().toPoint());
  return under && hoveredControl && (under == hoveredControl || hoveredControl->isAncestorOf(under));
}
