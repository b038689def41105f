/*
 * Applies table edits to a working list of parameters and to the rows of run values beside it, row
 * i belonging to the i-th parameter. An edit typically tests its input, changes the parameter and
 * then, when stochastic runs are in use, redraws one row through PopulateRuns or the whole set
 * through RepopulateAll. setup.instances is the common row length, so ResizeRuns has to settle it
 * before values are drawn. Under Latin Hypercube sampling the length itself follows from the
 * parameters, which is why some edits go through RecountLatinHypercubeRuns. Ties are plain
 * pointers into the list and have to be cleared when their target goes.
 */
#include "models/modflow/simulation/ParameterEdits.h"

#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>

#include "base/Messages.h"
#include "base/names/NameTables.h"
#include "data/tree/Questions.h"

namespace {

constexpr size_t kMaxNameLength = 10;
constexpr double kNewValue = 0.1;
// NaN compares unequal even to itself, so a run value not yet entered can only be found with
// std::isnan, never with ==.
const double kNotEntered = std::numeric_limits<double>::quiet_NaN();

// Cuts blanks at both ends and keeps those inside: for "  a b " first is 2 and the last non-blank
// is 4, so 3 characters from position 2 give "a b". Text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void warn(const std::string& text) { utMessage(MSG_WARNING, text); }

bool takesPilotPoints(int type) { return type == kParamHK || type == kParamRecharge; }

}  // namespace

EMf2kParamEdits::EMf2kParamEdits(mfparameterlist list, const std::vector<std::vector<double>>& values,
                                 const mfparameditsetup& editSetup, gnRandomGenerator& generator)
    : parameters(std::move(list)), setup(editSetup), m_generator(generator) {
  // Raised to 1 before the rows are measured, because a row is kept only when its length equals
  // this number. With 50 instances, a stored row of 49 values is replaced by 50 values of 1.0.
  setup.instances = std::max(setup.instances, 1);
  const size_t runs = static_cast<size_t>(setup.instances);
  for (size_t i = 0; i < parameters.size(); ++i)
    runValues.push_back(i < values.size() && values[i].size() == runs ? values[i] : std::vector<double>(runs, 1.0));
  for (const EMf2kParam& p : parameters) {
    // A single parameter with a name of its own is enough to show all columns; otherwise
    // ShownColumns hides key and type.
    if (!IsDefaultNamed(p)) showAllColumns = true;
    if (p.arrayType == kArrayTypeSingle || p.arrayType == kArrayTypeMultiple) useMultiplierArrays = true;
  }
}

// Walks the list from its start without a range check, so the index must lie between 0 and Count()
// - 1.
EMf2kParam& EMf2kParamEdits::At(int index) { return *std::next(parameters.begin(), index); }
const EMf2kParam& EMf2kParamEdits::At(int index) const { return *std::next(parameters.begin(), index); }

bool EMf2kParamEdits::StochasticRuns() const {
  return setup.runOption == kRunStochastic && setup.stochasticMethod == 0;
}

bool EMf2kParamEdits::IsDefaultNamed(const EMf2kParam& p) const { return p.name == EMf2kParam::DefaultName(p.type, p.key); }

// The search for the smallest key starts at 0, so the new key is negative and differs from those
// in the list: keys 10 and 20 give -1, keys -3 and 5 give -4.
int EMf2kParamEdits::AddNew() {
  int smallest = 0;
  for (const EMf2kParam& p : parameters) smallest = std::min(smallest, p.key);
  EMf2kParam added("param", kParamHK, smallest - 1, kNewValue);
  added.SetDefaultName();
  parameters.push_back(added);
  // The row goes in together with the parameter to keep one row per parameter. Its zeros stay when
  // the values are user-defined.
  runValues.emplace_back(static_cast<size_t>(setup.instances), 0.0);
  const int index = Count() - 1;
  if (StochasticRuns()) {
    // Another parameter can change the Latin Hypercube run count, so every row is recounted there;
    // random sampling only has to fill the new row.
    if (setup.stochasticOption == kSamplingLatinHypercube) RecountLatinHypercubeRuns();
    else if (setup.stochasticOption == kSamplingRandom) PopulateRuns(index);
  }
  return index;
}

