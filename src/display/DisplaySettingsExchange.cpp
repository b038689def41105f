/*
 * Runs the settings exchange of each display category in enum order, then that of the
 * contour-option slots. A table of routines, partly filled here and completed by other modules,
 * says how a category is exchanged, and a parallel table of flags says whether a theme chooses it.
 * The z magnification needs extra care because it has its own theme flag but is exchanged together
 * with the view.
 */
#include "display/DisplaySettingsExchange.h"

#include <array>

#include "core/settings/SettingsExchange.h"
#include "core/view/ViewRecord.h"
#include "display/ColorRampSettings.h"
#include "display/DisplayThemeData.h"
#include "display/GeneralDisplay.h"
#include "display/GisDisplayOptions.h"
#include "display/PlotAxes.h"
#include "display/VectorOptions.h"
#include "display/contour/ContourOptionSlots.h"
#include "gis/export/GisExportSettings.h"

namespace {

enum class FlagSet { General, Dataset, Module };

// Names one flag of a theme: which of its three arrays, and the position there. The position need
// not follow the category order: Mesh1D comes fourth among the module categories yet uses module
// flag 11, so Mesh2D after it uses 3.
struct CategoryFlag {
  FlagSet set;
  int index;
};

// By category, in the order of DisplayCategory.
constexpr CategoryFlag kCategoryFlags[] = {
    {FlagSet::General, kThemeView},           {FlagSet::General, kThemeDrawingGrid},
    {FlagSet::General, kThemeTriad},          {FlagSet::General, kThemeBackground},
    {FlagSet::General, kThemeLighting},       {FlagSet::General, kThemePlotAxes},
    {FlagSet::Dataset, kThemeCrossSections},  {FlagSet::Dataset, kThemeCellShading},
    {FlagSet::Dataset, kThemeContourLabels},  {FlagSet::Dataset, kThemeVectors},
    {FlagSet::Dataset, kThemeColorRamp},      {FlagSet::Dataset, kThemeIsoSurfaces},
    {FlagSet::Module, 0},  {FlagSet::Module, 1},  {FlagSet::Module, 2},  {FlagSet::Module, 11},
    {FlagSet::Module, 3},  {FlagSet::Module, 4},  {FlagSet::Module, 5},  {FlagSet::Module, 6},
    {FlagSet::Module, 7},  {FlagSet::Module, 8},  {FlagSet::Module, 9},  {FlagSet::Module, 10},
};
constexpr int kCategoryCount = static_cast<int>(DisplayCategory::Count);
// Catches a category added without its flag, but not two entries in the wrong order.
static_assert(std::size(kCategoryFlags) == kCategoryCount);

constexpr int kStoredContourSlots = 9;

bool flagOn(const EDisplayThemeData& choice, CategoryFlag flag) {
  switch (flag.set) {
    case FlagSet::General: return choice.generalFlags[flag.index] != 0;
    case FlagSet::Dataset: return choice.datasetFlags[flag.index] != 0;
    case FlagSet::Module: return choice.moduleFlags[flag.index] != 0;
  }
  return false;
}

// Writing stops after the exchange. Reading and resetting go on to correct the method and apply
// the ramp, so the display follows the new settings.
void exchangeColorRamp(int mode) {
  paExchangeColorRampSettings(mode);
  if (mode == 1) return;
  // A solid colour is no ramp method; the options never offer it.
  if (paGetColorRampSettings().method == kRampSolid) paGetColorRampSettings().method = kRampHue;
  dpSetColorRamp(0);
}

std::array<std::function<void(int)>, kCategoryCount>& exchanges() {
  // Built on the first call, so a module can plug in its routine however early it starts. Entries
  // not filled here stay empty and are skipped by the exchange loop.
  static std::array<std::function<void(int)>, kCategoryCount> table = [] {
    std::array<std::function<void(int)>, kCategoryCount> t;
    t[static_cast<int>(DisplayCategory::DrawingGrid)] = dpExchangeDrawingGridOptions;
    t[static_cast<int>(DisplayCategory::PlotAxes)] = [](int mode) { dpGetPlotAxes().Exchange(mode); };
    t[static_cast<int>(DisplayCategory::ContourLabels)] = cnExchangeLabelOptions;
    t[static_cast<int>(DisplayCategory::Vectors)] = arExchangeVectorOptions;
    t[static_cast<int>(DisplayCategory::ColorRamp)] = exchangeColorRamp;
    // The GIS choice carries the field format of the shapefile exports with the layers' symbology.
    t[static_cast<int>(DisplayCategory::Gis)] = [](int mode) {
      giExchangeSettings(mode);
      dpExchangeGisDisplayOptions(mode);
    };
    return t;
  }();
  return table;
}

void readZMagnificationOnly() {
  double k = maGetZMagnification();
  stExchangeDouble("Viewing", "Z Magnification Factor", &k, 0, 0);
  maSetZMagnification(k);
}

}  // namespace

int dpThemeFlagOfContourSlot(int slot) {
  constexpr int kFlags[kStoredContourSlots] = {kThemeTinContours,   kTheme2dMeshContours, kTheme2dGridContours,
                                               kTheme3dMeshContours, kTheme3dGridContours, kThemeMapContours,
                                               kTheme2dMeshContours, kTheme2dMeshContours, kThemeIsoSurfaces};
  // Slots 6 and 7 share the flag of slot 1. The -1 for a slot out of range must not be used as an
  // index.
  return slot >= 0 && slot < kStoredContourSlots ? kFlags[slot] : -1;
}

void dpSetDisplaySettingsExchange(DisplayCategory category, std::function<void(int mode)> exchange) {
  exchanges()[static_cast<int>(category)] = std::move(exchange);
}

void dpAddDisplaySettingsExchange(DisplayCategory category, std::function<void(int mode)> exchange) {
  std::function<void(int)>& slot = exchanges()[static_cast<int>(category)];
  if (!slot) {
    slot = std::move(exchange);
    return;
  }
  // The old routine is moved into the new one before the slot is overwritten. Repeated additions
  // nest, so routines added as A, B and C run in that order.
  slot = [first = std::move(slot), then = std::move(exchange)](int mode) {
    first(mode);
    then(mode);
  };
}

void dpExchangeDisplaySettings(int mode, const EDisplayThemeData* choice) {
  // Writing ignores the theme's choice, so the store receives the settings of every category that
  // has a routine.
  if (mode == 1) choice = nullptr;
  const bool zChosen = !choice || choice->generalFlags[kThemeZMagnification];
  for (int c = 0; c < kCategoryCount; ++c) {
    const auto& exchange = exchanges()[c];
    const bool chosen = !choice || flagOn(*choice, kCategoryFlags[c]);
    // The view is handled apart because its z magnification may be wanted alone. In mode 2 nothing
    // happens here, so the factor is not reset when only its own flag is on.
    if (c == static_cast<int>(DisplayCategory::View) && !chosen) {
      if (zChosen && mode == 0) readZMagnificationOnly();
      continue;
    }
    if (!chosen || !exchange) continue;
    // Saved before the exchange, since reading the view overwrites the factor. With the view
    // chosen and the z flag off, a factor of 5 is 5 again afterwards, whatever the store holds.
    const double zBefore = maGetZMagnification();
    exchange(mode);
    if (c == static_cast<int>(DisplayCategory::View) && !zChosen) maSetZMagnification(zBefore);
  }
  for (int slot = 0; slot < kStoredContourSlots; ++slot)
    if (!choice || choice->datasetFlags[dpThemeFlagOfContourSlot(slot)])
      cnGetContourOptions(slot).Exchange(mode, slot);
}
