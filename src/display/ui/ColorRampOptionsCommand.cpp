#include "display/ui/ColorRampOptionsCommand.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/drawing/DispAtt.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "display/ColorRampSettings.h"
#include "display/Palettes.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/ui/CDlgColorOptions.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// "Color Ramp Options..." of the TIN, borehole, 2D mesh, 2D grid, 2D scatter, 3D mesh, 3D grid,
// 3D scatter and map menus, with the module each passes.
constexpr std::pair<int, int> kRampCommands[] = {
    {37650, MODULE_TIN},    {37288, MODULE_BOREHOLE}, {37154, MODULE_2DMESH}, {37136, MODULE_2DGRID},
    {37165, MODULE_2DSCAT}, {37215, MODULE_3DMESH},   {37191, MODULE_3DGRID}, {37228, MODULE_3DSCAT},
    {38268, MODULE_MAP}};
constexpr int kCurrentModule = 12;
constexpr int kMainGraphicsWindow = 0;
constexpr double kDegrees = 360.0;

// What the palette list holds, to tell whether a dialog changed it.
struct PaletteListState {
  std::vector<paletterec> palettes;
  int current = -1;
};

PaletteListState paletteListState() {
  PaletteListState state;
  for (int i = 0; i < paGetPaletteCount(); ++i) state.palettes.push_back(*paGetPalette(i));
  state.current = paGetCurrentPalette() ? paGetCurrentPaletteIndex() : -1;
  return state;
}

bool sameColors(const std::vector<drColor>& a, const std::vector<drColor>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const drColor& x, const drColor& y) {
    return x.red == y.red && x.green == y.green && x.blue == y.blue;
  });
}

bool samePalettes(const PaletteListState& a, const PaletteListState& b) {
  return a.current == b.current &&
         std::equal(a.palettes.begin(), a.palettes.end(), b.palettes.begin(), b.palettes.end(),
                    [](const paletterec& x, const paletterec& y) {
                      return x.name == y.name && x.values == y.values && sameColors(x.colors, y.colors) &&
                             x.useValues == y.useValues && x.minimum == y.minimum && x.maximum == y.maximum;
                    });
}

enum RampEdit { kRampUnchanged, kRampKept, kPalettesOnlyChanged };

RampEdit editRampSettings(int module) {
  if (module == kCurrentModule) module = tnGetCurrentModule();
  const int slot = cnGetContourSlotForModule(module);
  EContourOptions& contours = cnGetContourOptions(slot);
  contours.UpdateDataRange(slot);
  // A palette of values spans the range the contours are coloured over, the specified one included.
  const double dataLow = contours.GetMinValue(), dataHigh = contours.GetMaxValue();

  paColorRampSettings& settings = paGetColorRampSettings();
  const PaletteListState palettesBefore = paletteListState();
  int method = settings.method;
  drColor color = settings.rampColor;
  // The dialog works in ramp units: degrees for the hue ramp, intensities 0 to 1 otherwise.
  const double scale = method == kRampHue ? 1.0 : kDegrees;
  double low = settings.minHue / scale, high = settings.maxHue / scale;
  bool legend = settings.displayLegend;
  CDlgColorOptions dialog(method, color, low, high, &dataLow, &dataHigh, nullptr, legend);
  dialog.m_legendText = cnGetLabelOptions().legendText;
  const bool ok = dialog.DoModal() == 1;
  if (ok) {
    const double back = method == kRampHue ? 1.0 : kDegrees;
    settings.method = method;
    settings.rampColor = color;
    settings.minHue = low * back;
    settings.maxHue = high * back;
    settings.displayLegend = legend;
    cnGetLabelOptions().legendText = dialog.m_legendText;
    dpSetRebuildAll(1);
  }
  // Palette edits stay after a Cancel too: what is drawn with them is made again.
  const bool palettesChanged = !ok && !samePalettes(palettesBefore, paletteListState());
  if (palettesChanged) dpSetRebuildAll(1);
  // The dialog drew its scales through the drawing layer's ramp; put back the settings' ramp.
  dpSetColorRamp(0);
  return ok ? kRampKept : palettesChanged ? kPalettesOnlyChanged : kRampUnchanged;
}

}  // namespace

bool dpEditColorRampOptions(int module) {
  const int edit = ouCallInGuiThread([module] { return static_cast<int>(editRampSettings(module)); });
  if (edit == kRampUnchanged) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(kMainGraphicsWindow);
  return edit == kRampKept;
}

void dpInstallColorRampOptionsCommand() {
  for (const auto& [id, module] : kRampCommands) cmSetCommandHandler(id, [module = module] { dpEditColorRampOptions(module); });
}
