#pragma once
// Objects stored one mesh group each, named by kind and number ("TIN1", "Scatter2", ...).
#include <hdf5.h>

#include <string>
#include <vector>

#include "zopa/H5Handle.h"
#include "zopa/ZQCheckedMeshes.h"

// Writes each object into the mesh group "<prefix><k>" of the module (k from 1); write(group, object)
// returns false when part of the object could not be written. True when every write succeeded.
template <class T, class Write>
bool daiWriteNumberedMeshGroups(hid_t module, const std::string& prefix, const std::vector<T*>& objects,
                                Write write) {
  bool all = true;
  int k = 0;
  for (T* object : objects) {
    hid_t opened = -1;
    zqCreateMeshGroup(module, (prefix + std::to_string(++k)).c_str(), &opened);
    const H5Handle group(opened, H5Gclose);
    all = write(group.get(), *object) && all;
  }
  return all;
}

// The last name of the group's path: the object's stored name.
std::string daiGroupLeafName(hid_t group);
