#include "wingui/legacy/ui/CustomControlWidgets.h"

#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/ui/LegacyCanvas.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/legacy/ui/LegacyFrame.h"
#include "wingui/legacy/ui/LegacyIconButton.h"
#include "wingui/legacy/ui/LegacyListControls.h"
#include "wingui/legacy/ui/LegacyScrollBar.h"

namespace {

QWidget* makeWidget(LegacyDialogWindow* dialog, const CustomControl& c) {
  const QString caption = QString::fromStdString(c.caption);
  switch (c.kind) {
    case KIND_CUSTOM_DIALOG: {
      auto* panel = new QWidget(dialog);
      panel->setObjectName("CustomDialogCls");
      return panel;
    }
    case KIND_CANVAS: return new LegacyCanvas(dialog, c.item);
    case KIND_PUSH_BUTTON: return new LegacyPushButton(dialog, c.item, caption);
    case KIND_STATIC: return new LegacyStatic(dialog, c.item, caption);
    case KIND_EDIT: {
      auto* edit = new LegacyEdit(dialog, c.item);
      edit->QLineEdit::setText(caption);
      return edit;
    }
    case KIND_SCROLL_BAR: return new LegacyScrollBar(dialog, c.item, c.vertical);
    case KIND_CHECK_BOX: return new LegacyCheckButton(dialog, c.item, false, caption, true);
    case KIND_LIST_BOX: return new LegacyListBox(dialog, c.item);
    case KIND_COMBO_BOX: return new LegacyComboBox(dialog, c.item);
    case KIND_ICON_BUTTON: return new LegacyIconButton(dialog, c.item);
    case KIND_FRAME: return new LegacyFrame(dialog, c.item);
    default: return nullptr;
  }
}

}  // namespace

bool wnCreateCustomControlWidget(LegacyDialogWindow* dialog, const CustomControl& control) {
  QWidget* widget = makeWidget(dialog, control);
  if (!widget) return false;
  widget->setGeometry(control.left, control.top, control.width, control.height);
  widget->show();
  return true;
}