int EMf2kParamEdits::RemoveSelected(const mfcellrange& selection) {
  // Taken before the deletion, so that comparing it with the list afterwards shows which positions
  // went. The addresses of erased parameters are only compared, never followed.
  std::vector<const EMf2kParam*> before;
  for (const EMf2kParam& p : parameters) before.push_back(&p);
  const int removed = mfDeleteSelectedParameters(parameters, selection);
  if (removed == 0) return 0;
  // The list keeps the addresses of the parameters that stay: their run values and ties follow.
  std::vector<const EMf2kParam*> after;
  for (const EMf2kParam& p : parameters) after.push_back(&p);
  auto stays = [&](const EMf2kParam* p) { return std::find(after.begin(), after.end(), p) != after.end(); };
  // Goes from the last row down, so that erasing one leaves the positions still to visit
  // unchanged.
  for (size_t i = before.size(); i-- > 0;)
    if (!stays(before[i]) && i < runValues.size()) runValues.erase(runValues.begin() + static_cast<long>(i));
  // A tie whose target was erased would point at freed memory, so it is reset before anything
  // reads it.
  for (EMf2kParam& p : parameters)
    if (p.tiedTo && !stays(p.tiedTo)) p.tiedTo = nullptr;
  if (StochasticRuns() && setup.stochasticOption == kSamplingLatinHypercube) RecountLatinHypercubeRuns();
  return removed;
}

// Parameters and rows are emptied together to keep them in step. The Latin Hypercube recount then
// works on an empty list, and ResizeRuns still keeps the count at 1 or more.
void EMf2kParamEdits::RemoveAll() {
  parameters.clear();
  runValues.clear();
  if (StochasticRuns() && setup.stochasticOption == kSamplingLatinHypercube) RecountLatinHypercubeRuns();
}

// Latin Hypercube runs are the product of the randomizing parameters' segments: whatever changes
// that product sets the number of runs and draws them all again.
void EMf2kParamEdits::RecountLatinHypercubeRuns() {
  // The resize has to come first, since PopulateRuns makes each row setup.instances long.
  ResizeRuns(LatinHypercubeRuns());
  RepopulateAll();
}

// Tests the trimmed name, so surrounding blanks count neither towards the 10 characters nor as a
// difference between names. A refusal returns before the parameter is touched.
bool EMf2kParamEdits::EditName(int index, const std::string& text) {
  const std::string name = trimmed(text);
  if (name.empty()) {
    warn("Parameter names cannot be blank");
    return false;
  }
  if (name.size() > kMaxNameLength) {
    warn(std::string("Parameter names can not have more than 10 characters.") +
         " This is a MODFLOW 2000 limitation. Enter a name that is" + " 10 characters or less");
    return false;
  }
  const EMf2kParam* bearer = EMf2kParam::FindByName(parameters, name);
  // Finding the edited parameter itself is no clash, so its present name can be entered again.
  if (bearer && bearer != &At(index)) {
    warn("The parameter name \"" + name + "\" is already defined." + " Parameter names must be unique.");
    return false;
  }
  At(index).name = name;
  return true;
}

bool EMf2kParamEdits::EditKey(int index, int key) {
  EMf2kParam& p = At(index);
  // An unchanged key is accepted here, before the uniqueness test, which looks through a list that
  // already contains this key.
  if (key == p.key) return true;
  if (!EMf2kParam::IsKeyUnused(parameters, key)) {
    warn("This key, " + std::to_string(key) + ", is not unique." + " You must enter a unique key value.");
    return false;
  }
  // Asked before the key changes, because the default name is built from the key; afterwards the
  // old name would no longer match it. A name the user chose is kept, and so is the old name when
  // another parameter already bears the new default.
  const bool followName = IsDefaultNamed(p);
  p.key = key;
  const std::string name = EMf2kParam::DefaultName(p.type, key);
  if (followName && !EMf2kParam::FindByName(parameters, name)) p.name = name;
  return true;
}

