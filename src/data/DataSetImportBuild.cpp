/*
 * Turns a dataset gathered from a file into datasets of the target's lists, and remembers which
 * steps the file chose until they can be applied. A build sorts the steps by time, finds each
 * step's range and hands everything to the list functions; a vector dataset also gets a scalar
 * dataset of its magnitudes, made first. ImportedActiveSteps collects the choices during the
 * builds, and they take effect in Apply. The other functions fill a target from a registered
 * object, limit values and report messages.
 */
#include "data/DataSetImportBuild.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

#include "base/Messages.h"
#include "base/numerics/FloatRange.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetChecks.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "data/DatasetFileKriging.h"
#include "data/ObjectSizes.h"
#include "platform/MessageBoxes.h"

namespace {

void stepRange(const std::vector<float>& values, const std::vector<unsigned char>& flags, int objectType, float& lo,
               float& hi) {
  const GnFloatRange range = fniStepRange(values, flags, objectType);
  lo = range.low;
  hi = range.high;
}

// Hands the owner's steps to the borrower for the life of the loan and takes them back after, so
// that the values are written from where they were read instead of from a copy.
template <typename Value>
class Lent {
 public:
  Lent(std::vector<std::vector<Value>>& owner, std::vector<std::vector<Value>>& borrower)
      : owner_(owner), borrower_(borrower) {
    // What the borrower held before is lost, so it should be empty when lent to.
    borrower_ = std::move(owner_);
  }
  // Runs on early returns as well, so the owner has its steps back however the build ends. Both
  // vectors must outlive this object, which holds references to them.
  ~Lent() { owner_ = std::move(borrower_); }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;

 private:
  std::vector<std::vector<Value>>& owner_;
  std::vector<std::vector<Value>>& borrower_;
};

EDataSetNode* makeNode(const DataSetImportTarget& target, bool vector) {
  return target.makeNode ? target.makeNode(vector) : nullptr;
}

// The first step whose time matches the card's time; -1 when none does.
int matchingStep(const functionrec& dataset, double time, double tolerance) {
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    const double t = dataset.GetTime(step);
    // The tolerance is relative to the sum of both times: with 0.001, times 100 and 100.1 differ
    // by 0.1, within the allowed 0.2001, and match. With a tolerance of 0 only equal times match.
    if (std::fabs(time - t) <= std::fabs((time + t) * tolerance)) return step;
  }
  return -1;
}

// The records go to the steps by index: the steps were sorted together with their records.
void attachKriging(const functionrec& dataset, const ImportedDataSet& read) {
  const auto& attach = fnGetDatasetFileKrigingHooks().attach;
  if (!attach) return;
  for (std::size_t step = 0; step < read.kriging.size(); ++step)
    if (read.kriging[step]) attach(dataset, static_cast<int>(step), read.kriging[step]);
}

std::function<void(int, bool)>& dataSetFileFollowUp() {
  // Created on the first call, so a follow-up can be installed even while other static objects are
  // still being set up.
  static std::function<void(int, bool)> registered;
  return registered;
}

// What every scalar dataset built from a file takes after its steps: whether the loader saw its values all
// finite, the file's GUID, the steps' kriging options and the steps the file chose.
void finishScalarDataSet(functionrec* dataset, const ImportedDataSet& read, const DataSetImportTarget& target,
                         ImportedActiveSteps& chosen, bool allFinite) {
  if (target.fill) target.fill->loadedFinite = allFinite;
  if (read.hasGuid) dataset->guid = read.guid;
  attachKriging(*dataset, read);
  chosen.Choose(dataset, target.scalars, read);
}

// Read again: the file's steps replace the ones the dataset had, and so does their range.
void clearFill(const DataSetImportTarget& target) {
  if (!target.fill) return;
  target.fill->DeleteTimesteps();
  // An empty range, with the low end above the high end, so no limit of the old steps survives.
  target.fill->minimum = DBL_MAX;
  target.fill->maximum = -DBL_MAX;
}

