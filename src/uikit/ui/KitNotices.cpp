/*
 * Delivers a notice by asking the receiver at run time whether it is a KitNoticeReceiver; a null
 * receiver fails that cast and answers 0.
 */
#include "uikit/ui/KitNotices.h"

#include <QWidget>

#include "uikit/ui/KitControl.h"

long sendKitNotice(QWidget* receiver, KitNotice notice, QWidget* control, int value) {
  auto* listener = dynamic_cast<KitNoticeReceiver*>(receiver);
  return listener ? listener->OnKitNotice(notice, kitControlId(control), control, value) : 0;
}

long reportButtonClick(QWidget* button, QWidget* owner) {
  return sendKitNotice(owner ? owner : button->parentWidget(), KIT_BUTTON_CLICKED, button);
}
