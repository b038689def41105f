// Reading the datasets of a ZOPA file into one object: each dataset group is read step by step from
// the file into a binary backing file of the dataset's own, so the project does not depend on the
// imported file afterwards.
#include <algorithm>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DatasetGroupExtras.h"
#include "data/LeftOutDataSets.h"
#include "data/ZopaDataSetGroup.h"
#include "data/ZopaStepReads.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// An open group below the file, closed when it goes out of scope.
class OpenGroup {
 public:
  OpenGroup(hid_t loc, const std::string& path) {
    if (xfOpenGroup(loc, path.c_str(), &id_) < 0) throw ZQFileError();
  }
  ~OpenGroup() { H5Gclose(id_); }
  OpenGroup(const OpenGroup&) = delete;
  OpenGroup& operator=(const OpenGroup&) = delete;
  hid_t id() const { return id_; }

 private:
  hid_t id_ = -1;
};

// The paths (from the group) of its scalar (1000) or vector (2000) dataset groups. Throws ZQFileError.
std::vector<std::string> dataSetGroups(hid_t group, int valueKind) {
  const bool vector = valueKind == VALUE_KIND_VECTOR;
  int count = 0, longest = 0;
  vector ? zqGetNumVectorDatasetGroups(group, &count, &longest) : zqGetNumScalarDatasetGroups(group, &count, &longest);
  std::vector<std::string> paths;
  if (count < 1) return paths;
  vector ? zqGetVectorDatasetGroupPaths(group, count, longest, &paths)
         : zqGetScalarDatasetGroupPaths(group, count, longest, &paths);
  return paths;
}

struct ZopaDataSetGroupPath {
  std::string path;  // from the file's root
  bool vector;
};

// Every dataset group of every "MULTI DATASETS" group, scalars first. Throws ZQFileError.
std::vector<ZopaDataSetGroupPath> listDataSetGroups(hid_t file) {
  std::vector<std::string> containers;
  zqListMultiDatasetGroups(file, &containers);
  std::vector<ZopaDataSetGroupPath> found;
  for (int valueKind : {VALUE_KIND_SCALAR, VALUE_KIND_VECTOR}) {
    for (const std::string& container : containers) {
      OpenGroup group(file, container);
      for (const std::string& path : dataSetGroups(group.id(), valueKind)) {
        found.push_back({container + "/" + path, valueKind == VALUE_KIND_VECTOR});
      }
    }
  }
  return found;
}

// What the group says of the dataset besides its steps: its name, id and active step.
struct StoredIdentity {
  std::string name;
  int id = DATASET_NONE_INT;
  int activeStep = -1;
};

std::string groupName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads what the group holds into identity. Throws ZQFileError.
void readIdentity(hid_t group, StoredIdentity& identity) {
  bool exists = false;
  if (zqDatasetExists(group, "Name", &exists), exists) zqReadString(group, "Name", &identity.name);
  if (zqDatasetExists(group, "Id", &exists), exists) zqReadIntArray(group, "Id", 1, &identity.id);
  if (zqDatasetExists(group, "Active Function", &exists), exists) {
    zqReadIntArray(group, "Active Function", 1, &identity.activeStep);
  }
}

// The steps' kriging options and the like come with a scalar dataset; extras that cannot be read
// are left out, the dataset is kept.
void readExtras(hid_t group, const functionrec& dataset) {
  const auto& read = daGetScalarDatasetGroupExtras().read;
  if (!read || dataset.valueKind != VALUE_KIND_SCALAR) return;
  try {
    read(group, dataset);
  } catch (const ZQexception&) {
    fniDropZopaErrors();
  }
}

void setOverallRange(functionrec& dataset) {
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    dataset.minimum = std::min(dataset.minimum, dataset.GetTimestepMin(step));
    dataset.maximum = std::max(dataset.maximum, dataset.GetTimestepMax(step));
  }
}

