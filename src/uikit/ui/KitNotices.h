#pragma once
// The messages through which kit controls tell a window what the user did: a reflecting button's
// click, a file-name static's new path after browsing, and a dialog tool bar's button command.
// Unanswered notices answer 0, as an unhandled window message does.
class QWidget;

enum KitNotice {
  KIT_TOOLBAR_COMMAND = 1069,  // value: the command id of the tool-bar button
  KIT_BUTTON_CLICKED = 1331,   // a reflecting button was clicked
  KIT_FILE_NAME_SET = 1332,    // a file-name static took a browsed path
};

// Implemented by the windows that hear these notices (every kit dialog does).
class KitNoticeReceiver {
 public:
  virtual ~KitNoticeReceiver() = default;
  // control: the sending control; controlId its id.
  virtual long OnKitNotice(KitNotice notice, int controlId, QWidget* control, int value) { return 0; }
};

// Sends the notice to receiver when it hears notices; 0 otherwise.
long sendKitNotice(QWidget* receiver, KitNotice notice, QWidget* control, int value = 0);
// The click notice of a reflecting button: to its owner when it has one, else to its parent.
long reportButtonClick(QWidget* button, QWidget* owner);
