/*
 * Keeps the model's parameter records: copying them, exchanging their fields with a plain
 * structure, searching and counting over a list, giving each its value for a run and writing its
 * sensitivity line. The list functions work on the list handed to them, and lookups by name ignore
 * case. A tie arrives as a name and becomes a pointer in ResolveTiedNames, which must therefore
 * run once the records it may name are in the list. SetRunValues has to come before the lines are
 * written, since these carry the current value.
 */
#include "models/modflow/simulation/Mf2kParam.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "base/names/NameTables.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

static_assert(std::tuple_size_v<decltype(gMf2kParameterTypeNames)> == kParamTypeCount, "one name per parameter type");

bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Relies on the flow types standing together in the numbering, from HK to SY.
bool isFlowType(int type) { return type >= kParamHK && type <= kParamSY; }

// The types whose keys stand in the flow-package arrays and count only when present there.
bool countsOnlyWhenPresent(int type) {
  return type == kParamHK || type == kParamHANI || type == kParamVK || type == kParamSS || type == kParamSY;
}

// A parameter with pilot points stands for one value a point, any other for a single value.
int valuesOf(const EMf2kParam& p) { return p.usesPilotPoints ? mfCountPilotPoints(p) : 1; }

}  // namespace

// A type outside the table still gets a usable text, so default names can be built from it.
const char* mfGetParamTypeName(int type) {
  return type >= 0 && type < kParamTypeCount ? gMf2kParameterTypeNames[type] : "param";
}

// The match is exact, case included, and an unknown name falls back to HK; a caller cannot tell
// that from a real HK.
int mfParamTypeFromName(const std::string& name) {
  for (int type = 0; type < kParamTypeCount; ++type)
    if (name == gMf2kParameterTypeNames[type]) return type;
  return kParamHK;
}

// Empty both when there is no simulation and when no parameter has the name.
std::string mfGetParamTypeOfName(const std::string& name) {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return "";
  const EMf2kParam* p = EMf2kParam::FindByName(simulation->parameters, name);
  return p ? mfGetParamTypeName(p->type) : "";
}

// The interpolation options are made at once because copying and SetPilotPoints dereference them
// without a test.
EMf2kParam::EMf2kParam(const std::string& name, int type, int key, double value)
    : name(name), key(key), type(type), currentValue(value), startValue(value),
      pilotPoints(std::make_unique<EInterpOptions>(false, false)) {}

// The options are duplicated, so that editing one record's options leaves the other's alone.
EMf2kParam::EMf2kParam(const EMf2kParam& other)
    : name(other.name), key(other.key), type(other.type), max(other.max), min(other.min),
      logTransform(other.logTransform), bscal(other.bscal), distribution(other.distribution), stdDev(other.stdDev),
      numSegments(other.numSegments), arrayType(other.arrayType), treePath(other.treePath), analyze(other.analyze),
      solve(other.solve), randomize(other.randomize), currentValue(other.currentValue), startValue(other.startValue),
      usesPilotPoints(other.usesPilotPoints), scatterIndex(other.scatterIndex), tiedName(other.tiedName),
      used(other.used), pilotPoints(std::make_unique<EInterpOptions>(*other.pilotPoints)) {}

EMf2kParam& EMf2kParam::operator=(const EMf2kParam& other) {
  if (this == &other) return *this;
  // Made before any field changes, so a failed allocation here leaves this record as it was.
  auto options = std::make_unique<EInterpOptions>(*other.pilotPoints);
  name = other.name;
  key = other.key;
  type = other.type;
  max = other.max;
  min = other.min;
  logTransform = other.logTransform;
  bscal = other.bscal;
  distribution = other.distribution;
  stdDev = other.stdDev;
  numSegments = other.numSegments;
  arrayType = other.arrayType;
  treePath = other.treePath;
  analyze = other.analyze;
  solve = other.solve;
  randomize = other.randomize;
  currentValue = other.currentValue;
  startValue = other.startValue;
  usesPilotPoints = other.usesPilotPoints;
  scatterIndex = other.scatterIndex;
  tiedName = other.tiedName;
  // The pointer aims at a record of a particular list, so it is not taken over. A tie that has to
  // survive goes through Get and Set, which carry it as a name.
  tiedTo = nullptr;
  used = other.used;
  pilotPoints = std::move(options);
  return *this;
}

EMf2kParam::~EMf2kParam() = default;

void EMf2kParam::SetPilotPoints(const EInterpOptions& options) { *pilotPoints = options; }