// A new type also resets what depends on it. Types other than HK and recharge lose pilot points,
// multiplier and data set path. The minimum and the log setting are overwritten even if they had
// been edited: WELL gets a minimum of 0.0, the others 1.0e-10, and only HK and VK get the log
// transform. The run values are not redrawn here.
void EMf2kParamEdits::EditType(int index, int type) {
  EMf2kParam& p = At(index);
  const bool followName = IsDefaultNamed(p);
  p.type = type;
  const std::string name = EMf2kParam::DefaultName(type, p.key);
  if (followName && !EMf2kParam::FindByName(parameters, name)) p.name = name;
  if (!takesPilotPoints(type)) {
    p.usesPilotPoints = false;
    p.arrayType = kArrayTypeNone;
    p.treePath.clear();
  }
  p.min = type == kParamWELL ? 0.0 : 1.0e-10;
  p.logTransform = type == kParamHK || type == kParamVK;
}

void EMf2kParamEdits::EditValue(int index, double value) {
  EMf2kParam& p = At(index);
  // A typed number takes the place of pilot points. startValue and currentValue move together, and
  // startValue is the mean that PopulateRuns checks against the bounds.
  p.usesPilotPoints = false;
  p.startValue = p.currentValue = value;
  // Both stochastic run options draw their runs about the value, shown or not.
  if (setup.runOption >= kRunStochastic) PopulateRuns(index);
}

bool EMf2kParamEdits::ChoosePilotPoints(int index, bool scatterSetsExist) {
  EMf2kParam& p = At(index);
  if (!scatterSetsExist) {
    warn("No scatter points defined!");
    return false;
  }
  if (!takesPilotPoints(p.type)) {
    warn("Only HK and RCH parameters may use pilot points.");
    return false;
  }
  // Pilot points exclude a multiplier array and randomizing, so both are switched off. Ties to
  // this parameter go as well, in keeping with TiedChoices, which does not offer parameters that
  // use pilot points.
  p.usesPilotPoints = true;
  p.arrayType = kArrayTypeNone;
  p.randomize = false;
  DropTiesToPilotPoints();
  return true;
}

// Only a WELL may have a minimum of zero or less. The new minimum is not compared with the mean
// here: with a mean of 0.1, a minimum of 0.5 is stored, and for a randomizing parameter the redraw
// then warns and leaves its row at zeros.
bool EMf2kParamEdits::EditMin(int index, double value) {
  EMf2kParam& p = At(index);
  if (value <= 0.0 && p.type != kParamWELL) {
    warn("The min. value cannot be equal to 0.0 unless the parameter is a WELL.");
    return false;
  }
  p.min = value;
  if (StochasticRuns()) PopulateRuns(index);
  return true;
}

void EMf2kParamEdits::EditMax(int index, double value) {
  At(index).max = value;
  if (StochasticRuns()) PopulateRuns(index);
}

// Outside Latin Hypercube sampling, clearing the box leaves the row's earlier values in place;
// only setting it draws.
void EMf2kParamEdits::EditRandomize(int index, bool on) {
  At(index).randomize = on;
  if (!StochasticRuns()) return;
  // Clearing the box changes the number of Latin Hypercube runs as setting it does.
  if (setup.stochasticOption == kSamplingLatinHypercube) RecountLatinHypercubeRuns();
  else if (on) PopulateRuns(index);
}

void EMf2kParamEdits::EditLogTransform(int index, bool on) {
  At(index).logTransform = on;
  if (StochasticRuns()) PopulateRuns(index);
}

void EMf2kParamEdits::EditTie(int index, const std::string& name) {
  // The tie holds the address of a list element, not its name, so renaming the target later does
  // not break it.
  At(index).tiedTo = name == "<none>" ? nullptr : EMf2kParam::FindByName(parameters, name);
}

