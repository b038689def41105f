/*
 * Manages the options of the twelve plot axes: their defaults, their copying and their exchange
 * with the settings store. Each axis owns chains of display lists built from its options; copies
 * take the options but never the lists, and a change made here drops the lists and clears the
 * built flag. One shared options object serves the program, and its reset goes through the same
 * Exchange as loading and saving. A new option has to be added to the defaults, the copy functions
 * and, if it is to be stored, to Exchange.
 */
#include "display/PlotAxes.h"

#include "core/geometry/TriList.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

const char* const kSection = "Plot Axes Options";

drColor standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return color;
}

// Joins with a space: "Ticks" and 3 give "Ticks 3".
std::string numbered(const char* pattern, int n) { return pattern + std::string(" ") + std::to_string(n); }

void exchangeBool(const std::string& name, bool& value, int mode) {
  stExchangeBool(kSection, name, &value, static_cast<unsigned char>(mode), 0);
}
void exchangeInt(const std::string& name, int& value, int mode) {
  stExchangeInt(kSection, name, &value, static_cast<unsigned char>(mode), 0);
}
void exchangeDouble(const std::string& name, double& value, int mode) {
  stExchangeDouble(kSection, name, &value, static_cast<unsigned char>(mode), 0);
}

// The next pointer is read before its record is freed. The head is passed by reference and ends
// null, so freeing the chain again does nothing.
void freeChain(trilistrec*& head) {
  while (head) {
    trilistrec* next = head->next;
    soFreeTriList(head);
    head = next;
  }
}

// These names serve as default labels and as parts of the settings keys, so changing one also
// changes the keys used for stored options.
const char* const kAxisNames[3] = {"X", "Y", "Z"};

}  // namespace

// ---------------------------------------------------------------- plotaxisrec

plotaxisrec::plotaxisrec(int axis) {
  line.SetAll(1, 0, 1, 0);
  line.SetColor(standardColor(1));
  ticks.SetAll(1, 0, 1, 0);
  ticks.SetColor(standardColor(1));
  labelAtt.SetOn(1);
  labelAtt.SetColor(standardColor(6));
  numbersAtt.SetOn(1);
  numbersAtt.SetColor(standardColor(6));
  label = kAxisNames[axiAxisDirection(axis)];
  // Of the twelve axes, numbers 0, 4 and 8 start out displayed.
  displayed = axis % 4 == 0;
}

plotaxisrec::~plotaxisrec() { FreeLists(); }

// The assignment frees the new object's lists first, so the list heads must already be null from
// their initialisers.
plotaxisrec::plotaxisrec(const plotaxisrec& other) { *this = other; }

plotaxisrec& plotaxisrec::operator=(const plotaxisrec& other) {
  // Without this test, assigning an axis to itself would throw away its lists.
  if (this == &other) return *this;
  // The old lists show the old options and are freed. The other axis's lists are not taken over,
  // since two owners would free the same chain twice.
  FreeLists();
  line = other.line;
  ticks = other.ticks;
  labelAtt = other.labelAtt;
  numbersAtt = other.numbersAtt;
  start = other.start;
  end = other.end;
  label = other.label;
  labelOrientation = other.labelOrientation;
  tickStyle = other.tickStyle;
  labelSizeGiven = other.labelSizeGiven;
  tickLengthGiven = other.tickLengthGiven;
  numberSizeGiven = other.numberSizeGiven;
  displayed = other.displayed;
  labelSize = other.labelSize;
  tickLength = other.tickLength;
  numberSize = other.numberSize;
  return *this;
}

// Keys are numbered from 1, so axis 0 uses "Ticks 1". The section passed must be kSection, because
// the bool, int and double helpers use that constant whatever is passed here.
void plotaxisrec::Exchange(const std::string& section, int axis, int mode) {
  const int n = axis + 1;
  // The line's keys carry "Line" so that its on flag and the displayed flag ("Display Axis n") do
  // not share one key, which would load the one from the other.
  line.Exchange(section, numbered("Axis Line", n), mode);
  ticks.Exchange(section, numbered("Ticks", n), mode);
  labelAtt.Exchange(section, numbered("Display Axis Label", n), mode);
  numbersAtt.Exchange(section, numbered("Tick Labels", n), mode);
  stExchangeString(section, numbered("Axis Label", n), &label, static_cast<unsigned char>(mode), 0);
  exchangeInt(numbered("Label Orientation", n), labelOrientation, mode);
  exchangeInt(numbered("Tick Style", n), tickStyle, mode);
  exchangeBool(numbered("Auto Label Size", n), labelSizeGiven, mode);
  exchangeBool(numbered("Auto Tick Length", n), tickLengthGiven, mode);
  exchangeBool(numbered("Auto Tick Number Size", n), numberSizeGiven, mode);
  exchangeBool(numbered("Display Axis", n), displayed, mode);
  exchangeDouble(numbered("Label Size", n), labelSize, mode);
  exchangeDouble(numbered("Tick Length", n), tickLength, mode);
  exchangeDouble(numbered("Tick Number Size", n), numberSize, mode);
}

