/*
 * Holds a dataset's step records and fetches its values on request from where they are stored. The
 * load mode steers everything: a solution-backed dataset runs its loader on first need and becomes
 * file-backed, a project-file dataset goes through the Zopa readers, and a file-backed one reads
 * its binary file at the position kept in the step record. Step records may be absent until asked
 * for, so some methods load them first while plain lookups see only what is there. A failed step
 * read marks the dataset unreadable, which is listed for the user once.
 */
#include "data/DataSet.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "data/BinaryStepAccess.h"
#include "data/DataSetChecks.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DateFormat.h"
#include "data/RefTime.h"
#include "data/UnreadableDataSets.h"
#include "data/ZopaDataSetGroup.h"
#include "data/ZopaStepReads.h"
#include "zopa/ZQexception.h"

namespace {

// Relative tolerance of step-time matching: 2^-23.
constexpr double TIME_MATCH_TOLERANCE = 1.1920928955078125e-07;

}  // namespace

// The extremes start reversed, so that the first value compared with them replaces both.
functionrec::functionrec()
    : maximum(-DBL_MAX), minimum(DBL_MAX), guid(newGuid()), filePath_(ioUniqueFileName()) {}

functionrec::~functionrec() = default;

// Looks only at records already in memory and returns DATASET_NONE when the step is not among
// them; call EnsureTimesteps first where the records may not have been read.
double functionrec::GetTime(int step) const {
  const timesteprec* record = GetTimestep(step);
  return record ? record->time : DATASET_NONE;
}

int functionrec::GetCurrentTimestep() {
  if (timesteps_.empty()) EnsureTimesteps();
  return currentTimestep_;
}

double functionrec::GetTimestepMax(int step) const {
  const timesteprec* record = GetTimestep(step);
  return record ? record->maximum : DATASET_NONE;
}

double functionrec::GetTimestepMin(int step) const {
  const timesteprec* record = GetTimestep(step);
  return record ? record->minimum : DATASET_NONE;
}

int functionrec::GetNumTimesteps() {
  // The loading flag stops recursion: a loader that adds steps through NewTimeStep comes back here
  // while the count is still 0.
  if (loadMode == LOAD_SOLUTION_BACKED && numTimesteps_ < 1 && !loading) LoadFromSolution();
  // A dataset moved into the project file by a save reads its step records again when first asked.
  if (loadMode == LOAD_ZOPA_BACKED && timesteps_.empty() && !unreadable) EnsureTimesteps();
  return numTimesteps_;
}

// Keeps the name that the tree item returns, which need not be the text passed in.
void functionrec::SetName(const std::string& text) { name_ = treeItem_ ? treeItem_->Rename(text) : text; }

timesteprec* functionrec::SetTime(int step, double time) {
  if (timesteps_.empty()) EnsureTimesteps();
  timesteprec* record = GetTimestep(step);
  if (record) record->time = time;
  return record;
}

// Unlike SetTime this does not load the records; without them it changes nothing and returns null.
timesteprec* functionrec::SetTimestepMax(int step, double value) {
  timesteprec* record = GetTimestep(step);
  if (record) record->maximum = value;
  return record;
}

timesteprec* functionrec::SetTimestepMin(int step, double value) {
  timesteprec* record = GetTimestep(step);
  if (record) record->minimum = value;
  return record;
}

timesteprec* functionrec::NewTimeStep() {
  try {
    timesteps_.push_back(std::make_unique<timesteprec>());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("functionrec::NewTimeStep");
    return nullptr;
  }
  // Raised only after the record is stored, so a failed allocation leaves the count as it was. The
  // returned pointer is owned by the dataset.
  SetNumTimesteps(GetNumTimesteps() + 1);
  return timesteps_.back().get();
}

// Does nothing once a record exists, so it is cheap to call before each access. A file-backed
// dataset without records stays empty.
void functionrec::EnsureTimesteps() {
  if (!timesteps_.empty()) return;
  if (loadMode == LOAD_ZOPA_BACKED) LoadZopaHeader();
  if (loadMode == LOAD_SOLUTION_BACKED) LoadFromSolution();
}