void EMf2kParamEdits::EditMultiplier(int index, const std::string& choice) {
  EMf2kParam& p = At(index);
  const int type = choice == "Single Array" ? kArrayTypeSingle
                   : choice == "Mult. Arrays" ? kArrayTypeMultiple
                                              : kArrayTypeNone;
  // The path is cleared only when no multiplier is left; changing between the two array choices
  // keeps it.
  if (type == kArrayTypeNone) p.treePath.clear();
  p.arrayType = type;
  // Multiple arrays imply randomizing, so the box is set along with the choice. Choosing something
  // else later does not clear it.
  if (type == kArrayTypeMultiple) p.randomize = true;
}

std::vector<std::string> EMf2kParamEdits::TiedChoices(int index) const {
  std::vector<std::string> names{"<none>"};
  int i = 0;
  for (const EMf2kParam& p : parameters)
    if (i++ != index && !p.usesPilotPoints) names.push_back(p.name);
  return names;
}

void EMf2kParamEdits::DropTiesToPilotPoints() {
  for (EMf2kParam& p : parameters)
    if (p.tiedTo && p.tiedTo->usesPilotPoints) p.tiedTo = nullptr;
}

std::vector<std::string> EMf2kParamEdits::MultiplierChoices() const {
  std::vector<std::string> choices{"<none>"};
  if (setup.runOption != kRunStochasticInverse && !setup.flowFromMaterials) choices.push_back("Single Array");
  // Multiple arrays are left out under Latin Hypercube, where the segments set the number of runs;
  // with array folders the data sets set it. ChangeStochasticOption refuses the same pair from the
  // other side.
  if (setup.runOption == kRunStochastic && setup.stochasticOption != kSamplingLatinHypercube)
    choices.push_back("Mult. Arrays");
  return choices;
}

std::string EMf2kParamEdits::MultiplierText(const EMf2kParam& p) const {
  // Asks for the type in effect under the current run option instead of reading arrayType
  // directly.
  switch (p.GetEffectiveArrayType(setup.runOption)) {
    case kArrayTypeSingle: return "Single Array";
    case kArrayTypeMultiple: return "Mult. Arrays";
    default: return "<none>";
  }
}

// Starts with everything shown and then hides, so the order of the tests after the fill does not
// bring a column back, and a column hidden twice does no harm.
std::array<bool, kParamColumnCount> EMf2kParamEdits::ShownColumns() const {
  std::array<bool, kParamColumnCount> shown;
  shown.fill(true);
  shown[kColMultiplier] = shown[kColDataSet] = useMultiplierArrays;
  if (!showAllColumns) {
    shown[kColKey] = shown[kColType] = false;
    if (setup.runOption == kRunEstimation) shown[kColBscal] = shown[kColTied] = false;
  }
  // Depends on the order of the run options: forward, sensitivity and estimation must not come
  // after kRunEstimation. It applies even when all columns are asked for.
  if (setup.runOption <= kRunEstimation) shown[kColRandomize] = false;
  if (!showAllColumns) {
    // The numbers are column positions from the enum: 0 analyze, 1 solve, 2 randomize, 9 log, 10
    // Bscal, 11 tied. A forward run without multipliers therefore shows only name, value, min and
    // max.
    std::vector<int> hidden;
    switch (setup.runOption) {
      case kRunForward: hidden = {0, 1, 2, 9, 10, 11}; break;
      case kRunSensitivity: hidden = {1, 2, 10, 11}; break;
      case kRunEstimation: hidden = {0, 2}; break;
      case kRunStochastic: hidden = {0, 1, 10, 11}; break;
      default: break;
    }
    for (int c : hidden) shown[static_cast<size_t>(c)] = false;
  }
  if (setup.runOption == kRunStochastic && setup.stochasticOption == kSamplingUserDefined) shown[kColLog] = false;
  return shown;
}

bool EMf2kParamEdits::MultipliersInUse() const {
  for (const EMf2kParam& p : parameters) {
    const int type = p.GetEffectiveArrayType(setup.runOption);
    if (type == kArrayTypeSingle || type == kArrayTypeMultiple) return true;
  }
  return false;
}

bool EMf2kParamEdits::UsesMultipleArrays() const {
  for (const EMf2kParam& p : parameters)
    if (p.GetEffectiveArrayType(setup.runOption) == kArrayTypeMultiple) return true;
  return false;
}

