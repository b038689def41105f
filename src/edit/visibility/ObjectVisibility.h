#pragma once
// Display > Visibility: Hide acts on the selected objects of every kind at once; Show and Isolate on the
// kind that the current selection tool picks. Each kind of object keeps its own visibility and
// registers how its objects are hidden, shown and isolated; kinds join as they are built.
#include <functional>
#include <string>
#include <vector>

struct dpHideOutcome {
  bool hidden = false;   // something was hidden
  bool already = false;  // a selected object was hidden already
};

struct dpVisibilityKind {
  int order = 0;           // place in Hide's sequence: TINs, boreholes, ..., scatter sets
  std::vector<int> tools;  // the selection tools that pick the kind
  std::function<void(dpHideOutcome&)> hideSelected;
  std::function<bool()> showHidden;  // true when the command counts as done
  std::function<bool()> anySelected;
  // Called with something of the kind selected; true when the command counts as done.
  std::function<bool()> isolateSelected;
  std::string isolateWithoutSelection;  // the warning when nothing of the kind is selected, or empty
};

void dpAddVisibilityKind(dpVisibilityKind kind);
void dpClearVisibilityKinds();

void dpHideSelected();
void dpShowHidden();
void dpIsolateSelected();