template <typename Value>
void reorder(std::vector<Value>& values, const std::vector<std::size_t>& order) {
  // Leaves alone a vector that has no entry per step, such as the empty scalars of a vector
  // dataset or the flags of a file without activity.
  if (values.size() != order.size()) return;
  std::vector<Value> sorted;
  sorted.reserve(values.size());
  // Each entry of order is an old position: times 3, 1, 2 give the order 1, 2, 0 and end up as 1,
  // 2, 3.
  for (std::size_t i : order) sorted.push_back(std::move(values[i]));
  values = std::move(sorted);
}

// The steps in time order, each with its values, activity and kriging options; equal times keep
// their file order.
void sortStepsByTime(ImportedDataSet& read) {
  std::vector<std::size_t> order(read.times.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts positions rather than steps, so that one order can be applied to all the parallel
  // vectors.
  std::stable_sort(order.begin(), order.end(),
                   [&read](std::size_t a, std::size_t b) { return read.times[a] < read.times[b]; });
  // Positions still in rising order mean that the steps were in time order already, and nothing
  // has to move.
  if (std::is_sorted(order.begin(), order.end())) return;
  reorder(read.times, order);
  reorder(read.scalars, order);
  reorder(read.vectors, order);
  reorder(read.flags, order);
  reorder(read.kriging, order);
}

}  // namespace

GnFloatRange fniStepRange(const std::vector<float>& values, const std::vector<unsigned char>& flags, int objectType) {
  // Values at the nodes of the grid, flags at its cells (a HUF layer of the 3D grid is neither).
  int nodes = 0, cells = 0;
  // For other object types both counts stay 0, which makes them equal and rules out the grid
  // branch below.
  if (objectType == OBJECT_GRID2D || objectType == OBJECT_GRID3D) fnGetObjectSizes(objectType, nodes, cells);
  // A grid with 16 nodes and 9 cells comes here with 16 values and 9 flags. If both counts were
  // the same, the sizes could not tell cell flags from node flags, and the flags are then taken
  // one per value.
  if (!flags.empty() && nodes != cells && values.size() == static_cast<std::size_t>(nodes) &&
      flags.size() == static_cast<std::size_t>(cells)) {
    GnFloatRange range{FLT_MAX, -FLT_MAX};
    fnValueRangeOn(objectType, values, flags, values.size(), range.low, range.high);
    return range;
  }
  // Flags that fit neither the cells nor the values are ignored, and the range covers every value.
  return flags.size() == values.size() ? gnFloatRange(values.data(), flags.data(), values.size())
                                       : gnFloatRange(values.data(), values.size());
}

void ImportedActiveSteps::Choose(functionrec* dataset, functionlisttype* list, const ImportedDataSet& read) {
  // A missing card and a card whose time fits no step both give -1, and then no choice is noted.
  const int active = read.activeTime ? matchingStep(*dataset, *read.activeTime, read.timeTolerance) : -1;
  const int mapped = read.mappedTime ? matchingStep(*dataset, *read.mappedTime, read.timeTolerance) : -1;
  // The active step wins as the dataset's current step when both cards match.
  if (mapped >= 0) choices_.push_back({dataset, list, mapped, true});
  if (active >= 0) choices_.push_back({dataset, list, active, false});
}

void ImportedActiveSteps::ChooseMagnitudeStep(functionrec* magnitude, const ImportedDataSet& read) {
  const int active = read.activeTime ? matchingStep(*magnitude, *read.activeTime, read.timeTolerance) : -1;
  // The null list makes Apply set the step and leave the lists alone.
  if (active >= 0) choices_.push_back({magnitude, nullptr, active, false});
}

void fnSetDataSetFileFollowUp(std::function<void(int objectType, bool fileMapped)> followUp) {
  dataSetFileFollowUp() = std::move(followUp);
}

void fniFollowBuiltDataSet(const ImportedActiveSteps& chosen, int objectType, const functionlisttype* scalars) {
  // Without a follow-up nothing is applied here, and the choices wait for a later Apply. Apply
  // leaves the notes as they are, so it can run after each build and again at the end.
  if (!dataSetFileFollowUp()) return;
  chosen.Apply();
  dataSetFileFollowUp()(objectType, chosen.ChoosesMapped(scalars));
}

