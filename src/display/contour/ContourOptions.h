#pragma once
// The contour options of one contoured object kind: how the contour values are chosen, the range
// they span, how the contours are drawn, and the user's colours per value. The record is a plain
// value; the table of slots and the current options live in ContourOptionSlots.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "wingui/draw/Colors.h"

// A range value or a contour value that does not exist.
constexpr double kNoContourValue = -999.0;
// More values than this (by count, interval or decades) give none at all.
constexpr int kMaxContourValues = 1000;

enum ContourIntervalOption { kContourByCount = 0, kContourByInterval = 1, kContourByLog = 2, kContourBySpecified = 3 };
enum ContourMethod { kContourLinear = 0, kContourColorFill = 1, kContourLinearAndFill = 2 };
enum ContourLineColorMethod { kContourLineSpecifiedColor = 0, kContourLineColorRamp = 1 };
// Which values GetNumValues and GetValue read.
enum ContourValueSet { kValuesInUse = 0, kValuesComputed = 1, kValuesSpecified = 2 };

// What an object kind tells about the data its contours show.
struct ContourDataInfo {
  std::string name;          // shown as the data's text
  bool contoursOn = false;   // the kind's own contour display switch
  double dataMin = kNoContourValue, dataMax = kNoContourValue;  // over all time steps
  double stepMin = kNoContourValue, stepMax = kNoContourValue;  // of the current time step
  std::string stepTime;  // the current step's time when the data has several steps, else empty
  std::string legendTitle;  // the contour legend's title when it is not the name (a model input array)
  // A model's input array or head names the data itself: its name stands while the contours are off.
  bool nameStands = false;
};
// Fills the info and returns true when the kind has an active data set. Each contoured object kind
// registers its own for its slot; a slot without one has no data.
using ContourDataSource = std::function<bool(ContourDataInfo&)>;
void cnSetContourDataSource(int slot, ContourDataSource source);
// Asks the slot's source; false when the slot has none or its kind has no active data set.
bool cnGetContourDataInfo(int slot, ContourDataInfo& info);

class EContourOptions {
 public:
  explicit EContourOptions(int slot = 0);

  // 0 defaults then read, 1 write, 2 defaults only; section "Contour Options - <slot>".
  void Exchange(int mode, int slot);
  // Derives the computed values from the interval option; the number of values in use. With update
  // the derived interval (by count) or count (by interval) is written back.
  int ComputeValues(bool update);
  double GetMinValue() const;
  double GetMaxValue() const;
  int GetNumValues(int which) const;
  // kNoContourValue for an index out of range or an unknown set.
  double GetValue(int index, int which) const;
  void UpdateDataRange(int slot);
  // onFlag -1 takes the kind's own contour switch; the text names the data or says why there is none.
  // contoursOn, when given, receives the switch in force.
  void GetDataSetInfo(int slot, std::string& text, int onFlag, bool& hasData, bool* contoursOn = nullptr);
  drColor GetColorForValue(double value) const;
  // The line attributes and colour method of the current method (the fill pair for lines with fill).
  EDispAttLine& GetLineAttributes();
  const EDispAttLine& GetLineAttributes() const;
  void SetLineAttributes(const EDispAttLine& attributes);
  int GetLineColorMethod() const;
  void SetLineColorMethod(int method);
  // True when the last ComputeValues refused its values for being more than kMaxContourValues.
  bool TooManyValues() const { return tooManyValues; }

  int slot = 0;
  int intervalOption = kContourByCount;
  int numContours = 15;
  double interval = 10.0;
  std::vector<double> computedValues;
  int method = kContourLinear;
  bool useSplines = false;
  double splineTension = 0.0;  // 0 the full cubic curve, 1 the straight chord
  bool boldContours = false;
  int boldEvery = 3;
  int labelEvery = 3;
  bool useTimeStepRange = false;
  bool useSpecifiedRange = false;
  bool specifyColors = false;
  std::vector<double> specifiedValues;     // ascending
  std::vector<uint32_t> specifiedColors;   // packed, red in the low byte; one per specified value
  double rangeMin = 0.0, rangeMax = 1.0;   // the user's range
  double dataMin = 0.0, dataMax = 1.0;     // the data set over all time steps
  double stepMin = 0.0, stepMax = 1.0;     // the current time step
  bool fillAbove = true;
  bool fillBelow = true;
  bool smooth = false;
  double logMin = 0.1;
  double logMax = 10.0;
  double transparency = 0.0;
  int lineColorMethod = kContourLineColorRamp;
  int fillLineColorMethod = kContourLineSpecifiedColor;
  EDispAttLine lineAttributes;
  EDispAttLine fillLineAttributes;

 private:
  void ComputeByCount(bool update);
  void ComputeByInterval(bool update);
  void ComputeByLog();

  bool tooManyValues = false;
};

// 10 raised to log10(x) truncated toward zero: 50 gives 10, 0.05 gives 0.1, 0.5 gives 1.
double cnRoundToDecade(double x);
// Clears every registered data source; for a new session and for tests.
void cnResetContourDataSources();
