/*
 * Duplicates datasets from one list into another step by step, each new dataset streaming its
 * steps to a binary file while only light step records stay in memory. Both paths make the dataset
 * and its node, write the file header, then for each step read the source, fit values and flags to
 * the target, write them and record the returned file offset. Full copies are all or nothing: the
 * first failure ends the run and the copies made by that call are deleted. Reductions to kept
 * nodes treat each dataset separately, so a failure ends that one and the next is still tried.
 */
#include "data/DataSetCopy.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "data/DataSetSteps.h"
#include "data/NodeList.h"

namespace {

// Sizes and object types shared by every dataset of one copy call: nd values and nc flags per
// step. The types decide how flags are translated and which type the file header names.
struct CopyPlan {
  int nd = 0;
  int nc = 0;
  int sourceType = 0;
  int targetType = 0;
};

// A dataset in the list, of the value kind, with its node (when nodes are made) under parent.
template <typename Value>
functionrec* newDataSet(functionlisttype& list, ETreeItem* parent, const DataSetNodeMaker& makeNode, int nd, int nc) {
  // The maker is told whether the node is for a vector dataset; without a maker the dataset gets
  // no node.
  functionrec* dataset = fnNewFunction(list, makeNode ? makeNode(isVectorValue<Value>) : nullptr, parent);
  if (!dataset) return nullptr;
  dataset->SetNumValues(nd);
  dataset->SetNumActive(nc);
  dataset->valueKind = isVectorValue<Value> ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
  return dataset;
}

// The source's step time and range on a new step of the copy.
timesteprec* copyStepRecord(functionrec& copy, const functionrec& original, int step, std::int64_t offset) {
  timesteprec* record = copy.NewTimeStep();
  if (!record) return nullptr;
  // Later reads find the step's values through this position, so it must be the offset the writer
  // returned for this very step.
  record->filePosition = offset;
  record->time = original.GetTime(step);
  record->maximum = original.GetTimestepMax(step);
  record->minimum = original.GetTimestepMin(step);
  return record;
}

// Grid nodes that become scatter points: their flags come from the cells around each node.
bool flagsPerNode(const CopyPlan& plan) {
  // Only a grid and a scatter set of the same dimension count; 2D to 3D keeps the source flags as
  // they are.
  const bool gridToScatter = (plan.sourceType == OBJECT_GRID2D && plan.targetType == OBJECT_SCAT2D) ||
                             (plan.sourceType == OBJECT_GRID3D && plan.targetType == OBJECT_SCAT3D);
  const EDataSetOwner* grid = gridToScatter ? fnGetDataSetOwner(plan.sourceType) : nullptr;
  // In a cell-centred grid the values sit on the cells, as the flags do, so nothing needs
  // translating.
  return grid && !grid->GetShape().cellCentred;
}

// Flags that do not fit the target (a TIN's vertex flags going to a mesh's elements, say) are left
// out, the step then being all active, rather than read or written past their end.
std::vector<unsigned char> targetFlags(const std::vector<unsigned char>& flags, const CopyPlan& plan, bool perNode) {
  std::vector<unsigned char> result;
  if (flags.empty()) return result;
  if (perNode) {
    // A grid of 3 by 2 cells has 6 cell flags but 12 nodes, so 12 flags are made. They survive the
    // size check below only when nc is 12 too.
    result.resize(plan.nd);
    for (int i = 0; i < plan.nd; ++i) result[i] = utIsValueActive(i, flags, plan.sourceType) ? 1 : 0;
  } else {
    result = flags;
  }
  if (result.size() != static_cast<std::size_t>(plan.nc)) result.clear();
  return result;
}

// Copies one dataset with all its steps. On false the new dataset may already be in the target
// list, half filled; the caller removes it through copies.
template <typename Value>
bool copyDataSet(functionrec& original, bool active, functionlisttype& target, const CopyPlan& plan, ETreeItem* parent,
                 const DataSetNodeMaker& makeNode, std::vector<functionrec*>& copies) {
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  // Step 0 is read before anything is created, so an unreadable source adds nothing to the target.
  // The loop below reuses these values instead of reading the step twice.
  if (!fniReadStep(original, 0, values, flags)) return false;
  functionrec* copy = newDataSet<Value>(target, parent, makeNode, plan.nd, plan.nc);
  if (!copy) return false;
  // Registered at once, so that any later failure, a thrown bad_alloc included, still finds the
  // copy to delete.
  copies.push_back(copy);
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, plan.targetType, copy->GetFilePath(), 4);
  if (!file || !fniWriteDataSetHeader(isVectorValue<Value>,
                                      {plan.nd, plan.nc, original.GetName(), original.GetRefTime(), original.guid,
                                       original.headerTag, fnGetObjectOwnerGuid(plan.targetType)},
                                      file.get())) {
    return false;
  }
  // Every value is copied, so the source's overall range holds for the copy as well.
  copy->maximum = original.maximum;
  copy->minimum = original.minimum;
  copy->SetName(original.GetName());
  copy->SetRefTime(original.GetRefTime());
  if (active) target.SetActive(copy);
  const bool perNode = flagsPerNode(plan);
  const int current = original.GetCurrentTimestep();
  const timesteprec* currentRecord = nullptr;
  for (int step = 0; step < original.NumTimestepRecords(); ++step) {
    if (step > 0 && !fniReadStep(original, step, values, flags)) return false;
    // The writer is told to expect nd values, so a step of any other length must not reach it.
    if (values.size() != static_cast<std::size_t>(plan.nd)) return false;
    const std::int64_t offset =
        fniWriteStep(plan.nd, plan.nc, targetFlags(flags, plan, perNode), values, original.GetTime(step), file.get());
    // An offset of 0 means the write failed, and no record is made for it.
    const timesteprec* record = offset ? copyStepRecord(*copy, original, step, offset) : nullptr;
    if (!record) return false;
    if (step == current) currentRecord = record;
  }
  copy->SortTimesteps();
  // The current step is remembered as a record, not an index, because sorting can move it to
  // another index. Records are held by pointer, so the address outlives the sort.
  copy->SetCurrentTimestepRecord(currentRecord);
  return true;
}

