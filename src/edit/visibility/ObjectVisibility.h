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
  int module = -1;         // the module whose menus offer the commands for the kind
  std::function<bool()> hasObjects;  // something of the kind exists to act on
  std::vector<int> tools;  // the selection tools that pick the kind
  std::function<void(dpHideOutcome&)> hideSelected;
  std::function<bool()> showHidden;  // true when the command counts as done
  std::function<bool()> anySelected;
  // Called with something of the kind selected; true when the command counts as done.
  std::function<bool()> isolateSelected;
  std::string isolateWithoutSelection;  // the warning when nothing of the kind is selected, or empty
};

// A kind of the same order as one registered before replaces it, so a module installed twice counts once.
void dpAddVisibilityKind(dpVisibilityKind kind);

// Hide's step of a kind with a selection list: each shown member is hidden; a hidden one tells the
// outcome that it was hidden already.
template <class Object, class IsShown, class Hide>
void dpHideEachSelected(const std::vector<Object*>& selected, dpHideOutcome& outcome, IsShown shown, Hide hide) {
  for (Object* object : selected) {
    if (!shown(object)) {
      outcome.already = true;
      continue;
    }
    hide(object);
    outcome.hidden = true;
  }
}
void dpClearVisibilityKinds();
// True when a kind of the module has objects: the three commands then have something to act on or
// to warn about.
bool dpModuleHasVisibilityObjects(int module);

void dpHideSelected();
void dpShowHidden();
void dpIsolateSelected();
