/*
 * Looks the widget's object name up in a fixed list of class names.
 */
#include "wingui/legacy/ui/ControlKind.h"

#include <QWidget>
#include <array>

int wnControlKind(const QWidget* control, bool editAsSeven) {
  if (!control) return -1;
  // The index is the returned kind, so the order must not change.
  static const std::array<const char*, 7> classes = {"Button",   "Edit",      "Static",   "ListBox",
                                                      "ComboBox", "ComboLBox", "ScrollBar"};
  const QString name = control->objectName();
  for (std::size_t kind = 0; kind < classes.size(); ++kind) {
    if (name.compare(QLatin1String(classes[kind]), Qt::CaseInsensitive) != 0) continue;
    // 7 lies just past the list's last index, so it clashes with no other kind.
    return kind == 1 && editAsSeven ? 7 : static_cast<int>(kind);
  }
  return -1;
}