// Walks the source list until the first failure. parentOf picks the tree parent for each source
// dataset, which is the one thing scalar and vector copies do differently.
template <typename Value, typename ParentOf>
bool copyList(functionlisttype& target, functionlisttype& source, const CopyPlan& plan, ParentOf parentOf,
              const DataSetNodeMaker& makeNode) {
  std::vector<functionrec*> copies;
  bool copied = true;
  try {
    for (functionrec* original = source.head(); copied && original; original = original->next.get()) {
      const bool active = source.GetActive(true) == original;
      copied = copyDataSet<Value>(*original, active, target, plan, parentOf(*original), makeNode, copies);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fnCopyScalarFunctionList");
    copied = false;
  }
  // Only this call's copies go: whatever the target held before is the user's.
  if (!copied) {
    for (functionrec* copy : copies) fnDeleteFunction(target, &copy);
  }
  return copied;
}

// Values (or flags) at the kept positions; false when a position lies beyond them.
template <typename T>
bool keep(const std::vector<T>& all, const std::vector<std::size_t>& kept, std::vector<T>& reduced) {
  // Positions 0, 2 and 3 of the values 5, 6, 7, 8 give 5, 7, 8. On false the output holds only the
  // part gathered so far.
  reduced.clear();
  for (std::size_t at : kept) {
    if (at >= all.size()) return false;
    reduced.push_back(all[at]);
  }
  return true;
}

// Openings of the two warnings; the dataset's name and a full stop are appended.
struct StripTexts {
  const char* noFile;
  const char* noValues;
};

// Writes one reduced dataset. Nothing is rolled back on failure: the dataset stays in result with
// the steps finished by then.
template <typename Value>
void stripDataSet(functionrec& original, bool active, functionlisttype& result, const std::vector<std::size_t>& kept,
                  int objectType, const DataSetStripServices& services, const StripTexts& texts) {
  const EDataSetNode* node = original.GetTreeItem();
  ETreeItem* parent = node && node->GetParentItem() ? node->GetParentItem() : services.moduleRoot;
  const int n = static_cast<int>(kept.size());
  functionrec* reduced = newDataSet<Value>(result, parent, services.makeNode, n, n);
  if (!reduced) return;
  if (active) result.SetActive(reduced);
  reduced->SetName(original.GetName());
  reduced->SetRefTime(original.GetRefTime());
  const std::string name = original.GetName();
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectType, reduced->GetFilePath(), 4);
  if (!file) {
    utMessage(MSG_WARNING, texts.noFile + name + ".");
    return;
  }
  if (!fniWriteDataSetHeader(isVectorValue<Value>,
                             {n, n, name, original.GetRefTime(), reduced->guid, original.headerTag, Guid{}},
                             file.get())) {
    return;
  }
  std::vector<Value> values, keptValues;
  std::vector<unsigned char> flags, keptFlags;
  const int current = original.GetCurrentTimestep();
  const timesteprec* currentRecord = nullptr;
  for (int step = 0; step < original.NumTimestepRecords(); ++step) {
    if (!fniReadStep(original, step, values, flags) || !keep(values, kept, keptValues)) {
      utMessage(MSG_WARNING, texts.noValues + name + ".");
      break;
    }
    // A mesh's flags belong to its elements, not its nodes: only flags given per value follow them.
    keptFlags.clear();
    // This cannot fail here, since the same positions have just been found valid for values of
    // equal count.
    if (flags.size() == values.size()) keep(flags, kept, keptFlags);
    const std::int64_t offset = fniWriteStep(n, n, keptFlags, keptValues, original.GetTime(step), file.get());
    const timesteprec* record = offset ? copyStepRecord(*reduced, original, step, offset) : nullptr;
    if (!record) break;
    if (step == current) currentRecord = record;
  }
  // Also reached after a break, so a partly written dataset still gets ordered steps and a range
  // that matches them.
  reduced->SortTimesteps();
  reduced->SetCurrentTimestepRecord(currentRecord);
  // The source's own overall range may come from nodes that are left out.
  fnSetRangeFromSteps(*reduced);
}

}  // namespace