// Reads the group's step records; unless keepInFile, copies its steps into the dataset's own file.
// False when the group cannot be read or holds another number of values than the object, or the
// copy failed (copyFailed). The dataset is not listed as unreadable on a failure: the caller reports it.
bool readInto(functionrec& dataset, const std::string& path, StoredIdentity& identity, bool keepInFile,
              bool& copyFailed) {
  try {
    ZopaDataSetGroup access(dataset.GetFilePath(), path, true);
    if (!access.valid()) return false;
    int numValues = 0;
    zqGetDatasetNumValues(access.group(), &numValues);
    if (numValues != dataset.GetNumValues()) return false;
    readIdentity(access.group(), identity);
    fniLoadZopaHeader(dataset, access.group());
    readExtras(access.group(), dataset);
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
    return false;
  }
  if (keepInFile) return true;
  dataset.reportFailure = false;
  const bool converted = dataset.ConvertToFileBacked();
  dataset.reportFailure = true;
  copyFailed = !converted;
  return converted;
}

}  // namespace

functionrec* fnReadZopaDataSetGroup(const std::string& file, const std::string& groupPath, bool vector,
                                    const DataSetImportTarget& target, bool keepInFile) {
  functionlisttype* list = vector ? target.vectors : target.scalars;
  if (!list) return nullptr;
  EDataSetNode* node = target.makeNode ? target.makeNode(vector) : nullptr;
  functionrec* dataset = fnNewFunction(*list, node, target.parent);
  if (!dataset) return nullptr;
  dataset->SetNumValues(target.nd);
  dataset->SetNumActive(target.nc);
  dataset->valueKind = vector ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
  dataset->loadMode = LOAD_ZOPA_BACKED;
  dataset->floatValues = true;
  dataset->SetFilePath(file);
  dataset->groupPath = groupPath;
  StoredIdentity identity;
  identity.name = groupName(groupPath);
  bool copyFailed = false;
  if (!readInto(*dataset, groupPath, identity, keepInFile, copyFailed)) {
    utMessage(MSG_ERROR, "Could not read data set \"" + identity.name + "\" from " + ouGetFileName(file) + ".");
    if (copyFailed) fniNoteDataSetLeftOut(file, identity.name);
    fnDeleteFunction(*list, &dataset);  // only its record: the file read is not the dataset's own
    return nullptr;
  }
  dataset->SetName(identity.name);
  dataset->id = identity.id;
  setOverallRange(*dataset);
  if (identity.activeStep >= 0 && identity.activeStep < dataset->NumTimestepRecords()) {
    dataset->SetCurrentTimestep(identity.activeStep);
    list->SetActive(dataset);
  }
  return dataset;
}


bool fnGetZopaDatasetSize(hid_t file, int& number, int valueKind) {
  try {
    std::vector<std::string> containers;
    zqListMultiDatasetGroups(file, &containers);
    if (containers.empty()) return false;
    OpenGroup container(file, containers.front());
    const std::vector<std::string> paths = dataSetGroups(container.id(), valueKind);
    if (paths.empty()) return false;
    OpenGroup dataset(container.id(), paths.front());
    zqGetDatasetNumValues(dataset.id(), &number);
    return true;
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
    return false;
  }
}

bool fnReadZopaDataSetFile(const std::string& path, const DataSetImportTarget& target) {
  hid_t file = -1;
  if (zqOpenFile(path, &file, true) < 0 || file < 0) {
    utMessage(MSG_ERROR, "Could not open file " + ouGetFileName(path) + ".");
    return false;
  }
  int number = 0;
  if (!fnGetZopaDatasetSize(file, number, VALUE_KIND_SCALAR)) fnGetZopaDatasetSize(file, number, VALUE_KIND_VECTOR);
  std::vector<ZopaDataSetGroupPath> groups;
  bool listed = false;
  if (number == target.nd) {
    try {
      groups = listDataSetGroups(file);
      listed = true;
    } catch (const ZQFileError&) {
      fniDropZopaErrors();
    }
  }
  try {
    zqCloseFile(file);
  } catch (const ZQFileError&) {
    fniDropZopaErrors();
  }
  if (number != target.nd) {
    utMessage(MSG_WARNING,
              "Unable to import data set.  The dimensions of the data set and the desired parent object must be the "
              "same.");
    return false;
  }
  if (!listed) {
    utMessage(MSG_ERROR, "Could not read the data sets of " + ouGetFileName(path) + ".");
    return false;
  }
  bool all = true;
  for (const ZopaDataSetGroupPath& group : groups)
    all = fnReadZopaDataSetGroup(path, group.path, group.vector, target, false) != nullptr && all;
  return all;
}
