/*
 * Cuts an HDF5 group's path down to its last name.
 */
#include "io/project/groups/NumberedMeshGroups.h"

#include "zopa/ZQChecked.h"

std::string daiGroupLeafName(hid_t group) {
  std::string path;
  zqGetObjectPath(group, &path, false);
  // "/TINModule/TIN2" gives "TIN2"; without a slash, npos + 1 wraps to 0 and the whole path is
  // kept.
  return path.substr(path.rfind('/') + 1);
}
