#include "io/project/groups/DatasetGroups.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/FileBackedDataSets.h"
#include "data/ZopaDataSetGroup.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetsChangedFlags.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaDatasetReaders.h"

namespace {

// The dataset's name, or its name followed by 1, 2, ... when an earlier dataset took it.
std::string uniqueName(const std::string& name, std::set<std::string>& taken) {
  std::string unique = name;
  for (int i = 1; taken.count(unique) != 0; ++i) unique = name + std::to_string(i);
  taken.insert(unique);
  return unique;
}

// A FEMWATER solution comes back from the files the project's solution list names, so its datasets
// are not stored a second time.
bool readWithItsSolution(const functionrec& dataset) { return fnGetSolutionModel(&dataset) == SOLUTION_FEMWATER; }

// Of the solutions' vector datasets only MODFLOW's are stored: the other models read theirs again
// from their solution files.
bool vectorReadWithItsSolution(const functionrec& dataset) {
  return fnIsSolutionFunction(&dataset) && fnGetSolutionModel(&dataset) != SOLUTION_MODFLOW;
}

bool isSavedScalar(const functionrec& dataset) {
  const EDataSetNode* node = dataset.GetTreeItem();
  return node && node->GetTreeKind() == TREE_KIND_SCALAR_DATASET && !readWithItsSolution(dataset);
}

// The dataset loads its values from the project file from now on; its own temporary file goes.
void moveIntoProjectFile(functionrec& dataset, const std::string& finalPath, const std::string& groupPath) {
  if (dataset.loadMode == LOAD_FILE_BACKED && !dataset.floatValues) std::remove(dataset.GetFilePath().c_str());
  const int current = dataset.GetCurrentTimestep();
  dataset.DeleteTimesteps();
  dataset.loadMode = LOAD_ZOPA_BACKED;
  dataset.floatValues = true;
  dataset.SetFilePath(finalPath);
  dataset.groupPath = groupPath;
  dataset.SetCurrentTimestep(current);
}

// A dataset that stays out of the new file must not go on reading the file being replaced.
void keepOutOfProjectFile(functionrec& dataset, const std::string& projectPath) {
  if (dataset.loadMode == LOAD_ZOPA_BACKED && dataset.GetFilePath() == projectPath) dataset.ConvertToFileBacked();
}

std::string objectPath(hid_t object) {
  std::string path;
  zqGetObjectPath(object, &path, true);
  return path;
}

// A dataset of an object without locations has steps of no values, which "Values" cannot hold: its
// group keeps the steps' times and ranges alone. Throws ZQFileError.
void writeStepsWithoutValues(hid_t container, functionrec& dataset, const std::string& name, bool active,
                             int compression) {
  const int numSteps = dataset.NumTimestepRecords();
  std::vector<double> times;
  std::vector<float> minima, maxima;
  for (int step = 0; step < numSteps; ++step) {
    const timesteprec& record = *dataset.GetTimestep(step);
    times.push_back(record.time);
    minima.push_back(fniLimitedValue(record.minimum));
    maxima.push_back(fniLimitedValue(record.maximum));
  }
  hid_t opened = -1;
  zqCreateScalarDataset(container, name.c_str(), "None", "None", compression, &opened);
  const H5Handle group(opened, H5Gclose);
  zqWriteString(group.get(), "Name", dataset.GetName());
  int current = dataset.GetCurrentTimestep();
  if (active) zqWriteIntArray(group.get(), "Active Function", 1, &current, -1);
  zqWriteIntArray(group.get(), "Id", 1, &dataset.id, -1);
  zqWriteReftime(group.get(), dataset.GetRefTime());
  zqWriteDoubleArray(group.get(), "Times", numSteps, times.data(), -1);
  zqCheckStatus(xfWriteFloatArray(group.get(), "Mins", numSteps, minima.data(), -1));
  zqCheckStatus(xfWriteFloatArray(group.get(), "Maxs", numSteps, maxima.data(), -1));
}

// What such a group holds.
struct StepsWithoutValues {
  EDataSetList::ScalarSteps steps;
  int id = DATASET_NONE_INT;
  int activeStep = -1;
};

// False when the group cannot be read or its times and ranges do not pair up.
bool readStepsWithoutValues(hid_t container, const std::string& name, StepsWithoutValues& stored) {
  EDataSetList::ScalarSteps& steps = stored.steps;
  try {
    const H5Handle group = h5OpenGroup(container, name.c_str());
    if (!group.valid()) return false;
    const hid_t g = group.get();
    bool exists = false;
    if (zqDatasetExists(g, "Name", &exists), exists) zqReadString(g, "Name", &steps.name);
    if (zqDatasetExists(g, "Id", &exists), exists) zqReadIntArray(g, "Id", 1, &stored.id);
    if (zqDatasetExists(g, "Active Function", &exists), exists) {
      zqReadIntArray(g, "Active Function", 1, &stored.activeStep);
    }
    if (zqReftimeExists(g, &exists), exists) zqReadReftime(g, &steps.refTime);
    int numSteps = 0;
    zqGetDatasetNumTimes(g, &numSteps);
    int numMinima = 0, numMaxima = 0;
    zqGetDatasetSize(g, "Mins", &numMinima);
    zqGetDatasetSize(g, "Maxs", &numMaxima);
    if (numSteps < 1 || numMinima != numSteps || numMaxima != numSteps) return false;
    const auto count = static_cast<std::size_t>(numSteps);
    steps.times.resize(count), steps.minima.resize(count), steps.maxima.resize(count);
    zqGetDatasetTimes(g, numSteps, steps.times.data());
    zqGetDatasetMins(g, numSteps, steps.minima.data());
    zqGetDatasetMaxs(g, numSteps, steps.maxima.data());
  } catch (const ZQexception&) {
    return false;
  }
  steps.values.resize(steps.times.size());
  return true;
}

// The counterpart for an object without locations: a dataset of as many steps of no values, held
// in its own file. Null (reported) when the group cannot be read.
functionrec* readDatasetWithoutValues(hid_t container, const std::string& name, const DataSetImportTarget& target,
                                      const std::string& path) {
  StepsWithoutValues stored;
  stored.steps.name = name;
  if (!readStepsWithoutValues(container, name, stored)) {
    utMessage(MSG_ERROR, "Could not read data set \"" + stored.steps.name + "\" from " + ouGetFileName(path) + ".");
    return nullptr;
  }
  functionrec* read = fnNewFunctionToScalarList(target.scalars, target.moduleKind, stored.steps, target.parent,
                                                target.makeNode ? target.makeNode(false) : nullptr, nullptr);
  if (!read) return nullptr;
  read->id = stored.id;
  if (stored.activeStep >= 0 && stored.activeStep < read->NumTimestepRecords()) {
    read->SetCurrentTimestep(stored.activeStep);
    target.scalars->SetActive(read);
  }
  return read;
}

}  // namespace