bool functionrec::LoadZopaHeader() {
  // The records come back in the order they were written: the step shown before stays shown.
  const int current = currentTimestep_;
  bool loaded = false;
  try {
    ZopaDataSetGroup access(filePath_, groupPath, true);
    if (access.valid()) fniLoadZopaHeader(*this, access.group());
    // Set after the header was read, so an exception thrown on the way leaves it false and the
    // dataset is marked unreadable below.
    loaded = access.valid();
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
  }
  if (!loaded) MarkUnreadable();
  // The earlier step is restored only if it still exists: step 4 returns when 5 or more records
  // were read, but not when 4 were.
  if (loaded && current > 0 && current < NumTimestepRecords()) currentTimestep_ = current;
  return loaded;
}

timesteprec* functionrec::GetTimestep(int step) const {
  if (step < 0 || step >= static_cast<int>(timesteps_.size())) return nullptr;
  return timesteps_[step].get();
}

// Compares addresses, not times, so two steps with equal times are told apart; a record of another
// dataset gives -1.
int functionrec::GetTimestepIndex(const timesteprec* record) const {
  for (std::size_t i = 0; i < timesteps_.size(); ++i) {
    if (timesteps_[i].get() == record) return static_cast<int>(i);
  }
  return -1;
}

// A null or foreign record leaves the current step at -1, for which GetTimestep returns null.
int functionrec::SetCurrentTimestepRecord(const timesteprec* record) {
  currentTimestep_ = GetTimestepIndex(record);
  return currentTimestep_;
}

double functionrec::GetTimestepTime(int step, bool asDate) const {
  const timesteprec* record = GetTimestep(step);
  if (!record) return DATASET_NONE;
  if (!asDate || refTime_ == DATASET_NONE) return record->time;
  // The stored time is an offset from the reference time, counted in the units currently set, so
  // the same record gives another date after a change of units.
  return fnDateFromTime(EDate{refTime_, true}, record->time, gnGetCurrentUnits(nullptr)).days;
}

// Appends to the caller's list without clearing it, so a list that is reused must be emptied
// first.
void functionrec::GetTimes(std::vector<double>& times, bool asDates) {
  EnsureTimesteps();
  for (std::size_t i = 0; i < timesteps_.size(); ++i) times.push_back(GetTimestepTime(static_cast<int>(i), asDates));
}

void functionrec::GetTimestepLabels(std::vector<std::string>& labels, bool asDates) {
  EnsureTimesteps();
  for (const auto& record : timesteps_) labels.push_back(fnFormatTimestepLabel(record->time, refTime_, asDates));
}

int functionrec::FindTimestepIndex(double time) {
  EnsureTimesteps();
  for (std::size_t i = 0; i < timesteps_.size(); ++i) {
    const double t = timesteps_[i]->time;
    // The tolerance grows with the times: near 100 it is about 200 * 2^-23, or 0.000024, so
    // 100.00001 matches 100. Around zero it vanishes, and 0 matches only 0. The first match wins.
    if (std::fabs(t - time) <= std::fabs((t + time) * TIME_MATCH_TOLERANCE)) return static_cast<int>(i);
  }
  return -1;
}

timesteprec* functionrec::FindNearestTimestep(double time) {
  if (loadMode == LOAD_SOLUTION_BACKED && numTimesteps_ < 1 && !loading) LoadFromSolution();
  timesteprec* nearest = nullptr;
  for (const auto& record : timesteps_) {
    // The strict comparison keeps the earlier record on a tie: with steps at 0 and 10, a time of 5
    // gives the step at 0. Without records the result is null.
    if (!nearest || std::fabs(record->time - time) < std::fabs(nearest->time - time)) nearest = record.get();
  }
  return nearest;
}

int functionrec::FindNearestTimestepIndex(double time) {
  std::vector<double> times;
  GetTimes(times);
  // Starts at the first step, so the result is 0 even when there are no steps; the caller must
  // check the count before using it as an index.
  int nearest = 0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (std::fabs(times[i] - time) < std::fabs(times[nearest] - time)) nearest = static_cast<int>(i);
  }
  return nearest;
}

void functionrec::SetTimestepFilePos(int step, std::int64_t position) {
  if (timesteprec* record = GetTimestep(step)) record->filePosition = position;
}

std::int64_t functionrec::GetTimestepFilePos(int step) const {
  const timesteprec* record = GetTimestep(step);
  return record ? record->filePosition : -1;
}

