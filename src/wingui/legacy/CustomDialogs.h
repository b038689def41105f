#pragma once
// Custom dialogs: a dialog without a template, described by a "CUSTOMDIALOG" resource of its record
// id. The resource places the window (layout values against the parent's client area), names its
// title, says whether it is an MDI child or embedded in the frame, and starts the chain of its
// controls.
#include <optional>
#include <string>

struct windowrec;

constexpr const char* kCustomDialogResource = "CUSTOMDIALOG";
constexpr int kCustomDialogMdiPlacement = 8;

struct CustomDialogHeader {
  int top = 0, bottom = 0, left = 0, right = 0;  // layout values
  bool ownClass = false;
  int frameStyle = 0;
  int placement = 0;  // 8 an MDI child, anything else a child embedded in the frame
  unsigned firstId = 0;
  int firstType = 0;
  std::string title;  // at most 254 characters

  bool isMdiChild() const { return placement == kCustomDialogMdiPlacement; }
};

// The header of the custom dialog with that record id; none without a resource.
std::optional<CustomDialogHeader> wnReadCustomDialog(int recordId);

// After the window of a dialog record has been made: a custom dialog is marked as an MDI or
// embedded child and gets the controls of its chain. 1 when done or when the dialog is not a
// custom dialog; 0 when its controls could not be built (the message is shown).
int wnBuildCustomDialogControls(windowrec* record);
