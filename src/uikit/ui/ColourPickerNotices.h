#pragma once
// The notices through which a colour button (and its popup) tells the owning dialog what the user
// did; colour is the button's value, controlId the button's id.
#include <cstdint>

class QWidget;

enum ColourPickerNotice {
  CPN_SELCHANGE = 2025,      // the colour changed
  CPN_DROPDOWN = 2026,       // the popup opened
  CPN_CLOSEUP = 2027,        // the popup closed
  CPN_SELENDOK = 2028,       // a colour was chosen
  CPN_SELENDCANCEL = 2029,   // the popup was cancelled
};

// Implemented by the dialogs and pages that want to hear from their colour buttons.
class ColourPickerParent {
 public:
  virtual ~ColourPickerParent() = default;
  virtual void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) = 0;
};

// Sends the notice to the nearest enclosing ColourPickerParent of the button, if any.
void sendColourPickerNotice(QWidget* button, ColourPickerNotice notice, uint32_t colour);
