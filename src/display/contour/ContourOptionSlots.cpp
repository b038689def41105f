/*
 * Holds the option slots, a separate working copy called current, and the tolerances and label
 * options in one state object built on first use. Selecting a slot copies it into current, derives
 * range, tolerances, values and palette there, and copies the result back. Edits made to current
 * alone are therefore overwritten by the next selection of a valid slot; lasting changes go into
 * the slot first.
 */
#include "display/contour/ContourOptionSlots.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "core/view/DataExtents.h"
#include "display/FillPalette.h"

namespace {

constexpr int kFlowLineSlot = 6;
constexpr FontHandle kLabelFont = 2;

struct ContourOptionState {
  std::vector<EContourOptions> slots;
  EContourOptions current;
  double valueTolerance = 1e-8;
  float coarseTolerance = 1e-6f;
  double splineStep = 0.0;
  ContourLabelOptions labels;
};

uint32_t standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return drColorToRGB(color);
}

ContourLabelOptions defaultLabelOptions() {
  ContourLabelOptions options;
  options.attributes.SetAllFormat(0, standardColor(1), kLabelFont, 0, 0, 3, 2, nullptr);
  options.legendText.SetAllFormat(1, standardColor(1), kLabelFont, 0, 0, 4, 0, nullptr);
  return options;
}

// Held by pointer so that a reset can drop the whole state and the next access to state() builds
// it again from the defaults.
std::unique_ptr<ContourOptionState>& stateHolder() {
  static std::unique_ptr<ContourOptionState> state;
  return state;
}

ContourOptionState& state() {
  std::unique_ptr<ContourOptionState>& holder = stateHolder();
  if (!holder) {
    holder = std::make_unique<ContourOptionState>();
    for (int slot = 0; slot < kContourSlotCount; ++slot) holder->slots.emplace_back(slot);
    holder->labels = defaultLabelOptions();
  }
  return *holder;
}

bool validSlot(int slot) { return slot >= 0 && slot < kContourSlotCount; }

}  // namespace

// A negative slot turns into a huge index in the cast, so at() throws for it as it does for 10 and
// above.
EContourOptions& cnGetContourOptions(int slot) { return state().slots.at(static_cast<std::size_t>(slot)); }
EContourOptions& cnGetCurrentContourOptions() { return state().current; }

void cnSelectContourOptions(int slot) {
  ContourOptionState& s = state();
  if (validSlot(slot)) s.current = s.slots[slot];
  EContourOptions& current = s.current;
  // The range comes first because the tolerances and the values are computed from it. A range of 0
  // to 500 gives tolerances of 5e-6 and 5e-4; an empty range falls back to the floors 1e-8 and
  // 1e-6.
  current.UpdateDataRange(slot);
  const double range = current.GetMaxValue() - current.GetMinValue();
  s.valueTolerance = std::max(range / 1e8, 1e-8);
  s.coarseTolerance = std::max(static_cast<float>(range / 1e6), 1e-6f);
  if (current.useSplines) cnUpdateSplineStep();
  current.ComputeValues(false);
  cnUpdateFillPalette(current, slot);
  // Without this copy back, the slot would keep the range and computed values of its previous
  // selection.
  if (validSlot(slot)) s.slots[slot] = current;
}

void cnSelectFlowLineContourOptions(double interval) {
  // Written to the slot before selecting, since the selection overwrites current with the slot.
  cnGetContourOptions(kFlowLineSlot).interval = interval;
  cnSelectContourOptions(kFlowLineSlot);
}

void cnMakeContourOptionsCurrent(int slot) {
  // The tolerances and the spline step stay those of the last selection.
  if (validSlot(slot)) state().current = state().slots[slot];
}

void cnSetCurrentContourOptions(const EContourOptions& options) { state().current = options; }

std::string cnGetContourSlotName(int slot) {
  static const char* const kNames[kContourSlotCount] = {
      "TIN", "2D Mesh", "2D Grid", "3D Mesh", "3D Grid", "Map", "SEEP2D Flow Lines", "SEEP2D Phreatic Surface", "", ""};
  return validSlot(slot) ? kNames[slot] : "";
}

int cnGetContourSlotForModule(int module) {
  switch (module) {
    case 0: return 0;
    case 3: return 1;
    case 4: return 2;
    case 6: return 3;
    case 7: return 4;
    case 9: return 5;
    case 11: return 9;
    default: return kFlowLineSlot;
  }
}

double cnGetValueTolerance() { return state().valueTolerance; }
float cnGetCoarseTolerance() { return state().coarseTolerance; }
double cnGetSplineStep() { return state().splineStep; }

void cnUpdateSplineStep() {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  // Extents of 200 by 100 have a mean of 150 and give a step of 1.5.
  state().splineStep = ((maxX - minX) + (maxY - minY)) / 2 * 0.01;
}

ContourLabelOptions& cnGetLabelOptions() { return state().labels; }

void cnExchangeLabelOptions(int mode) {
  ContourLabelOptions& o = state().labels;
  // Defaults go in before a read so that nothing of the earlier label options carries over into
  // it.
  if (mode == 0 || mode == 2) o = defaultLabelOptions();
  if (mode == 2) return;
  constexpr const char* kSection = "Contour Label Options";
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(kSection);
  o.attributes.Exchange(kSection, "Attributes", mode);
  stExchangeBool(kSection, "Autospace", &o.autospace, write, 0);
  stExchangeInt(kSection, "Decimal Places", &o.decimalPlaces, write, 0);
  stExchangeInt(kSection, "Parallel", &o.parallel, write, 0);
  stExchangeInt(kSection, "Placement", &o.placement, write, 0);
  stExchangeDouble(kSection, "Spacing", &o.spacing, write, 0);
  o.legendText.Exchange(kSection, "Legend Text", mode);
}

void cnAutoLabelSpacing() {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  // Extents of 200 by 100 give a spacing of 75; the autospace flag is left as it is.
  state().labels.spacing = ((maxX - minX) + (maxY - minY)) / 4;
}

void cnResetContourOptions() {
  // This destroys the slots, the current options and the label options, so references obtained
  // from the getters must not be kept across the call.
  stateHolder().reset();
  cnResetContourDataSources();
}