namespace {

// The names already used in an object's "Datasets" group: its own "Guid" and, as they are written,
// the groups of its scalar and then its vector datasets, which share the group.
std::set<std::string> namesOfDatasetsGroup() { return {"Guid"}; }

bool writeScalarDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context,
                         std::set<std::string>& taken) {
  const functionrec* active = list.GetActive(false);
  const std::string datasetsPath = objectPath(datasets);
  bool all = true;
  int position = 0;
  for (functionrec* dataset = list.head(); dataset; dataset = dataset->next.get()) {
    ++position;
    if (!isSavedScalar(*dataset)) {
      keepOutOfProjectFile(*dataset, context.path);
      continue;
    }
    dataset->id = position;
    const std::string name = uniqueName(dataset->GetName(), taken);
    if (dataset->GetNumValues() == 0) {
      dataset->EnsureTimesteps();
      if (dataset->NumTimestepRecords() == 0) continue;  // nothing of it would come back
      try {
        writeStepsWithoutValues(datasets, *dataset, name, dataset == active, context.compression);
      } catch (const ZQexception&) {
        all = false;
      }
      continue;
    }
    all = daiWriteHdf5ScalarDataset(datasets, datasetsPath, *dataset, name, dataset == active, context) && all;
  }
  H5Fflush(datasets, H5F_SCOPE_GLOBAL);
  return all;
}

}  // namespace

