#include "uikit/ui/KitControl.h"

#include <QLabel>

namespace {

const char* const kIdProperty = "zeltControlId";

}  // namespace

void setKitControlId(QWidget* control, int id) { control->setProperty(kIdProperty, id); }

QLabel* kitLabel(const QString& text, int id, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  setKitControlId(label, id);
  return label;
}

int kitControlId(const QWidget* control) { return control ? control->property(kIdProperty).toInt() : 0; }

QWidget* kitDialogItem(const QWidget* parent, int id) {
  if (!parent || id == 0) return nullptr;
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (kitControlId(child) == id) return child;
  return nullptr;
}

void kitNotifyHover(QWidget* control) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (auto* host = dynamic_cast<KitHintHost*>(w)) {
      host->controlHovered(kitControlId(control));
      return;
    }
}
