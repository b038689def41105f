/*
 * Keeps the current module, tool and palette as process-wide atomics and runs what follows a
 * change. A module switch stores the module and its palette, then goes through tnSetCurrentTool,
 * so the tool follower and the cursor come before the host and the module follower. Module numbers
 * index the module table directly, so its rows must keep the order of the Module enum.
 */
#include "core/shell/CurrentModule.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "wingui/os/GuiThreadCall.h"
#include "wingui/windows/WindowCursors.h"
#include "wingui/windows/WindowRecords.h"

namespace {

struct ModuleEntry {
  const char* name;
  int palette;
  int defaultTool;
};

constexpr std::array<ModuleEntry, MODULE_COUNT> kModules{{
    {"TINs", 1, 0x8100},
    {"Boreholes", 2, 0x8200},
    {"Solids", 3, 0x8300},
    {"2D Mesh", 4, 0x8400},
    {"2D Grid", 6, 0x8500},
    {"2D Scatter Point", 8, 0x8600},
    {"3D Mesh", 9, 0x8700},
    {"3D Grid", 11, 0x8800},
    {"3D Scatter Point", 13, 0x8900},
    {"Map", 14, 37981},
    {"GIS", 15, 40332},
    {"1D Mesh", 17, 38652},
}};

// Stands in as the default tool when there is no valid module; it equals the default tool of the
// TINs row.
constexpr int kSelectVertices = 0x8100;
constexpr int kMainGraphicsWindow = 0;

// Tools that create or place something and show the cross hair.
constexpr int kCrossHairTools[]{
    0x8104, 0x8107, 0x8203, 0x8204, 0x8206, 0x8403, 0x840a, 0x8504, 0x8505, 0x8506, 0x8602, 0x8806, 0x8807, 0x8808,
    0x8a03, 0x8a04, 0x8a05, 0x8a08, 0x8a09, 0x8a0a, 0x8a0b, 38204};
constexpr int kKnifeTools[]{0x8302, 0x8707, 0x8802};

std::atomic<int> currentModule{MODULE_NONE};
std::atomic<int> currentTool{kSelectVertices};
std::atomic<int> selectionTool{kSelectVertices};
std::atomic<int> currentPalette{0};
ModuleSwitchHost* switchHost = nullptr;
std::function<void(int)> moduleFollower;
std::function<void(int, int)> toolFollower;

bool validModule(int module) { return module >= 0 && module < MODULE_COUNT; }

bool isViewTool(int tool) { return tool == kToolPan || tool == kToolZoom || tool == kToolRotate; }

// Taking the array by reference lets the compiler deduce its length, so a tool added to a list
// needs no count changed.
template <std::size_t N>
bool contains(const int (&tools)[N], int tool) {
  return std::find(tools, tools + N, tool) != tools + N;
}

void tellHost(int module) {
  if (switchHost) ouRunInGuiThread([module] { switchHost->moduleChanged(module); });
}

}  // namespace

void tnSetModuleSwitchHost(ModuleSwitchHost* host) { switchHost = host; }

void tnSetSwitchFollowers(std::function<void(int module)> module,
                          std::function<void(int previousTool, int tool)> tool) {
  moduleFollower = std::move(module);
  toolFollower = std::move(tool);
}

int tnGetCurrentModule() { return currentModule.load(); }

int tnSetCurrentModule(int module) {
  // The current module and any number outside 0 to 11 both give -1 and leave module, tool and
  // palette alone. MODULE_NONE is therefore refused here and comes back only through
  // tnResetModuleState.
  if (module == currentModule.load() || !validModule(module)) return -1;
  currentModule.store(module);
  currentPalette.store(tnModulePalette(module));
  // Runs after the two stores, so a tool follower that asks for the module or palette gets the new
  // ones.
  tnSetCurrentTool(tnModuleDefaultTool(module));
  tellHost(module);
  if (moduleFollower) moduleFollower(module);
  return module;
}

void tnSelectFirstModule() { tnSetCurrentModule(MODULE_TIN); }

int tnGetCurrentTool() { return currentTool.load(); }

int tnGetSelectionTool() { return selectionTool.load(); }

void tnSetCurrentTool(int tool) {
  const int previous = currentTool.exchange(tool);
  // After tool 0x8203 and then Pan (0x8020), the current tool is 0x8020 while the selection tool
  // is still 0x8203.
  if (!isViewTool(tool)) selectionTool.store(tool);
  // Setting the tool already in force still calls the follower, with both arguments equal.
  if (toolFollower) toolFollower(previous, tool);
  tnSetToolCursor();
}

void tnSetToolCursor() {
  // Only a graphics window that exists takes the cursor; asking the layer for one would make it.
  if (wnGetWindowRecord(kMainGraphicsWindow, false, false))
    ouSetWindowCursor(kMainGraphicsWindow, -1, tnToolCursor(currentTool.load()));
}

int tnGetCurrentPalette() { return currentPalette.load(); }

int tnModuleMenuNumber(int module) {
  if (module == MODULE_GIS) return MODULE_1DMESH;
  if (module == MODULE_1DMESH) return MODULE_GIS;
  return module;
}

int tnModulePalette(int module) { return validModule(module) ? kModules[module].palette : 0; }

int tnModuleDefaultTool(int module) { return validModule(module) ? kModules[module].defaultTool : kSelectVertices; }

int tnToolCursor(int tool) {
  if (tool == kToolPan) return 7;
  if (tool == kToolZoom) return 5;
  if (tool == kToolRotate) return 8;
  if (contains(kKnifeTools, tool)) return 9;
  if (contains(kCrossHairTools, tool)) return 2;
  return 0;
}

const char* tnModuleName(int module) { return validModule(module) ? kModules[module].name : ""; }

// Stores the values directly, so no follower, host or cursor call results; the installed host and
// followers stay in place.
void tnResetModuleState() {
  currentModule.store(MODULE_NONE);
  currentTool.store(kSelectVertices);
  selectionTool.store(kSelectVertices);
  currentPalette.store(0);
}