bool daiWriteHdf5ScalarDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context) {
  std::set<std::string> taken = namesOfDatasetsGroup();
  return writeScalarDatasets(datasets, list, context, taken);
}

bool daiWriteHdf5ScalarDataset(hid_t container, const std::string& containerPath, functionrec& dataset,
                               const std::string& name, bool active, const ProjectWriteContext& context) {
  if (!dataset.WriteToZopa(container, name, active, context.compression)) {
    keepOutOfProjectFile(dataset, context.path);
    return false;
  }
  // A ZOPA export is not the project's file, which the user may delete or hand on: the dataset
  // keeps its own file, unless it read from the very file the export replaces.
  if (context.mode != PW_PROJECT && dataset.GetFilePath() != context.path) return true;
  const std::string groupPath = containerPath + "/" + name;
  functionrec* saved = &dataset;
  daiOnProjectFileRenamed(
      [saved, groupPath](const std::string& finalPath) { moveIntoProjectFile(*saved, finalPath, groupPath); });
  return true;
}

std::string daiGetObjectPath(hid_t object) { return objectPath(object); }

namespace {

// A vector group holds its dataset's name only when the group had to take another one.
bool writeVectorName(hid_t datasets, const std::string& group, const std::string& name) {
  try {
    const H5Handle opened = h5OpenGroup(datasets, group.c_str());
    if (!opened.valid()) return false;
    zqWriteString(opened.get(), "Name", name);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool writeVectorDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context,
                         std::set<std::string>& taken) {
  const functionrec* active = list.GetActive(false);
  bool all = true;
  int position = 0;
  for (functionrec* dataset = list.head(); dataset; dataset = dataset->next.get(), ++position) {
    dataset->id = position;
    keepOutOfProjectFile(*dataset, context.path);
    if (vectorReadWithItsSolution(*dataset) || dataset->GetNumValues() == 0) continue;
    const std::string name = uniqueName(dataset->GetName(), taken);
    bool written = dataset->WriteVectorToZopa(datasets, context.compression, dataset == active, name);
    if (written && name != dataset->GetName()) written = writeVectorName(datasets, name, dataset->GetName());
    all = written && all;
  }
  return all;
}

}  // namespace

bool daiWriteHdf5VectorDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context) {
  std::set<std::string> taken = namesOfDatasetsGroup();
  return writeVectorDatasets(datasets, list, context, taken);
}

functionrec* daiReadHdf5ScalarDataset(hid_t container, const std::string& group, const std::string& groupPath,
                                      const DataSetImportTarget& target, const std::string& path) {
  functionrec* read = fnReadZopaDataSetGroup(path, groupPath, false, target, true);
  if (!read) return nullptr;
  const H5Handle opened = h5OpenGroup(container, group.c_str());
  if (opened.valid()) {
    // Links to the dataset go by its GUID: a stored one stands, else the one made with the record.
    const Guid made = read->guid;
    try {
      if (daiHasItem(opened.get(), "GUID")) zqReadGuid(opened.get(), &read->guid);
      // The steps' kriging options were filed under the GUID made with the record: file them
      // again under the stored one, which is the dataset's from now on.
      const auto& extras = daGetScalarDatasetGroupExtras().read;
      if (!(read->guid == made) && extras) extras(opened.get(), *read);
    } catch (const ZQexception&) {
      fniDropZopaErrors();
    }
  }
  // The 3D grid takes its elevations from the dataset named so, not from the active one.
  if (target.moduleKind == 7 && read->GetName() == "elevation") target.scalars->setSecondActive(read);
  return read;
}

bool fnGetFirstScalarDatasetSize(hid_t ownerGroup, int* size) {
  std::vector<std::string> containers;
  zqListMultiDatasetGroups(ownerGroup, &containers);
  if (containers.empty()) return true;
  const H5Handle container = h5OpenGroup(ownerGroup, containers.front().c_str());
  if (!container.valid()) return false;
  int count = 0, longest = 0;
  zqGetNumScalarDatasetGroups(container.get(), &count, &longest);
  if (count <= 0) return true;
  std::vector<std::string> paths;
  zqGetScalarDatasetGroupPaths(container.get(), count, longest, &paths);
  const H5Handle first = h5OpenGroup(container.get(), paths.front().c_str());
  int values = 0;
  if (!first.valid() || xfGetDatasetNumValues(first.get(), &values) < 0) return false;
  *size = values;
  return true;
}

