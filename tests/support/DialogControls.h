#pragma once
// A dialog's controls driven by their ids, as a user drives them.
#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

#include "uikit/ui/KitControl.h"

namespace dialogcontrols {

// Picks an item of a combo box and sends the activation a user's pick sends.
inline void choose(QWidget* dialog, int id, int index) {
  auto* combo = qobject_cast<QComboBox*>(kitDialogItem(dialog, id));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}
inline bool on(QWidget* dialog, int id) { return kitDialogItem(dialog, id)->isEnabled(); }
inline void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }

}  // namespace dialogcontrols