void ImportedActiveSteps::KeepActiveOf(functionlisttype* list) {
  if (!list) return;
  for (const auto& [kept, dataset] : kept_)
    if (kept == list) return;
  // A list without an active dataset is noted too, with null. Otherwise a later call would take a
  // dataset imported in the meantime for the one to keep; Apply passes over the null.
  kept_.emplace_back(list, list->GetActive(false));
}

bool ImportedActiveSteps::ChoosesMapped(const functionlisttype* list) const {
  return std::any_of(choices_.begin(), choices_.end(),
                     [list](const Choice& choice) { return choice.mapped && choice.list == list; });
}

// The kept datasets are restored first, so that the choices from the file, applied after them,
// win. When several choices concern the same list, the last one stands.
void ImportedActiveSteps::Apply() const {
  // Where the objects take their elevations from the dataset shown, a mapped step is shown too.
  for (const auto& [list, dataset] : kept_)
    if (dataset && !ChoosesMapped(list)) list->SetActive(dataset);
  for (const Choice& choice : choices_) {
    // With mapped step 2 and active step 5 for one dataset, the mapped choice was noted first, so
    // the step is set to 2 and then to 5.
    choice.dataset->SetCurrentTimestep(choice.step);
    if (!choice.list) continue;
    if (choice.mapped) {
      choice.list->setSecondActive(choice.dataset);
    } else {
      choice.list->SetActive(choice.dataset);
    }
  }
}

bool fniFindImportTarget(int objectType, DataSetImportTarget& target) {
  EDataSetOwner* owner = fnGetDataSetOwner(objectType);
  int nd = 0, nc = 0;
  if (owner) fnGetObjectSizes(objectType, nd, nc);
  // An object without values is none.
  if (nd < 1) return false;
  // The owner cannot be null from here on, since nd would have stayed 0 without one. Until this
  // point the target is untouched, so a failed call leaves it as it was.
  target.nd = nd;
  target.nc = nc;
  target.scalars = &owner->GetScalarDataSetList();
  target.vectors = &owner->GetVectorDataSetList();
  // Module kinds follow the object types but for the TIN module (0) and the 1D mesh (11).
  target.moduleKind = objectType == OBJECT_TIN ? 0 : objectType == OBJECT_MESH1D ? 11 : objectType;
  // A parent given by the caller comes first, then the owner's tree item, then moduleItem, which
  // needs the module kind set above. The parent can still be null afterwards.
  if (!target.parent) target.parent = owner->GetTreeItem();
  if (!target.parent && target.moduleItem) target.parent = target.moduleItem(target.moduleKind);
  return true;
}

float fniLimitedValue(double value) {
  if (value > DBL_MAX) value = DBL_MAX;
  if (value < -DBL_MAX) value = -DBL_MAX;
  // 1 / DBL_MAX is about 5.6e-309, so 1e-310 becomes 0 while 1e-300 passes this test.
  if (value != 0.0 && std::fabs(value) < 1.0 / DBL_MAX) value = 0.0;
  // NaN has to leave before the limits: fmin and fmax return their other operand when one is NaN,
  // which would turn it into FLT_MAX.
  if (std::isnan(value)) return static_cast<float>(value);
  // 1e39 becomes FLT_MAX, about 3.4e38. Converting a double outside the float range without this
  // limit would be undefined.
  return static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, value)));
}

void fniReportSizeMismatch(const std::string& fileName, int read, int expected) {
  ouBeep();
  utMessage(MSG_WARNING, "Number of nodes in dataset binary file " + fileName + " (" + std::to_string(read) +
                             ") does not match the number of nodes required for current object (" +
                             std::to_string(expected) + ").");
}

void fniReportNoDataSet(const std::string& fileName) {
  utMessage(MSG_ERROR, "No data set found in " + fileName + ".");
}

