#pragma once
// The part both dataset-file readers share: one dataset gathered from a file, then built.
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "base/numerics/FloatRange.h"
#include "data/DataSetImport.h"
#include "data/FileBackedDataSets.h"
#include "platform/Guid.h"

class EKrigingData;

struct ImportedDataSet {
  bool vector = false;
  // Vector steps take their range from the magnitudes of their active values only (text files);
  // else from every magnitude (binary files).
  bool vectorRangeOverActive = false;
  std::string name;
  double refTime = DATASET_NONE;
  Guid guid;
  bool hasGuid = false;
  int headerTag = 0;
  std::vector<double> times;
  std::vector<std::vector<float>> scalars;
  std::vector<std::vector<EVector3f>> vectors;
  std::vector<std::vector<unsigned char>> flags;
  // Per step read, the kriging options the file gave it (null: none); scalar datasets only.
  std::vector<std::shared_ptr<EKrigingData>> kriging;
  // ACTTS and MAPTS: the times of the steps that become the active and the mapped (elevation) step,
  // matched within timeTolerance (relative).
  std::optional<double> activeTime;
  std::optional<double> mappedTime;
  double timeTolerance = 0.0;
};

// The active and mapped datasets that an import's ACTTS and MAPTS cards chose. They are applied once
// the whole file is read, because every dataset built makes itself its list's active dataset.
class ImportedActiveSteps {
 public:
  // Notes the built dataset's choices (when its cards name a step it has).
  void Choose(functionrec* dataset, functionlisttype* list, const ImportedDataSet& read);
  // A vector's magnitude dataset shows the step the vector's active-time card chose, without becoming
  // its list's active dataset.
  void ChooseMagnitudeStep(functionrec* magnitude, const ImportedDataSet& read);
  // A list that had an active dataset before the import keeps it unless a card chose another (a mapped
  // step included); call before each build (only the first call for a list counts).
  void KeepActiveOf(functionlisttype* list);
  // The kept active datasets, then in file order: the dataset's current step, and the list's active or
  // second active dataset.
  void Apply() const;
  // True when a card of the file chose a mapped step for a dataset of the list.
  bool ChoosesMapped(const functionlisttype* list) const;

 private:
  struct Choice {
    functionrec* dataset;
    functionlisttype* list;
    int step;
    bool mapped;
  };

  std::vector<Choice> choices_;
  std::vector<std::pair<functionlisttype*, functionrec*>> kept_;
};

// After a dataset of a dataset file was built: the choices made so far applied (its mapped dataset is
// then the object's), then the follow-up installed with fnSetDataSetFileFollowUp for the object type,
// told whether the file mapped a step of the object's scalar list.
void fniFollowBuiltDataSet(const ImportedActiveSteps& chosen, int objectType, const functionlisttype* scalars);
// Builds the dataset (and, for vectors, its magnitude dataset "<name>_Mag") in the target's lists, its
// steps sorted by time. The values of read are lent to the writer of the dataset's file, not copied, and
// are back in read (in time order) after.
bool fniBuildImportedDataSet(ImportedDataSet& read, const DataSetImportTarget& target, ImportedActiveSteps& chosen);
// A dataset read again into the target's fill whose scalar steps went to the fill's own file as they were
// read (written: their records, allFinite: every value read was finite); built as fniBuildImportedDataSet
// builds it from the same values.
bool fniBuildWrittenDataSet(const ImportedDataSet& read, const WrittenScalarSteps& written, bool allFinite,
                            const DataSetImportTarget& target, ImportedActiveSteps& chosen);
// The range of a step's values that count on an object of the binary type: with a flag per value the
// flagged ones, with the flags of a grid's cells the nodes that an active cell touches, else every one.
GnFloatRange fniStepRange(const std::vector<float>& values, const std::vector<unsigned char>& flags, int objectType);
// Takes the lists, sizes and module kind of the registered object of the binary object type into the
// target; false when none is registered or it has no values (no such object exists).
bool fniFindImportTarget(int objectType, DataSetImportTarget& target);
// A value of a text dataset file as a step stores it: one beyond the doubles is held at their limit, one
// too small to have a reciprocal among them is 0, and the float is held at the floats' limit.
float fniLimitedValue(double value);
// The warning of a file whose sizes do not fit the object.
void fniReportSizeMismatch(const std::string& fileName, int read, int expected);
// The error of a file that holds no dataset at all: reading it would otherwise look like success.
void fniReportNoDataSet(const std::string& fileName);
