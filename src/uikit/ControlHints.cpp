/*
 * Chooses hint texts by control id, derives help contexts, and remembers the last id so that a
 * repeated one reports no change.
 */
#include "uikit/ControlHints.h"

std::string dlgControlHint(const std::string& storedHint, int controlId) {
  if (!storedHint.empty()) return storedHint;
  switch (controlId) {
    case IDC_KIT_HELP: return "Click to get help.";
    case IDC_KIT_OK: return "Click to accept all changes.";
    case IDC_KIT_CANCEL: return "Click to cancel changes.";
    default: return {};
  }
}

std::string sheetButtonHint(int controlId) {
  switch (controlId) {
    case IDC_KIT_HELP: return "Click to get help";
    case IDC_KIT_OK: return "Click to accept all changes";
    case IDC_KIT_CANCEL: return "Click to ignore all changes";
    default: return {};
  }
}

int dlgHelpContext(const std::string& helpPath, int key, bool& htmlHelp) {
  htmlHelp = helpPath.find(".chm") != std::string::npos;
  // Key 12034 gives 34 for the old help.
  return htmlHelp ? key : key % 1000;
}

bool HintTracker::changeTo(int id) {
  // Since -1 is also the reset state, passing -1 right after a reset returns false.
  if (id == last_) return false;
  last_ = id;
  return true;
}
