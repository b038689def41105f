/*
 * Saves the shapefile layers as two parallel lists, paths and shown flags, and adds the layers
 * again from them, matching path and flag by position.
 */
#include "io/project/groups/ShapefileGroups.h"

#include <string>
#include <vector>

#include "base/io/RelativePaths.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/project/ExternalFiles.h"
#include "io/project/GroupItems.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQStrings.h"

namespace {
constexpr const char* kFiles = "Files";
constexpr const char* kVisibility = "Visibility";
}  // namespace

void daiWriteHdf5Shapefiles(hid_t root, const std::string& projectFolder) {
  std::vector<std::string> paths;
  std::vector<unsigned char> shown;
  giGetShapefileLayerPaths(paths, &shown);
  // Checked before the group is created, so a project without layers gets no empty group.
  if (paths.empty()) return;
  for (std::string& path : paths) ioMakeRelativePath(projectFolder, path);
  hid_t id = -1;
  zqCreateGenericGroup(root, "Generic Shapefiles", &id);
  const H5Handle group{id, H5Gclose};
  zqWriteStringListChecked(group.get(), kFiles, paths);
  zqWriteByteVector(group.get(), kVisibility, shown, -1);
}

void daiReadHdf5Shapefiles(hid_t group, const std::string& projectFolder, bool& askAgain) {
  std::vector<std::string> paths;
  if (!daiHasItem(group, kFiles) || zqReadStringList(group, kFiles, &paths) < 0) return;
  std::vector<unsigned char> shown;
  if (daiHasItem(group, kVisibility)) zqReadByteVector(group, kVisibility, &shown);
  // Keeps shown[i] within range in the loop below: three paths with two flags give three flags of
  // 1.
  if (shown.size() != paths.size()) shown.assign(paths.size(), 1);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string path = paths[i];
    ioMakeFullPath(projectFolder, path);
    // A file that is not found skips its own layer and the loop goes on; askAgain is passed by
    // reference and so carries over from one path to the next.
    if (daFindExternalFile(askAgain, path)) giAddShapefileLayer(path, shown[i] != 0);
  }
}
