#pragma once
// Status-bar hints and help topics of kit dialogs and property sheets.
#include <string>

enum KitControlId { IDC_KIT_OK = 1, IDC_KIT_CANCEL = 2, IDC_KIT_HELP = 56565 };

// The hint of a dialog's control: the hint store's text, else the standard texts of OK, Cancel
// and Help; empty for every other control.
std::string dlgControlHint(const std::string& storedHint, int controlId);
// The hint of a property sheet's own buttons; empty for any other control.
std::string sheetButtonHint(int controlId);
// The help context of a dialog key: the key itself for HTML help (a path containing ".chm"),
// key % 1000 for the old help.
int dlgHelpContext(const std::string& helpPath, int key, bool& htmlHelp);

// Sends each new hint once: hovering the same control again sends nothing.
class HintTracker {
 public:
  // True when id differs from the last one (and remembers it).
  bool changeTo(int id);
  void reset() { last_ = -1; }
  int last() const { return last_; }

 private:
  int last_ = -1;
};