bool fniBuildImportedDataSet(ImportedDataSet& read, const DataSetImportTarget& target, ImportedActiveSteps& chosen) {
  // Has to come first, because everything below pairs times, values, flags and kriging options by
  // step index.
  sortStepsByTime(read);
  const int objectType = fnGetBinaryObjectType(target.moduleKind);
  EDataSetList::ScalarSteps scalar;
  scalar.nc = target.nc;
  scalar.refTime = read.refTime;
  scalar.times = read.times;
  scalar.flags = read.flags;
  if (read.vector) {
    VectorSteps steps;
    steps.name = read.name;
    steps.refTime = read.refTime;
    // Declared after steps and so destroyed before it, which lets the values return to read while
    // steps still exists.
    const Lent<EVector3f> lent(read.vectors, steps.values);
    steps.flags = read.flags;
    steps.times = read.times;
    steps.nc = target.nc;
    static const std::vector<unsigned char> everyValue;
    for (std::size_t i = 0; i < steps.values.size(); ++i) {
      std::vector<float> magnitudes;
      // The length of the vector: components 3, 4 and 0 give 5.
      for (const EVector3f& v : steps.values[i]) magnitudes.push_back(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
      float lo = 0, hi = 0;
      // The index test covers a file without flags, where the range falls back to every magnitude.
      const bool activeOnly = read.vectorRangeOverActive && i < read.flags.size();
      stepRange(magnitudes, activeOnly ? read.flags[i] : everyValue, objectType, lo, hi);
      steps.minima.push_back(lo);
      steps.maxima.push_back(hi);
      scalar.values.push_back(std::move(magnitudes));
    }
    // The magnitude dataset and the vector dataset share the same ranges, since a vector step's
    // range is that of its lengths.
    scalar.minima = steps.minima;
    scalar.maxima = steps.maxima;
    scalar.name = read.name + "_Mag";
    if (!target.scalars || !target.vectors) return false;
    functionrec* magnitude = fnNewFunctionToScalarList(target.scalars, target.moduleKind, scalar, target.parent,
                                                       makeNode(target, false), nullptr);
    if (!magnitude) return false;
    chosen.ChooseMagnitudeStep(magnitude, read);
    functionrec* dataset = fnNewFunctionToVectorList(target.vectors, target.moduleKind, steps, target.parent,
                                                     makeNode(target, true), nullptr);
    if (!dataset) return false;
    dataset->headerTag = read.headerTag;
    chosen.Choose(dataset, target.vectors, read);
    return true;
  }
  scalar.name = read.name;
  for (std::size_t i = 0; i < read.scalars.size(); ++i) {
    float lo = 0, hi = 0;
    static const std::vector<unsigned char> noFlags;
    // The flags are either empty or hold one entry per step; an empty list means that every value
    // of the step counts.
    stepRange(read.scalars[i], read.flags.empty() ? noFlags : read.flags[i], objectType, lo, hi);
    scalar.minima.push_back(lo);
    scalar.maxima.push_back(hi);
  }
  // Tested before clearFill, so that a target without a scalar list does not cost the fill its old
  // steps.
  if (!target.scalars) return false;
  clearFill(target);
  functionrec* dataset = nullptr;
  {
    // The inner scope ends the loan right after the build, because read.scalars must hold the
    // values again for the finite check below.
    const Lent<float> lent(read.scalars, scalar.values);
    // A dataset being filled again gets no new node, so makeNode is called only when there is no
    // fill.
    dataset = fnNewFunctionToScalarList(target.scalars, target.moduleKind, scalar, target.parent,
                                        target.fill ? nullptr : makeNode(target, false), target.fill);
  }
  if (!dataset) return false;
  // The values are scanned only for a fill, the one case in which finishScalarDataSet uses the
  // result.
  finishScalarDataSet(dataset, read, target, chosen,
                      target.fill && std::all_of(read.scalars.begin(), read.scalars.end(), [](const auto& values) {
                        return fniAllFinite(values.data(), values.size());
                      }));
  return true;
}

bool fniBuildWrittenDataSet(const ImportedDataSet& read, const WrittenScalarSteps& written, bool allFinite,
                            const DataSetImportTarget& target, ImportedActiveSteps& chosen) {
  // The steps lie in the fill's own file, so this build makes no sense without a fill.
  if (!target.scalars || !target.fill) return false;
  clearFill(target);
  functionrec* dataset = fnNewFunctionFromWrittenSteps(target.scalars, written, target.parent, nullptr, target.fill);
  if (!dataset) return false;
  // Nothing is sorted in this function, so read.kriging must already follow the dataset's step
  // order. The values are not in memory here either, which is why the caller passes allFinite.
  finishScalarDataSet(dataset, read, target, chosen, allFinite);
  return true;
}
