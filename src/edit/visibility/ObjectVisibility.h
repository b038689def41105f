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

// Whether Display > Hide, Show and Isolate are offered.
struct dpVisibilityMenu {
  bool hide = false;
  bool show = false;
  bool isolate = false;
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
  // The three commands' enabling under the kind's tools (under every tool of the module with
  // anyToolOfModule); without it they are offered while objects of the kind exist.
  std::function<dpVisibilityMenu()> menu;
  bool anyToolOfModule = false;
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
// The node tools' enabling: Hide with a drawn node among the selected, Show with a hidden node (among
// the selected while nodes are selected, else of the object), Isolate while the object has another node.
template <class Node, class ForEachNode, class IsShown>
dpVisibilityMenu dpNodeToolMenu(const std::vector<Node*>& selected, int nodeCount, ForEachNode forEachNode,
                                IsShown shown) {
  dpVisibilityMenu m;
  for (const Node* node : selected) (shown(node) ? m.hide : m.show) = true;
  if (selected.empty())
    forEachNode([&m, &shown](const Node* node) {
      if (!shown(node)) m.show = true;
    });
  m.isolate = nodeCount > 1;
  return m;
}

void dpClearVisibilityKinds();
// The enabling of the three commands in the module with the current tool: that of the kind the tool
// picks; nothing under a tool that picks no kind.
dpVisibilityMenu dpModuleVisibilityMenu(int module);

void dpHideSelected();
void dpShowHidden();
void dpIsolateSelected();
