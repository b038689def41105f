#include "core/commands/ModuleMenuState.h"

#include <array>

#include "core/shell/CurrentModule.h"

namespace {

enum class DataRule {
  Always,
  TinData,
  BoreholeSamples,
  CrossSections,
  Mesh2dData,
  Grid2dData,
  Scatter2dData,
  Scatter2dExists,
  Mesh3dData,
  Grid3dFlow,
  Grid3dData,
  OrthoCellCentred,
  OrthoOff,
  Grid2dExists,
  Scatter3dData,
  Scatter3dExists,
};

struct DataItem {
  int module;
  int id;
  DataRule rule;
};

constexpr DataItem kDataItems[]{
    {MODULE_TIN, 37649, DataRule::TinData},
    {MODULE_TIN, 37652, DataRule::Always},
    {MODULE_TIN, 37651, DataRule::Always},
    {MODULE_TIN, 37657, DataRule::Always},
    {MODULE_TIN, 37650, DataRule::Always},
    {MODULE_BOREHOLE, 37287, DataRule::BoreholeSamples},
    {MODULE_BOREHOLE, 37288, DataRule::Always},
    {MODULE_SOLID, 37827, DataRule::CrossSections},
    {MODULE_2DMESH, 37153, DataRule::Mesh2dData},
    {MODULE_2DMESH, 37156, DataRule::Always},
    {MODULE_2DMESH, 37161, DataRule::Always},
    {MODULE_2DMESH, 37154, DataRule::Always},
    {MODULE_2DMESH, 37155, DataRule::Always},
    {MODULE_2DGRID, 37135, DataRule::Grid2dData},
    {MODULE_2DGRID, 37138, DataRule::Always},
    {MODULE_2DGRID, 37137, DataRule::Always},
    {MODULE_2DGRID, 37143, DataRule::Always},
    {MODULE_2DGRID, 37136, DataRule::Always},
    {MODULE_2DSCAT, 37163, DataRule::Scatter2dData},
    {MODULE_2DSCAT, 37164, DataRule::Scatter2dExists},
    {MODULE_2DSCAT, 37165, DataRule::Scatter2dExists},
    {MODULE_3DMESH, 37214, DataRule::Mesh3dData},
    {MODULE_3DMESH, 37217, DataRule::Always},
    {MODULE_3DMESH, 37216, DataRule::Always},
    {MODULE_3DMESH, 37224, DataRule::Always},
    {MODULE_3DMESH, 37215, DataRule::Always},
    {MODULE_3DMESH, 37221, DataRule::Always},
    {MODULE_3DMESH, 37222, DataRule::Always},
    {MODULE_3DMESH, 37218, DataRule::CrossSections},
    {MODULE_3DGRID, 37196, DataRule::Grid3dFlow},
    {MODULE_3DGRID, 37189, DataRule::Grid3dData},
    {MODULE_3DGRID, 37193, DataRule::Always},
    {MODULE_3DGRID, 37192, DataRule::Always},
    {MODULE_3DGRID, 37201, DataRule::Always},
    {MODULE_3DGRID, 37191, DataRule::Always},
    {MODULE_3DGRID, 37190, DataRule::OrthoCellCentred},
    {MODULE_3DGRID, 37194, DataRule::CrossSections},
    {MODULE_3DGRID, 37198, DataRule::OrthoOff},
    {MODULE_3DGRID, 37199, DataRule::OrthoOff},
    {MODULE_3DGRID, 37187, DataRule::Grid2dExists},
    {MODULE_3DSCAT, 37226, DataRule::Scatter3dData},
    {MODULE_3DSCAT, 37227, DataRule::Scatter3dExists},
    {MODULE_3DSCAT, 37228, DataRule::Scatter3dExists},
    {MODULE_MAP, 38266, DataRule::Always},
    {MODULE_MAP, 38267, DataRule::Always},
    {MODULE_MAP, 38268, DataRule::Always},
};

constexpr int kDisplayOptions = 37322, kRefresh = 37324, kFrameImage = 37315, kHide = 37317, kShow = 37332,
              kIsolate = 37318, kGeneralMode = 37316, kOrthoMode = 37323, kConvertToCad = 37343, kViewAngle = 37721,
              kWindowBounds = 37715, kPlanView = 37718, kFrontView = 37716, kSideView = 37720, kObliqueView = 37717,
              kPrevious = 37719;

// The tool-bar buttons that read the flag of a menu item.
constexpr std::array<std::pair<int, int>, 4> kButtonItems{{{32820, kHide}, {32821, kShow}, {32822, kIsolate}, {38270, kOrthoMode}}};

bool holds(DataRule rule, const ModuleMenuFacts& f) {
  switch (rule) {
    case DataRule::Always: return true;
    case DataRule::TinData: return f.tinHasData;
    case DataRule::BoreholeSamples: return f.boreholeSampleData;
    case DataRule::CrossSections: return f.crossSectionsExist;
    case DataRule::Mesh2dData: return f.mesh2dHasData;
    case DataRule::Grid2dData: return f.grid2dHasData;
    case DataRule::Scatter2dData: return f.scatter2dExists && f.scatter2dHasData;
    case DataRule::Scatter2dExists: return f.scatter2dExists;
    case DataRule::Mesh3dData: return f.mesh3dHasData;
    case DataRule::Grid3dFlow: return f.grid3dExists && f.grid3dHasCellFlow;
    case DataRule::Grid3dData: return f.grid3dExists && f.grid3dHasData;
    case DataRule::OrthoCellCentred: return f.orthoMode && f.grid3dCellCentred;
    case DataRule::OrthoOff: return !f.orthoMode;
    case DataRule::Grid2dExists: return f.grid2dExists;
    case DataRule::Scatter3dData: return f.scatter3dExists && f.scatter3dHasData;
    case DataRule::Scatter3dExists: return f.scatter3dExists;
  }
  return false;
}

int menuItemOf(int id) {
  for (const auto& [button, item] : kButtonItems)
    if (button == id) return item;
  return id;
}

}  // namespace