// Frees the records, so pointers obtained from GetTimestep or NewTimeStep are invalid afterwards.
// With the count at 0, a solution-backed dataset runs its loader again when next asked for its
// steps.
void functionrec::DeleteTimesteps() {
  timesteps_.clear();
  SetNumTimesteps(0);
}

// Steps with equal times keep their order. Only the owning pointers move, so pointers to records
// stay valid while step indices may change.
void functionrec::SortTimesteps() {
  std::stable_sort(timesteps_.begin(), timesteps_.end(),
                   [](const auto& a, const auto& b) { return a->time < b->time; });
}

void functionrec::SetWorkingArrays(const std::vector<float>& values, const std::vector<unsigned char>& active) {
  workingValues_ = values;
  workingActivity_ = active;
}

// Shares the activity array with the scalar working arrays, so setting either kind replaces the
// activity stored with the other.
void functionrec::SetWorkingVectorArrays(const std::vector<EVector3f>& values,
                                         const std::vector<unsigned char>& active) {
  workingVectorValues_ = values;
  workingActivity_ = active;
}

void functionrec::GetWorkingVectorArrays(std::vector<EVector3f>& values, std::vector<unsigned char>& active) const {
  values = workingVectorValues_;
  active = workingActivity_;
}

// Links both ways, so that the node and the dataset name each other; null only drops the dataset's
// side.
EDataSetNode* functionrec::SetTreeItem(EDataSetNode* item) {
  treeItem_ = item;
  if (item) item->SetDataSet(this);
  return item;
}

void functionrec::TakeTreeItemOf(functionrec& replaced) {
  EDataSetNode* node = replaced.treeItem_;
  // Cleared first, so that the replaced dataset can no longer rename or remove a node that now
  // belongs to this one.
  replaced.treeItem_ = nullptr;
  SetTreeItem(node);
}

void functionrec::DeleteTreeItem() {
  if (!treeItem_) return;
  // The node lets go of the dataset before it leaves the tree, so nothing done during removal can
  // reach the dataset through it.
  treeItem_->SetDataSet(nullptr);
  treeItem_->RemoveFromTree();
  treeItem_ = nullptr;
}

bool functionrec::IsActive() const {
  functionlisttype* list = treeItem_ ? treeItem_->GetOwnerList() : nullptr;
  // A dataset without a tree item, or whose item has no owner list, is not active.
  return list && list->GetActive(true) == this;
}

void functionrec::MarkUnreadable() {
  unreadable = true;
  // Clearing reportFailure limits the listing to one entry, however many later reads fail; the
  // unreadable flag is set regardless.
  if (!reportFailure) return;
  reportFailure = false;
  fniAddUnreadableDataSet(treeItem_ ? treeItem_->GetPath() : name_);
}

// ---------------------------------------------------------------------------------------------
// Values: read again from the backing file on every request.

bool functionrec::LoadIfSolutionBacked() {
  if (loadMode == LOAD_SOLUTION_BACKED) LoadFromSolution();
  // Tests the mode after the load instead of the load's result: a nested call during loading
  // returns true there, but the values are not ready until the mode has changed.
  return loadMode == LOAD_FILE_BACKED;
}

bool functionrec::ReadStep(int step, const timesteprec*& record) {
  // A negative step stands for the first one, while a step past the end gives null and a false
  // return.
  record = LoadIfSolutionBacked() ? GetTimestep(std::max(step, 0)) : nullptr;
  return record != nullptr;
}

namespace {

// The binary readers by value type, so that one step read serves every kind of value.
bool readFileStep(const std::string& path, std::int64_t offset, int nc, int nd, std::vector<float>& values,
                  std::vector<unsigned char>& active) {
  return fniGetScalarDataFromBinaryFile(path, offset, nc, nd, values, active);
}

bool readFileStep(const std::string& path, std::int64_t offset, int nc, int nd, std::vector<double>& values,
                  std::vector<unsigned char>& active) {
  return fniGetScalarDataFromBinaryFile(path, offset, nc, nd, values, active);
}

bool readFileStep(const std::string& path, std::int64_t offset, int nc, int nd, std::vector<EVector3f>& values,
                  std::vector<unsigned char>& active) {
  return fniGetVectorDataFromBinaryFile(path, offset, nc, nd, values, active);
}

}  // namespace