void plotaxisrec::FreeLists() {
  freeChain(lineLists);
  freeChain(labelLists);
  freeChain(tickLists);
  freeChain(numberLists);
}

// ---------------------------------------------------------------- plotaxesrec

plotaxesrec::plotaxesrec() { setDefaults(); }

plotaxesrec::~plotaxesrec() = default;

// The base part is copied by its own constructor, while the axes are default-built first and then
// assigned in copyOptions.
plotaxesrec::plotaxesrec(const plotaxesrec& other) : EDispAtt(other) { copyOptions(other); }

plotaxesrec& plotaxesrec::operator=(const plotaxesrec& other) {
  if (this == &other) return *this;
  EDispAtt::operator=(other);
  copyOptions(other);
  return *this;
}

void plotaxesrec::copyOptions(const plotaxesrec& other) {
  exponential = other.exponential;
  origin = other.origin;
  coordinateSystem = other.coordinateSystem;
  boundingVolume = other.boundingVolume;
  scaling = other.scaling;
  tickCount = other.tickCount;
  labelEvery = other.labelEvery;
  min = other.min;
  max = other.max;
  tickInterval = other.tickInterval;
  firstTick = other.firstTick;
  // Each axis frees its lists as it is assigned, which is why the built flag has to be cleared
  // below.
  axes = other.axes;
  SetDirty(1);
  built = false;
}

void plotaxesrec::setDefaults() {
  // The lists are freed before the options they were built from change.
  Invalidate();
  // Assigning a fresh base object resets the inherited attributes as well, before the axes as a
  // whole are switched off.
  EDispAtt::operator=(EDispAtt());
  SetOn(0);
  exponential = false;
  origin = kAxesWorldOrigin;
  coordinateSystem = 0;
  boundingVolume = 0;
  scaling = {kAxesAutoScale, kAxesAutoScale, kAxesAutoScale};
  tickCount = {0, 0, 0};
  labelEvery = {1, 1, 1};
  min = {0.0, 0.0, 0.0};
  max = {10.0, 10.0, 10.0};
  tickInterval = {10.0, 10.0, 10.0};
  firstTick = {0.0, 0.0, 0.0};
  // Each axis is built with its own number, because its label and displayed flag depend on it.
  for (int i = 0; i < 12; ++i) axes[i] = plotaxisrec(i);
}

// Mode 0 loads, mode 1 saves and mode 2 just restores the defaults; another mode does nothing.
// Origin, coordinate system, bounding volume, tick count and first tick are not exchanged, so they
// return to their defaults on a load.
void plotaxesrec::Exchange(int mode) {
  // Defaults come before loading, so an option the exchange leaves untouched has its default and
  // not its previous value.
  if (mode == 0 || mode == 2) setDefaults();
  if (mode != 0 && mode != 1) return;
  if (mode == 1) stBeginSection(kSection);
  for (int i = 0; i < 12; ++i) axes[i].Exchange(kSection, i, mode);
  EDispAtt::Exchange(kSection, "Display Axes", mode);
  exchangeBool("Use Expo. Not.", exponential, mode);
  for (int d = 0; d < 3; ++d) {
    const char* const xyz = kAxisNames[d];
    exchangeInt(std::string(xyz) + "Auto", scaling[d], mode);
    exchangeInt(std::string("Label Every ") + xyz, labelEvery[d], mode);
    exchangeDouble(std::string("Min ") + xyz, min[d], mode);
    exchangeDouble(std::string("Max ") + xyz, max[d], mode);
    exchangeDouble(std::string("Tick Interval ") + xyz, tickInterval[d], mode);
  }
  // The loaded options need newly built lists, so nothing built earlier may count as current.
  if (mode == 0) Invalidate();
}

// Lists and flag go together: with the flag left true, the freed lists would still be taken as
// built.
void plotaxesrec::Invalidate() {
  for (plotaxisrec& axis : axes) axis.FreeLists();
  built = false;
}

plotaxesrec& dpGetPlotAxes() {
  // Created on the first call with the defaults, then shared, so callers edit the same options.
  static plotaxesrec options;
  return options;
}

void dpResetPlotAxes() { dpGetPlotAxes().Exchange(2); }