void EMf2kParam::Set(const mf2kparamfields& f) {
  name = f.name;
  key = f.key;
  type = f.type;
  // Both values start out equal; SetRunValues may later part them by putting a drawn value in the
  // current one.
  startValue = currentValue = f.value;
  max = f.max;
  min = f.min;
  analyze = f.analyze;
  solve = f.solve;
  randomize = f.randomize;
  logTransform = f.logTransform;
  bscal = f.bscal;
  usesPilotPoints = f.usesPilotPoints;
  distribution = f.distribution;
  // A deviation of zero or less (or NaN) leaves the one already held.
  if (f.stdDev > 0.0) stdDev = f.stdDev;
  numSegments = f.numSegments;
  tiedName = f.tiedName;
  // The name just taken replaces any earlier tie, which stays unresolved until ResolveTiedNames
  // runs.
  tiedTo = nullptr;
  arrayType = f.arrayType;
  treePath = f.treePath;
  scatterIndex = f.scatterIndex;
}

mf2kparamfields EMf2kParam::Get() const {
  mf2kparamfields f;
  f.name = name;
  f.key = key;
  f.type = type;
  // The starting value is handed out, not the current one, so a value drawn for a run does not end
  // up as the parameter's own.
  f.value = startValue;
  f.max = max;
  f.min = min;
  f.analyze = analyze;
  f.solve = solve;
  f.randomize = randomize;
  f.logTransform = logTransform;
  f.bscal = bscal;
  f.usesPilotPoints = usesPilotPoints;
  f.distribution = distribution;
  f.stdDev = stdDev;
  f.numSegments = numSegments;
  // A resolved tie is given by its target's present name, which follows a renaming; tiedName is
  // empty by then.
  f.tiedName = tiedTo ? tiedTo->name : tiedName;
  f.arrayType = arrayType;
  f.treePath = treePath;
  f.scatterIndex = scatterIndex;
  return f;
}

// The sign of the key is dropped, so keys 30 and -30 of one type give the same name, ending in
// _30.
std::string EMf2kParam::DefaultName(int type, int key) {
  return std::string(mfGetParamTypeName(type)) + "_" + std::to_string(std::abs(key));
}

void EMf2kParam::SetDefaultName() { name = DefaultName(type, key); }

// A forward run has no realisations to step through, so multiple arrays count as a single one
// there; other run options leave the array type alone.
int EMf2kParam::GetEffectiveArrayType(int runOption) const {
  return arrayType == kArrayTypeMultiple && runOption == kRunForward ? kArrayTypeSingle : arrayType;
}

EMf2kParam* EMf2kParam::FindByKey(mfparameterlist& list, int key) {
  for (EMf2kParam& p : list)
    if (p.key == key) return &p;
  return nullptr;
}

bool EMf2kParam::IsKeyUnused(const mfparameterlist& list, int key) {
  return std::none_of(list.begin(), list.end(), [key](const EMf2kParam& p) { return p.key == key; });
}

EMf2kParam* EMf2kParam::FindByName(mfparameterlist& list, const std::string& name) {
  for (EMf2kParam& p : list)
    if (sameText(p.name, name)) return &p;
  return nullptr;
}

const EMf2kParam* EMf2kParam::FindByName(const mfparameterlist& list, const std::string& name) {
  for (const EMf2kParam& p : list)
    if (sameText(p.name, name)) return &p;
  return nullptr;
}

// The first match in list order wins, and the name is left untouched when there is none.
bool EMf2kParam::FindNameByKeyValue(const mfparameterlist& list, double value, std::string& name) {
  for (const EMf2kParam& p : list)
    if (mfMatchesKeyValue(value, p.key)) {
      name = p.name;
      return true;
    }
  return false;
}

void EMf2kParam::Append(mfparameterlist& list, const EMf2kParam& record) { list.push_back(record); }

int EMf2kParam::Count(const mfparameterlist& list) { return static_cast<int>(list.size()); }

void EMf2kParam::RemoveAt(mfparameterlist& list, int index) {
  // An index outside the list is ignored.
  if (index < 0 || index >= Count(list)) return;
  const EMf2kParam* gone = &*std::next(list.begin(), index);
  // A tie to the record that goes would dangle.
  for (EMf2kParam& p : list)
    if (p.tiedTo == gone) p.tiedTo = nullptr;
  list.erase(std::next(list.begin(), index));
}

void EMf2kParam::ResolveTiedNames(mfparameterlist& list) {
  for (EMf2kParam& p : list) {
    // An empty name means no tie or one already resolved, so a repeated call does not undo earlier
    // pointers.
    if (p.tiedName.empty()) continue;
    p.tiedTo = FindByName(list, p.tiedName);
    // Cleared even when no record has the name: the tie is then dropped for good.
    p.tiedName.clear();
  }
}

