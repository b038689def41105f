/*
 * Notes which datasets of a group exist and how large they are, so that a failed multi-dataset
 * write can be undone. The object must be built before the first write, and the group identifier
 * must stay open until undo has run.
 */
#include "zopa/ZopaRollback.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaState.h"

#include <algorithm>

XfStepRollback::XfStepRollback(hid_t group, std::initializer_list<const char*> names) : group_(group) {
  XfErrorsOff probe;
  for (const char* name : names) {
    Entry entry{name, false, {}};
    H5Handle dataset = h5OpenDataset(group, name);
    if (dataset.valid()) {
      entry.existed = true;
      H5Handle space = h5DatasetSpace(dataset.get());
      // If the extent can't be read, dims stays empty and undo leaves that dataset's size alone.
      if (space.valid()) xfiSimpleExtent(space.get(), &entry.dims, nullptr);
    }
    entries_.push_back(std::move(entry));
  }
}

bool XfStepRollback::existed(const char* name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name && e.existed; });
}

int XfStepRollback::undo(int failure) const {
  XfErrorsOff quiet;
  for (const Entry& entry : entries_) {
    if (!entry.existed) {
      // Fails harmlessly when the dataset was never created; results are ignored here so that the
      // original failure is what gets returned.
      H5Ldelete(group_, entry.name.c_str(), H5P_DEFAULT);
      continue;
    }
    H5Handle dataset = h5OpenDataset(group_, entry.name.c_str());
    if (dataset.valid() && !entry.dims.empty()) H5Dset_extent(dataset.get(), entry.dims.data());
  }
  return failure;
}