namespace {

// The file lists an object's dataset groups by name; each holds its place in the object's list as
// its "Id", so the list comes back in the order it was saved (groups without one go last).
void sortIntoSavedOrder(hid_t container, std::vector<std::string>& groups) {
  std::vector<std::pair<int, std::string>> placed;
  for (const std::string& group : groups) {
    int place = INT_MAX;
    const H5Handle opened = h5OpenGroup(container, group.c_str());
    try {
      bool exists = false;
      if (opened.valid() && (zqDatasetExists(opened.get(), "Id", &exists), exists))
        zqReadIntArray(opened.get(), "Id", 1, &place);
    } catch (const ZQexception&) {
      place = INT_MAX;
      fniDropZopaErrors();
    }
    placed.emplace_back(place, group);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = std::move(placed[i].second);
}

}  // namespace

bool daiReadHdf5Datasets(hid_t ownerGroup, const DatasetGroupOwner& owner, const std::string& path) {
  std::vector<std::string> containers;
  zqListMultiDatasetGroups(ownerGroup, &containers);
  if (containers.empty()) return true;
  const H5Handle container = h5OpenGroup(ownerGroup, containers.front().c_str());
  if (!container.valid()) return true;
  const std::string containerPath = objectPath(container.get());

  EDataSetNodePool nodes;
  DataSetImportTarget target;
  target.scalars = owner.scalars;
  target.vectors = owner.vectors;
  target.moduleKind = owner.moduleKind;
  target.nd = owner.numLocations;
  target.nc = owner.numLocations;
  target.parent = owner.parent;
  target.makeNode = nodes.Maker();
  bool all = true;
  for (bool vector : {false, true}) {
    functionlisttype* list = vector ? owner.vectors : owner.scalars;
    if (!list) continue;
    int count = 0, longest = 0;
    vector ? zqGetNumVectorDatasetGroups(container.get(), &count, &longest)
           : zqGetNumScalarDatasetGroups(container.get(), &count, &longest);
    if (count < 1) continue;
    std::vector<std::string> groups;
    vector ? zqGetVectorDatasetGroupPaths(container.get(), count, longest, &groups)
           : zqGetScalarDatasetGroupPaths(container.get(), count, longest, &groups);
    sortIntoSavedOrder(container.get(), groups);
    for (const std::string& group : groups) {
      const std::string groupPath = containerPath + "/" + group;
      const functionrec* read = nullptr;
      if (vector)
        read = fnReadZopaDataSetGroup(path, groupPath, true, target, false);
      else if (owner.numLocations == 0)
        read = readDatasetWithoutValues(container.get(), group, target, path);
      else
        read = daiReadHdf5ScalarDataset(container.get(), group, groupPath, target, path);
      all = read != nullptr && all;
    }
    // Without a stored active dataset the first one is; the active scalar gives the elevations.
    list->GetActive(true);
    if (vector) continue;
    if (owner.moduleKind != 7) list->setSecondActive(list->GetActive(false));
    daSetDatasetsChangedFlags(owner.moduleKind, list->secondActive() != nullptr, true, owner.vertices);
  }
  return all;
}

bool daiWriteHdf5ObjectDatasets(hid_t mesh, const Guid& owner, functionlisttype& scalars, functionlisttype& vectors,
                                const ProjectWriteContext& context) {
  hid_t opened = -1;
  zqCreateMultiDatasetsGroup(mesh, "Datasets", utGuidToText(owner).c_str(), &opened);
  const H5Handle datasets(opened, H5Gclose);
  std::set<std::string> taken = namesOfDatasetsGroup();
  const bool scalarsWritten = writeScalarDatasets(datasets.get(), scalars, context, taken);
  const bool vectorsWritten = writeVectorDatasets(datasets.get(), vectors, context, taken);
  return scalarsWritten && vectorsWritten;
}
