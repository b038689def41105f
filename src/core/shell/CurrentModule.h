#pragma once
// The module the user works in and the interactive tool in force. The module decides the main menu
// and the tool palette; switching it makes the palette's default tool current.
#include <functional>

enum Module {
  MODULE_NONE = -1,
  MODULE_TIN = 0,
  MODULE_BOREHOLE,
  MODULE_SOLID,
  MODULE_2DMESH,
  MODULE_2DGRID,
  MODULE_2DSCAT,
  MODULE_3DMESH,
  MODULE_3DGRID,
  MODULE_3DSCAT,
  MODULE_MAP,
  MODULE_GIS,
  MODULE_1DMESH,
  MODULE_COUNT
};

// The view tools of every module's palette.
constexpr int kToolPan = 0x8020, kToolZoom = 0x8021, kToolRotate = 0x8022;

// The main frame, told on the UI thread when the module changed; it shows the module's menu,
// palette and button (tnModuleMenuNumber, tnModulePalette).
class ModuleSwitchHost {
 public:
  virtual ~ModuleSwitchHost() = default;
  virtual void moduleChanged(int module) = 0;
};
void tnSetModuleSwitchHost(ModuleSwitchHost* host);
// What else follows a switch, on the calling thread: the selections are cleared or kept, the explorer
// shows the new module's root and the select tools' overlays take the new tool. The program installs
// both when it starts; the tool follower hears the tool left and the tool taken.
void tnSetSwitchFollowers(std::function<void(int module)> module,
                          std::function<void(int previousTool, int tool)> tool);

int tnGetCurrentModule();
// -1 when the module already is current (nothing changes), else the new module.
int tnSetCurrentModule(int module);
void tnSelectFirstModule();
int tnGetCurrentTool();
// Also gives the main graphics window the tool's cursor.
void tnSetCurrentTool(int tool);
// The tool whose selection is on screen: the current tool, or under Pan, Zoom and Rotate (which keep
// the selection) the tool in force before them.
int tnGetSelectionTool();
// The main graphics window takes the current tool's cursor (when the window exists).
void tnSetToolCursor();
int tnGetCurrentPalette();

// The module's main-menu number: the module number with GIS (10) and 1D Mesh (11) exchanged.
int tnModuleMenuNumber(int module);
int tnModulePalette(int module);
int tnModuleDefaultTool(int module);
// The cursor number of a tool: 7 pan, 5 zoom, 8 rotate, 9 knife, 2 cross hair, 0 arrow.
int tnToolCursor(int tool);
// The module's name on its module button.
const char* tnModuleName(int module);

// No module, tool "Select Vertices", palette 0; for a new session and for tests.
void tnResetModuleState();
