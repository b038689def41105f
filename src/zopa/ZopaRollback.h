#pragma once
// Undo for a record written over several growing datasets (a time step): the extents of the
// datasets are noted before the first write, and a failure part-way puts every one of them back, so
// a reader never sees one dataset of the record ahead of the others.
#include <hdf5.h>

#include <initializer_list>
#include <string>
#include <vector>

class XfStepRollback {
public:
  // Notes which of the named datasets of the group exist and their current sizes.
  XfStepRollback(hid_t group, std::initializer_list<const char*> names);
  bool existed(const char* name) const;
  // Deletes the datasets made since, shrinks the others back to their noted sizes, and returns the
  // failure unchanged.
  int undo(int failure) const;

private:
  struct Entry {
    std::string name;
    bool existed;
    std::vector<hsize_t> dims;
  };
  hid_t group_;
  std::vector<Entry> entries_;
};