bool fnCopyScalarFunctionList(functionlisttype& target, functionlisttype& source, int nd, int nc, int sourceType,
                              int targetType, ETreeItem* parent, const DataSetNodeMaker& makeNode) {
  return copyList<float>(target, source, {nd, nc, sourceType, targetType},
                         [parent](const functionrec&) { return parent; }, makeNode);
}

bool fnCopyVectorFunctionList(functionlisttype& target, functionlisttype& source, int nd, int nc, int sourceType,
                              int targetType, const DataSetNodeMaker& makeNode) {
  return copyList<EVector3f>(target, source, {nd, nc, sourceType, targetType},
                             [](const functionrec& original) {
                               // A source without a node gives a null parent.
                               return original.GetTreeItem() ? original.GetTreeItem()->GetParentItem() : nullptr;
                             },
                             makeNode);
}

void fnStripFunctionList(nodelistrec& mesh, int moduleKind, functionlisttype& scalars, functionlisttype& vectors,
                         const DataSetStripServices& services) {
  // Must come before the dataset lists are walked, so that the reduction reads rebuilt elevations
  // and not outdated ones.
  if (mesh.elevationPending && services.buildNodeElevation) {
    services.buildNodeElevation(mesh);
    mesh.elevationPending = false;
  }
  std::vector<std::size_t> kept;
  for (const noderec* node = mesh.first.get(); node; node = node->next.get()) {
    const bool keep = services.keepNode ? services.keepNode(*node) : !(node->flags & NODE_MARKED_FOR_REMOVAL);
    // Node ids count from 1 and values from 0: with ids 1 to 4 and node 2 left out, the positions
    // are 0, 2 and 3. They follow the node list, which sets the order of the reduced values.
    if (keep) kept.push_back(static_cast<std::size_t>(node->id - 1));
  }
  // Datasets without values cannot be written.
  if (kept.empty()) return;
  const int objectType = moduleKind == OBJECT_MESH2D ? OBJECT_MESH2D : OBJECT_MESH3D;
  // Compared by address in the loop, so the reduced counterpart of the active dataset becomes
  // active in the result.
  const functionrec* activeScalar = mesh.scalarDataSets.GetActive(false);
  for (functionrec* d = mesh.scalarDataSets.head(); d; d = d->next.get()) {
    stripDataSet<float>(*d, d == activeScalar, scalars, kept, objectType, services,
                        {"File pointer not initialized for stripped function ",
                         "Error:  scalar data not stripped for function "});
  }
  const functionrec* activeVector = mesh.vectorDataSets.GetActive(false);
  for (functionrec* d = mesh.vectorDataSets.head(); d; d = d->next.get()) {
    stripDataSet<EVector3f>(*d, d == activeVector, vectors, kept, objectType, services,
                            {"File pointer not initialized for compressed function ",
                             "Error:  vector data not compressed for function "});
  }
}
