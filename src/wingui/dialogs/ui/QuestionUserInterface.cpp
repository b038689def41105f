#include "wingui/dialogs/ui/QuestionUserInterface.h"

#include <QApplication>
#include <QThread>

#include "platform/ui/PostedWork.h"
#include "wingui/dialogs/ui/DlgYesNoCancel.h"

namespace {

// The dialog's icon type; a question asked without an icon shows none, as the plain message boxes do.
int dialogType(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return 2;
    case MessageIcon::Error: return 3;
    case MessageIcon::None: return 4;
    default: return 0;
  }
}

int askOnThisThread(const MessageBoxRequest& request) {
  CDlgYesNoCancel dialog(QApplication::activeWindow());
  dialog.m_text = QString::fromStdString(request.text);
  dialog.m_yesCaption = QString::fromStdString(request.yesLabel);
  dialog.m_noCaption = QString::fromStdString(request.noLabel);
  dialog.m_cancelCaption = QString::fromStdString(request.cancelLabel);
  dialog.m_type = dialogType(request.icon);
  dialog.DoModal();
  switch (dialog.Answer()) {
    case 1: return IDYES;
    case 0: return IDNO;
    default: return IDCANCEL;
  }
}

}  // namespace

int QuestionUserInterface::messageBox(const MessageBoxRequest& request) {
  const bool ownCaptions = !request.yesLabel.empty() || !request.noLabel.empty() || !request.cancelLabel.empty();
  if (request.buttons != MessageButtons::YesNoCancel || !ownCaptions) return inner_.messageBox(request);
  if (QThread::currentThread() == thread()) return askOnThisThread(request);
  int answer = IDCANCEL;
  ouRunPostedUiWork(this, [&] { answer = askOnThisThread(request); });
  return answer;
}
