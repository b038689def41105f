/*
 * Turns a binary scalar or vector file into a file-backed dataset of the current module's object.
 * The header is checked first, then the whole file is copied to the dataset's own path, and then
 * the steps are read from the original to learn the time, offset and value range of each. Scalars
 * and vectors are dropped once their range is known, but the magnitudes of vectors are gathered in
 * memory and become a second, scalar dataset. Sorting, activation and the changed flags come last,
 * when the steps are complete.
 */
#include "io/datafiles/dataset/OlderBinaryFiles.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/shell/CurrentModule.h"
#include "data/BinaryDatasetReader.h"
#include "data/DataSet.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/TimeStep.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/project/groups/DatasetsChangedFlags.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr int kScalarVersion = 1000, kVectorVersion = 2000;

struct ModuleObject {
  int module;
  int objectType;
  const char* name;  // in messages
};

constexpr ModuleObject kModuleObjects[] = {
    {MODULE_TIN, OBJECT_TIN, "tin"},
    {MODULE_2DMESH, OBJECT_MESH2D, "2D mesh"},
    {MODULE_2DGRID, OBJECT_GRID2D, "2D grid"},
    {MODULE_2DSCAT, OBJECT_SCAT2D, "2D scatter point set"},
    {MODULE_3DMESH, OBJECT_MESH3D, "3D mesh"},
    {MODULE_3DGRID, OBJECT_GRID3D, "3D grid"},
    {MODULE_3DSCAT, OBJECT_SCAT3D, "3D scatter point set"},
};

// The result points into the constant table, so it stays valid for the whole run. It is null for a
// module not listed, and the constructor then skips the search for a target object.
const ModuleObject* currentModuleObject() {
  for (const ModuleObject& object : kModuleObjects)
    if (object.module == tnGetCurrentModule()) return &object;
  return nullptr;
}

void warn(const std::string& text) {
  ouBeep();
  utMessage(MSG_WARNING, text);
}

// Leaves the source at its end, so a caller who wants to go on reading has to seek back.
bool copyFile(std::FILE* from, const std::string& to) {
  std::rewind(from);
  std::FILE* out = std::fopen(to.c_str(), "wb");
  if (!out) return false;
  char buffer[1 << 16];
  bool ok = true;
  for (std::size_t n; ok && (n = std::fread(buffer, 1, sizeof(buffer), from)) > 0;) ok = std::fwrite(buffer, 1, n, out) == n;
  // The file is closed first, whatever happened before, and the result of closing counts too:
  // buffered bytes may be written only then, so a full disk can show up here. The last test tells
  // a read error from the normal end of the source.
  return std::fclose(out) == 0 && ok && !std::ferror(from);
}

// Widens the range by the values whose activity entry is set (every value when the step has none).
template <typename Magnitude, typename Value>
void widen(const std::vector<Value>& values, const std::vector<unsigned char>& flags, Magnitude magnitude,
           double& low, double& high) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An index beyond a non-empty flag array counts as inactive. Values 3, -1, 7 with flags 1, 0,
    // 1 widen an untouched range to 3..7.
    if (!flags.empty() && (i >= flags.size() || !flags[i])) continue;
    const double m = magnitude(values[i]);
    // fmin and fmax return the other operand when one is NaN, so a NaN value leaves the range as
    // it was.
    low = std::fmin(low, m);
    high = std::fmax(high, m);
  }
}