void EMf2kParam::AddNamesWithoutPilotPoints(const mfparameterlist& list, std::vector<std::string>& names) {
  for (const EMf2kParam& p : list)
    if (!p.usesPilotPoints) names.push_back(p.name);
}

// Gaps are not filled: indices 1, 2 and 5 give 6. An empty list gives 1.
int EMf2kParam::GetNextScatterIndex(const mfparameterlist& list) {
  int largest = 0;
  for (const EMf2kParam& p : list) largest = std::max(largest, p.scatterIndex);
  return largest + 1;
}

// A parameter that is both randomized and of multiple arrays counts once.
int EMf2kParam::CountArrayOrRandomized(const mfparameterlist& list, int runOption) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [runOption](const EMf2kParam& p) {
    return p.randomize || p.GetEffectiveArrayType(runOption) == kArrayTypeMultiple;
  }));
}

// INT_MAX comes back when no parameter uses multiple arrays, so callers must not take it for a
// real count. One such parameter without data sets brings the result to 0.
int EMf2kParam::GetMinDataSetCount(const mfparameterlist& list, int runOption) {
  int fewest = INT_MAX;
  for (const EMf2kParam& p : list) {
    if (p.GetEffectiveArrayType(runOption) != kArrayTypeMultiple) continue;
    fewest = std::min(fewest, static_cast<int>(p.GetRealizationDataSets().size()));
  }
  return fewest;
}

int EMf2kParam::GetSegmentProduct(const mfparameterlist& list, int runOption) {
  if (runOption != kRunStochastic) return 1;
  // Held at the largest count rather than wrapping round to a small or negative one.
  long long product = 1;
  // Segment counts of 3 and 4 give 12, and a count below 1 acts as 1. Both factors fit an int, so
  // the product cannot overflow before the limit is applied.
  for (const EMf2kParam& p : list)
    if (p.randomize) product = std::min<long long>(product * std::max(1, p.numSegments), INT_MAX);
  return static_cast<int>(product);
}

// Types kept in the flow arrays count only when their key is found there, and then once for each
// pilot point. A parameter of another type counts as 1, with or without pilot points.
int EMf2kParam::CountEstimatedValues(const mfparameterlist& list, int type) {
  int count = 0;
  for (const EMf2kParam& p : list) {
    if (p.type != type) continue;
    if (countsOnlyWhenPresent(type) && !mfParamValueInArray(type, p.key)) continue;
    count += countsOnlyWhenPresent(type) ? valuesOf(p) : 1;
  }
  return count;
}

// Adds to both totals without resetting them, so the caller sets their start. Unlike
// CountEstimatedValues it does not ask whether the key is present in the arrays.
void EMf2kParam::CountFlowParams(const mfparameterlist& list, int& count, int& values) {
  for (const EMf2kParam& p : list) {
    if (!isFlowType(p.type)) continue;
    ++count;
    values += valuesOf(p);
  }
}

int EMf2kParam::CountHfbCells(const mfparameterlist& list) {
  const mfhfbrec* barriers = mfBarrierData().get();
  if (!barriers) return 0;
  int count = 0;
  for (const EMf2kParam& p : list) {
    if (p.type != kParamHFB) continue;
    // Every barrier of every layer is compared with the key, so one whose value matches two
    // parameters counts twice.
    for (const mfhfblayerrec* layer = barriers->layers.get(); layer; layer = layer->next.get())
      for (const mfbarrierrec* b = layer->first.get(); b; b = b->next.get())
        count += mfMatchesKeyValue(b->hydraulicCharacteristic, p.key) ? 1 : 0;
  }
  return count;
}

// Appends to what is already in out. The pointers refer to the list's own records and hold only as
// long as those stay in place.
void EMf2kParam::CollectByType(mfparameterlist& list, int type, std::vector<EMf2kParam*>& out) {
  for (EMf2kParam& p : list)
    if (p.type == type) out.push_back(&p);
}

void EMf2kParam::CollectPilotPoint(mfparameterlist& list, std::vector<EMf2kParam*>& out) {
  for (EMf2kParam& p : list)
    if (p.usesPilotPoints) out.push_back(&p);
}

void EMf2kParam::CollectPilotPointSolved(mfparameterlist& list, std::vector<EMf2kParam*>& out) {
  for (EMf2kParam& p : list)
    if (p.usesPilotPoints && p.solve) out.push_back(&p);
}