// Adds rows of zeros until the index has one; rows already there keep their length. False means
// that no parameter has this index.
bool EMf2kParamEdits::EnsureRunRow(int index) {
  if (index < 0 || index >= Count()) return false;
  while (static_cast<int>(runValues.size()) <= index) runValues.emplace_back(static_cast<size_t>(setup.instances), 0.0);
  return true;
}

// Replaces the whole row. It begins as zeros, so a parameter that does not randomize, or whose
// mean lies outside its bounds, ends with zeros and not with values marked as missing.
void EMf2kParamEdits::PopulateRuns(int index) {
  if (!EnsureRunRow(index)) return;
  const EMf2kParam& p = At(index);
  std::vector<double> values(static_cast<size_t>(setup.instances), 0.0);
  if (p.randomize) {
    if (p.min <= p.startValue && p.startValue <= p.max) {
      p.GenerateRunValues(setup.stochasticOption, setup.instances, values, m_generator);
    } else {
      warn("The mean value of parameter:" + p.name + " is " +
           "outside the min/max for the parameter. The mean must be within" +
           " the min/max to generate the stochastic values.");
    }
  }
  runValues[static_cast<size_t>(index)] = std::move(values);
}

void EMf2kParamEdits::RepopulateAll() {
  // User-defined values were typed in, so they are never drawn over.
  if (!StochasticRuns() || setup.stochasticOption == kSamplingUserDefined) return;
  bool some = false;
  for (const EMf2kParam& p : parameters)
    some = some || p.randomize || p.GetEffectiveArrayType(setup.runOption) == kArrayTypeMultiple;
  if (!some) return;
  utWaitCursor(1);
  // Asked before the draw, since the draw uses the deviation. The flag is set once a too wide
  // deviation is found, so the question comes at most once in the life of this object, whatever
  // the answer.
  if (!m_deviationAsked) {
    bool wide = false;
    for (const EMf2kParam& p : parameters) wide = wide || (p.randomize && p.stdDev > p.max - p.min);
    if (wide) {
      m_deviationAsked = true;
      bool yes = false;
      utAskYesNo(MSG_WARNING,
                 std::string("The standard deviation for one (or more) of the ") +
                     "parameters is greater than the \"max - min\" parameter " +
                     "value. Do you want set the standard deviation to be equal " + "to \"max - min\"?",
                 &yes, nullptr);
      if (yes)
        for (EMf2kParam& p : parameters)
          if (p.randomize && p.stdDev > p.max - p.min && p.max - p.min > 0.0) p.stdDev = p.max - p.min;
    }
  }
  for (int i = 0; i < Count(); ++i) PopulateRuns(i);
  utWaitCursor(0);
}

// Values already there keep their run numbers: going from 50 to 52 runs appends two missing values
// to each row, going to 40 drops the last ten. A request below 1 gives one run.
void EMf2kParamEdits::ResizeRuns(int runs) {
  setup.instances = std::max(runs, 1);
  for (std::vector<double>& row : runValues) row.resize(static_cast<size_t>(setup.instances), kNotEntered);
}

void EMf2kParamEdits::InsertRun(int run) {
  // A run equal to the count is allowed and appends. Inserting at 1 turns a, b, c into a, missing,
  // b, c.
  if (run < 0 || run > setup.instances) return;
  ++setup.instances;
  for (std::vector<double>& row : runValues)
    row.insert(row.begin() + std::min(static_cast<long>(run), static_cast<long>(row.size())), kNotEntered);
}

// Later runs move down by one in every row, so the rows stay aligned run by run. The last
// remaining run cannot be deleted.
void EMf2kParamEdits::DeleteRun(int run) {
  if (run < 0 || run >= setup.instances || setup.instances <= 1) return;
  --setup.instances;
  for (std::vector<double>& row : runValues)
    if (run < static_cast<int>(row.size())) row.erase(row.begin() + run);
}

int EMf2kParamEdits::LatinHypercubeRuns() const { return EMf2kParam::GetSegmentProduct(parameters, setup.runOption); }