float magnitudeOf(const EVector3f& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

class OlderBinaryReader {
 public:
  OlderBinaryReader(std::FILE* file, const std::string& fileName, ETreeItem* item, bool vector)
      : file_(file), fileName_(fileName), vector_(vector), kind_(vector ? "vector" : "scalar") {
    target_.parent = item;
    target_.makeNode = pool_.Maker();
    target_.moduleItem = ptGetModuleRoot;
    object_ = currentModuleObject();
    if (object_) fniFindImportTarget(object_->objectType, target_);
  }

  bool Read() {
    const std::string objectName = object_ ? object_->name : "data object";
    if (target_.nd < 1)
      warn("A " + objectName + " must first be defined before reading a " + kind_ + " file from this module");
    BinaryDatasetHeader header;
    // A scalar file given to the vector reader, or the reverse, is turned away here without a
    // message, before a dataset exists.
    if (!daReadBinaryHeader(file_, header) || header.version != (vector_ ? kVectorVersion : kScalarVersion))
      return false;
    if (header.numNodes != target_.nd) {
      warn("Number of nodes in " + kind_ + " binary file " + fileName_ + " (" + std::to_string(header.numNodes) +
           ") does not match the number of nodes required for " + objectName + " (" + std::to_string(target_.nd) +
           ")");
      return false;
    }
    // Copying moves the file position to the end, so the start of the first step is noted now and
    // restored after the copy.
    const long headerEnd = std::ftell(file_);
    dataset_ = NewDataSet(vector_);
    // The order matters: the copy needs the new dataset's path, and the seek has to undo the
    // copy's movement.
    if (!dataset_ || !copyFile(file_, dataset_->GetFilePath()) || std::fseek(file_, headerEnd, SEEK_SET) != 0) {
      utMessage(MSG_ERROR, "Could not copy " + fileName_ + " for its data set.");
      // Takes the half-made dataset out of its list again. A null pointer means that none was
      // added.
      if (dataset_) fnDeleteFunction(vector_ ? *target_.vectors : *target_.scalars, &dataset_);
      return false;
    }
    ReadSteps(header);
    Finish();
    return true;
  }

 private:
  // Gives null when the object has no list for this kind of dataset or when the dataset cannot be
  // made. Read treats both like a failed copy.
  functionrec* NewDataSet(bool vector) {
    functionlisttype* list = vector ? target_.vectors : target_.scalars;
    if (!list) return nullptr;
    functionrec* dataset = fnNewFunction(*list, target_.makeNode ? target_.makeNode(vector) : nullptr, target_.parent);
    if (!dataset) return nullptr;
    dataset->SetNumValues(target_.nd);
    // One activity entry per value.
    dataset->SetNumActive(target_.nd);
    dataset->loadMode = LOAD_FILE_BACKED;
    dataset->valueKind = vector ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
    dataset->SetName(std::filesystem::path(fileName_).stem().string());
    return dataset;
  }

  // Up to the end of the file or the first step that does not read.
  void ReadSteps(const BinaryDatasetHeader& header) {
    const std::int64_t size = daGetFileSize64(file_);
    double time = 0.0;
    std::vector<float> scalars;
    std::vector<EVector3f> vectors;
    std::vector<unsigned char> flags;
    EProgress progress;
    if (size > 30000) progress.Begin(("Reading binary " + kind_ + " file (" + fileName_ + ")").c_str());
    while (ftello(file_) < size) {
      const std::int64_t offset =
          vector_ ? daReadBinaryVectorTimestep(file_, header, target_.nd, target_.nd, time, vectors, flags)
                  : daReadBinaryScalarTimestepAsFloat(file_, header, target_.nd, target_.nd, time, scalars, flags);
      // Offset 0 stands for a step that did not read. A real step cannot have it, because the
      // header lies before the first one.
      if (offset == 0) break;
      timesteprec* step = dataset_->NewTimeStep();
      if (!step) break;
      step->time = time;
      // The offset was taken in the user's file but holds for the backing file too, since that is
      // a byte-for-byte copy from the start.
      step->filePosition = offset;
      // The range starts inverted, so the first active value sets both ends. If it is still
      // inverted afterwards, the step had no active value.
      double low = DBL_MAX, high = -DBL_MAX;
      if (vector_) {
        widen(vectors, flags, magnitudeOf, low, high);
        std::vector<float> magnitudes;
        // Inactive vectors get a magnitude as well, which keeps the array as long as the flags
        // stored beside it.
        for (const EVector3f& v : vectors) magnitudes.push_back(magnitudeOf(v));
        magnitudes_.values.push_back(std::move(magnitudes));
        magnitudes_.flags.push_back(flags);
        magnitudes_.times.push_back(time);
      } else {
        widen(scalars, flags, [](float value) { return static_cast<double>(value); }, low, high);
      }
      // A step without an active value has no range.
      if (low > high) low = high = 0.0;
      if (vector_) {
        // Stored after the empty range has been replaced by 0..0. The arrays of magnitudes_ grow
        // together, so one index means the same step in all of them.
        magnitudes_.minima.push_back(static_cast<float>(low));
        magnitudes_.maxima.push_back(static_cast<float>(high));
      }
      step->minimum = low;
      step->maximum = high;
      dataset_->minimum = std::fmin(dataset_->minimum, low);
      dataset_->maximum = std::fmax(dataset_->maximum, high);
      progress.Update(static_cast<double>(ftello(file_)) / static_cast<double>(size));
    }
  }

  void Finish() {
    // Sorting comes before step 0 is made current, so that the choice refers to the sorted order.
    // Without any step the current one is -1.
    dataset_->SortTimesteps();
    dataset_->SetCurrentTimestep(dataset_->NumTimestepRecords() > 0 ? 0 : -1);
    functionlisttype* list = vector_ ? target_.vectors : target_.scalars;
    list->SetActive(dataset_);
    if (vector_ && !magnitudes_.values.empty()) {
      // A vector file "flow.dat" gives the datasets "flow" and "flow_Mag". If no step was read,
      // the second is not made.
      magnitudes_.name = dataset_->GetName() + "_Mag";
      magnitudes_.nc = target_.nd;
      fnNewFunctionToScalarList(target_.scalars, target_.moduleKind, magnitudes_, target_.parent,
                                target_.makeNode ? target_.makeNode(false) : nullptr, nullptr);
    }
    // Asks the scalar list for its mapped dataset, so it has to follow the adding of the new
    // datasets.
    daSetDatasetsChangedFlags(target_.moduleKind, target_.scalars->secondActive() != nullptr, true);
  }

  std::FILE* file_;
  // A reference to the caller's string, so the reader must not outlive the call that made it.
  const std::string& fileName_;
  bool vector_;
  std::string kind_;
  const ModuleObject* object_ = nullptr;
  // Declared ahead of target_ so that it outlives the node maker stored there.
  EDataSetNodePool pool_;
  DataSetImportTarget target_;
  functionrec* dataset_ = nullptr;
  EDataSetList::ScalarSteps magnitudes_;
};

}  // namespace

bool daReadBinaryScalarFile(std::FILE* file, const std::string& fileName, ETreeItem* item) {
  return OlderBinaryReader(file, fileName, item, false).Read();
}

bool daReadBinaryVectorFile(std::FILE* file, const std::string& fileName, ETreeItem* item) {
  return OlderBinaryReader(file, fileName, item, true).Read();
}
