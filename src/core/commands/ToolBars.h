#pragma once
// The tool bars of the main frame: their resource names, captions, the View command that shows
// and hides each, and their buttons in order with tool tips. The dynamic-tools bar shows one module
// palette at a time.
#include <string>
#include <vector>

struct ToolButtonDef {
  int id = 0;       // 0 for a separator
  const char* tip;  // may be empty
};

enum class ToolBarPlace { Top, Left, Bottom, Floating };

struct ToolBarDef {
  std::string name;
  std::string caption;
  int viewCommand = 0;  // the command that toggles the bar, 0 for none
  ToolBarPlace place = ToolBarPlace::Top;
  bool shownAtStart = false;
  std::vector<ToolButtonDef> buttons;
};

// The frame's bars in creation order: macros, modules, static tools, dynamic tools ("TB_DYNTOOLS0"),
// then the thirteen module tool bars ("TB_DYNTOOLS_TIN" ... "TB_DYNTOOLS_DRW").
const std::vector<ToolBarDef>& cmFrameToolBars();
// Every palette resource by name, including "TB_DYNTOOLS_3DG_B"; null when there is none.
const ToolBarDef* cmFindToolBar(const std::string& name);
// The palette the dynamic-tools bar shows for a tool palette number (the module switch passes it);
// empty for 0, 16, 18 and numbers outside 0..18, where the bar is hidden.
std::string cmDynamicToolBarName(int palette);
// The palette of a 3D grid tool-bar swap: 1 "TB_DYNTOOLS_3DG", 2 "TB_DYNTOOLS_3DG_B", else empty.
std::string cmGridPaletteName(int which);

constexpr const char* kDynamicToolBar = "TB_DYNTOOLS0";