bool ModuleMenuState::enabled(int id) const {
  const auto found = flags.find(menuItemOf(id));
  return found != flags.end() && found->second;
}

std::string ModuleMenuState::viewText(int id) const {
  if (id == kPlanView) return planViewText;
  if (id == kFrontView) return frontViewText;
  if (id == kSideView) return sideViewText;
  return {};
}

ModuleMenuState BuildModuleMenuState(int module, const ModuleMenuFacts& facts) {
  ModuleMenuState state;
  for (int id : {kDisplayOptions, kRefresh, kFrameImage, kConvertToCad, kWindowBounds, kPlanView, kFrontView, kSideView,
                 kPrevious})
    state.flags[id] = true;
  for (const DataItem& item : kDataItems) state.flags[item.id] = true;

  // The single-slice view exists only with a 3D grid; its axis views replace plan, front and side.
  const bool ortho = facts.grid3dExists && facts.orthoMode;
  state.flags[kGeneralMode] = state.flags[kOrthoMode] = facts.grid3dExists;
  state.flags[kViewAngle] = state.flags[kObliqueView] = !ortho;
  if (ortho) {
    state.planViewText = "View the &K axis\tShift+P";
    state.frontViewText = "View the &I axis\tShift+F";
    state.sideViewText = "View the &J axis\tShift+S";
  }

  for (const DataItem& item : kDataItems)
    if (item.module == module || item.rule == DataRule::CrossSections) state.flags[item.id] = holds(item.rule, facts);

  const bool knownModule = module >= MODULE_TIN && module <= MODULE_3DSCAT;
  state.flags[kHide] = knownModule && facts.canHide;
  state.flags[kShow] = knownModule && facts.canShow;
  state.flags[kIsolate] = knownModule && facts.canIsolate;
  return state;
}