bool EMf2kParamEdits::ChangeStochasticOption(int option) {
  if (option == kSamplingLatinHypercube && UsesMultipleArrays()) {
    warn(std::string("One of the parameters is using the \"Mult. Arrays\" ") +
         "option for its multiplier. Latin Hypercube sampling can " + "not be used with this option.");
    return false;
  }
  // Set before the redraw, because both RepopulateAll and PopulateRuns read the option. On a
  // change to user-defined, the present values stay as a starting point and the bounds widen to
  // hold them.
  setup.stochasticOption = option;
  if (option == kSamplingLatinHypercube) ResizeRuns(LatinHypercubeRuns());
  else ResizeRuns(setup.instances);
  if (option == kSamplingUserDefined) {
    for (int i = 0; i < Count(); ++i) WidenBoundsToRuns(i);
  } else {
    RepopulateAll();
  }
  return true;
}

void EMf2kParamEdits::ChangeInstances(int runs) {
  runs = std::max(runs, 1);
  if (runs == setup.instances) return;
  ResizeRuns(runs);
  if (setup.stochasticOption != kSamplingUserDefined) RepopulateAll();
}

bool EMf2kParamEdits::EditDeviation(int index, double value) {
  // Zero or less is turned down without a message; the caller learns of it only from the result.
  if (value <= 0.0) return false;
  At(index).stdDev = value;
  PopulateRuns(index);
  return true;
}

// Unlike EditValue, this leaves pilot points alone and draws whatever the run option is.
void EMf2kParamEdits::EditMean(int index, double value) {
  EMf2kParam& p = At(index);
  p.startValue = p.currentValue = value;
  PopulateRuns(index);
}

void EMf2kParamEdits::EditDistribution(int index, const std::string& text) {
  EMf2kParam& p = At(index);
  // Only the second name of the table gives 1; other text falls back to 0.
  p.distribution = text == gMf2kDistributionNames[1] ? 1 : 0;
  if (p.randomize) PopulateRuns(index);
}

bool EMf2kParamEdits::EditSegments(int index, int segments) {
  if (segments <= 0) {
    warn("Each parameter needs to have at least 1 segment");
    return false;
  }
  At(index).numSegments = segments;
  // Randomizing parameters with 3 and 4 segments give 12 runs, so a change in one of them redraws
  // all rows.
  RecountLatinHypercubeRuns();
  return true;
}

void EMf2kParamEdits::EditRunValue(int index, int run, double value) {
  if (!EnsureRunRow(index) || run < 0 || run >= setup.instances) return;
  runValues[static_cast<size_t>(index)][static_cast<size_t>(run)] = value;
  WidenBoundsToRuns(index);
}

double EMf2kParamEdits::RunMean(int index) const {
  if (index >= static_cast<int>(runValues.size()) || runValues[static_cast<size_t>(index)].empty()) return 0.0;
  const std::vector<double>& row = runValues[static_cast<size_t>(index)];
  double sum = 0.0;
  // A missing value adds nothing to the sum but still counts in the divisor: 2, missing, 4 gives 6
  // / 3 = 2.
  for (double v : row) sum += std::isnan(v) ? 0.0 : v;
  return sum / static_cast<double>(row.size());
}

double EMf2kParamEdits::RunDeviation(int index) const {
  if (index >= static_cast<int>(runValues.size()) || runValues[static_cast<size_t>(index)].empty()) return 0.0;
  const std::vector<double>& row = runValues[static_cast<size_t>(index)];
  const double mean = RunMean(index);
  double sum = 0.0;
  for (double v : row) {
    const double d = (std::isnan(v) ? 0.0 : v) - mean;
    sum += d * d;
  }
  // Divides by the number of runs, not by one less: 2, missing, 4 has mean 2 and squares 0, 4, 4,
  // so the result is the root of 8 / 3, about 1.63.
  return std::sqrt(sum / static_cast<double>(row.size()));
}