template <typename Value>
bool functionrec::ReadFileStep(int step, std::vector<Value>& values, std::vector<unsigned char>& active) {
  const timesteprec* record = nullptr;
  const bool read =
      ReadStep(step, record) && readFileStep(filePath_, record->filePosition, numActive_, numValues_, values, active);
  // A step that does not exist leaves record null and is merely refused; only a failed read of an
  // existing step makes the dataset unreadable.
  if (record && !read) MarkUnreadable();
  if (!read) values.clear(), active.clear();
  return read;
}

bool functionrec::GetScalarValues(int step, std::vector<float>& values, std::vector<unsigned char>& active) {
  if (loadMode == LOAD_ZOPA_BACKED) return fniReadZopaScalarStep(*this, step, values, active);
  return ReadFileStep(step, values, active);
}

bool functionrec::GetScalarValuesDouble(int step, std::vector<double>& values, std::vector<unsigned char>& active) {
  if (loadMode == LOAD_ZOPA_BACKED) return fniReadZopaScalarStep(*this, step, values, active);
  return ReadFileStep(step, values, active);
}

bool functionrec::GetVectorValues(int step, std::vector<EVector3f>& values, std::vector<unsigned char>& active) {
  if (loadMode == LOAD_ZOPA_BACKED) return fniReadZopaVectorStep(*this, step, values, active);
  return ReadFileStep(step, values, active);
}

// Reads a single value without loading the step. A failure here does not mark the dataset
// unreadable on the file path, unlike ReadFileStep.
bool functionrec::GetScalarDatum(int step, int index, float& value, unsigned char* active) {
  if (loadMode == LOAD_ZOPA_BACKED) {
    double read = 0.0;
    // Returns before the assignment, so the caller's value is untouched on this path, whereas the
    // binary file reader sets it to 0 when it fails.
    if (!fniReadZopaScalarDatum(*this, step, index, read, active)) return false;
    value = static_cast<float>(read);
    return true;
  }
  const timesteprec* record = nullptr;
  return ReadStep(step, record) &&
         fniGetScalarDatumFromBinaryFile(filePath_, record->filePosition, index, active, numActive_, value);
}

bool functionrec::GetScalarDatumDouble(int step, int index, double& value, unsigned char* active) {
  if (loadMode == LOAD_ZOPA_BACKED) return fniReadZopaScalarDatum(*this, step, index, value, active);
  const timesteprec* record = nullptr;
  return ReadStep(step, record) &&
         fniGetScalarDatumFromBinaryFile(filePath_, record->filePosition, index, active, numActive_, value);
}

bool functionrec::LoadFromSolution() {
  // Reached again when the loader itself asks for steps or values; reporting success lets it carry
  // on with what it has built so far.
  if (loading) return true;
  loading = true;
  // Cleared before the loader runs, so that only this run can claim to have checked its values.
  loadedFinite = false;
  if (solutionLoader_) solutionLoader_(*this);
  if (timesteps_.empty() && reportFailure) {
    MarkUnreadable();
    return false;
  }
  currentTimestep_ = 0;
  // From here on values are read from the dataset's own file and the loader is not run again. The
  // change must precede the value check below, which then finds an ordinary file-backed dataset.
  loadMode = LOAD_FILE_BACKED;
  floatValues = false;
  loading = false;
  // A loader that had every value in hand spares reading them all again.
  if (!loadedFinite) fniCheckDataSetValues(this, false);
  return true;
}

std::string fnFormatTimestepLabel(double time, double refTime, bool asDates) {
  // Seven significant digits: a time read from a single-precision file shows as it was written.
  if (!asDates || refTime == DATASET_NONE) return ouFormatReal(time, -1, 15, FORMAT_SINGLE);
  return utFormatDateTime(fnDateFromTime(EDate{refTime, true}, time, gnGetCurrentUnits(nullptr)), DT_DATE | DT_TIME);
}

bool fnIsTransient(functionrec* dataset) {
  // Called for its side effect: it brings in the step records, without which the count below would
  // be 0.
  if (dataset && dataset->loadMode == LOAD_ZOPA_BACKED) dataset->GetNumTimesteps();
  // One step is steady; two or more make the dataset transient. Null gives false.
  return dataset && dataset->NumTimestepRecords() >= 2;
}

void fnSortTimesteps(functionrec* dataset) {
  if (dataset) dataset->SortTimesteps();
}