// Gives each parameter its value for one run: the drawn one where the run is stochastic and the
// table has an entry, otherwise the starting value.
void EMf2kParam::SetRunValues(mfparameterlist& list, const EMfSimulation& simulation, int run, int firstIndex) {
  const int runOption = simulation.runMethod;
  int index = firstIndex;
  for (EMf2kParam& p : list) {
    const auto& table = simulation.runValues;
    // Parameters with multiple arrays take their values from data sets, so no drawn number applies
    // to them; a row or run outside the table falls back to the start value.
    const bool drawn = runOption == kRunStochastic && p.randomize && p.arrayType != kArrayTypeMultiple &&
                       index >= 0 && index < static_cast<int>(table.size()) && run >= 0 &&
                       run < static_cast<int>(table[index].size());
    p.currentValue = drawn ? table[index][run] : p.startValue;
    // Advances for undrawn parameters too, because table rows follow list positions: with
    // firstIndex 2 the third parameter reads row 4.
    ++index;
  }
}

// A data set stands for itself, while any other item gives the data sets found from it in the
// iterator's order. A null item gives an empty list.
std::vector<ETreeItem*> mfRealizationDataSetsOf(ETreeItem* item) {
  std::vector<ETreeItem*> sets;
  if (item && item->GetKind() == TI_FUNC) sets.push_back(item);
  else if (item)
    for (ETreeIterator it(item); it.Current(); it.Next())
      if (it.Current()->GetKind() == TI_FUNC) sets.push_back(it.Current());
  return sets;
}

std::vector<ETreeItem*> EMf2kParam::GetRealizationDataSets() const {
  return mfRealizationDataSetsOf(ptFindItemByFullPath(treePath));
}

bool EMf2kParam::GetRealizationArray(std::vector<float>& values, int realization) const {
  if (arrayType == kArrayTypeNone) return false;
  const std::vector<ETreeItem*> sets = GetRealizationDataSets();
  // A path naming a data set gives it to every realisation.
  const ETreeItem* named = ptFindItemByFullPath(treePath);
  // Under a folder of three sets, realisation 2 takes the third and 3 finds none. A negative
  // number becomes a huge index in the cast and fails the same bounds test.
  const std::size_t index = named && named->GetKind() == TI_FUNC ? 0 : static_cast<std::size_t>(realization);
  const auto* node = index < sets.size() ? dynamic_cast<ETreeItemFunc*>(sets[index]) : nullptr;
  functionrec* dataSet = node ? node->GetDataSet() : nullptr;
  if (!dataSet) return false;
  std::vector<unsigned char> active;
  // The values are those of the data set's current time step; the activity flags are fetched only
  // because the call needs them. An empty result counts as failure.
  return dataSet->GetScalarValues(dataSet->GetCurrentTimestep(), values, active) && !values.empty();
}

void EMf2kParam::WriteSenLine(std::FILE* file, int runOption) const {
  // With pilot points the points stand in for the parameter, each with a line under its own name
  // from WritePilotPointSenLine.
  if (usesPilotPoints) return;
  WriteSenLineAs(file, name, IsSensitive(runOption), currentValue);
}

void EMf2kParam::WritePilotPointSenLine(std::FILE* file, int runOption, const std::string& pointName, double value,
                                        bool freePoint) const {
  // A point that is not free is written with flag 0 whatever the run; the limits, log flag and
  // scale remain the parameter's.
  WriteSenLineAs(file, pointName, freePoint && IsSensitive(runOption), value);
}

// Each flag matters in its own run kind only: a parameter marked solve but not analyze is not
// sensitive in a sensitivity run, and none is in a forward run.
bool EMf2kParam::IsSensitive(int runOption) const {
  return (analyze && runOption == kRunSensitivity) || (solve && runOption == kRunEstimation);
}

void EMf2kParam::WriteSenLineAs(std::FILE* file, const std::string& lineName, bool sensitive, double value) const {
  auto real = [](double v) { return ouFormatReal(v, -1, 15, 0); };
  std::fprintf(file, "%s %d %d %s %s %s %s\n", lineName.c_str(), sensitive ? 1 : 0, logTransform ? 1 : 0,
               real(value).c_str(), real(min).c_str(), real(max).c_str(), real(bscal).c_str());
}

// The count is raised and not reset, so calls for several types add up the lines written.
void EMfSimulation::WriteSenLinesForType(std::FILE* file, int type, int& count) const {
  for (const EMf2kParam& p : parameters) {
    // A parameter the last package write left out (no condition holds it) is not defined there.
    if (p.type != type || p.usesPilotPoints || !p.used) continue;
    p.WriteSenLine(file, runMethod);
    ++count;
  }
}