void EMf2kParamEdits::WidenBoundsToRuns(int index) {
  if (index >= static_cast<int>(runValues.size())) return;
  // Only entered values of a randomizing parameter: the zeros of the others, and runs not yet
  // entered, would pull a minimum down to 0.
  EMf2kParam& p = At(index);
  if (!p.randomize) return;
  for (double v : runValues[static_cast<size_t>(index)]) {
    if (std::isnan(v)) continue;
    // The bounds only ever move outwards; replacing an extreme value by a milder one does not
    // bring them back.
    p.min = std::min(p.min, v);
    p.max = std::max(p.max, v);
  }
}

void EMf2kParamEdits::RecountRunsFromArrays() {
  const int fewest = EMf2kParam::GetMinDataSetCount(parameters, setup.runOption);
  // INT_MAX is the answer when no folder limits the runs, so the count is left alone.
  if (fewest == INT_MAX) return;
  // A new count draws the runs again as the instances edit does, so added runs are not left empty.
  const int runs = std::max(fewest, 1);
  // ChangeInstances returns at once when the count is the same, so the redraw for changed folders
  // with an equal count needs its own branch.
  if (runs != setup.instances) ChangeInstances(runs);
  else if (setup.stochasticOption != kSamplingUserDefined) RepopulateAll();
}

// Compares the shortest row of the randomizing parameters with the fewest data sets. With 10 data
// sets and rows of 6, user-defined rows each get 4 copies of their mean and the count becomes 10.
// With 6 data sets and rows of 10 there is no warning, and the rows are cut to 6.
void EMf2kParamEdits::CheckStoredRows() {
  if (!StochasticRuns() || !UsesMultipleArrays()) return;
  const int limit = EMf2kParam::GetMinDataSetCount(parameters, setup.runOption);
  int runs = limit;
  for (int i = 0; i < Count(); ++i)
    if (At(i).randomize) runs = std::min(runs, static_cast<int>(runValues[static_cast<size_t>(i)].size()));
  bool redraw = false;
  if (runs < limit) {
    if (setup.stochasticOption == kSamplingUserDefined) {
      warn(std::string("Parameter segment number is not consistent. ") + "Each parameter value for the new runs will " +
           "be set equal to the parameter mean.");
      for (int i = 0; i < Count(); ++i) {
        std::vector<double>& row = runValues[static_cast<size_t>(i)];
        row.insert(row.end(), static_cast<size_t>(std::max(limit - setup.instances, 0)), At(i).startValue);
      }
    } else {
      warn(std::string("Parameter segment number is not consistent. ") + "Runs will be repopulated.");
      redraw = true;
    }
    if (limit != INT_MAX && limit > setup.instances) runs = limit;
  }
  if (runs != 0 && runs != INT_MAX) ResizeRuns(runs);
  // Drawn once the number of runs is settled, so that the runs the folders add are not left empty.
  if (redraw)
    for (int i = 0; i < Count(); ++i) PopulateRuns(i);
}

bool EMf2kParamEdits::CheckRunValuesForOk() {
  if (!StochasticRuns()) return true;
  bool complete = true;
  for (int i = 0; i < Count(); ++i) {
    std::vector<double>& row = runValues[static_cast<size_t>(i)];
    // The scan goes on after the first missing value, because missing values of parameters that do
    // not randomize are set to 0.0 on the way, even if the check then fails. The complete flag
    // keeps the warning to one.
    for (double& v : row) {
      if (!std::isnan(v)) continue;
      if (At(i).randomize && complete) {
        warn("All of the parameter values have not been entered.");
        complete = false;
      }
      if (!At(i).randomize) v = 0.0;
    }
  }
  if (complete) return true;
  if (setup.stochasticOption == kSamplingUserDefined) {
    warn(std::string("Not all of the parameters have been populated.\n") +
         "You must enter a parameter value for each stochastic run.");
    return false;
  }
  bool yes = false;
  utAskYesNo(MSG_WARNING,
             "Not all of the parameters have been populated.  New values\nwill be generated for all parameters. "
             "Do you wish to continue?",
             &yes, nullptr);
  // Only a yes draws again and lets the caller close; a no leaves the missing values in place for
  // further editing.
  if (yes) RepopulateAll();
  return yes;
}
