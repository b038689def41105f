#include "io/project/MeshGroupReaders.h"

#include <map>
#include <vector>

#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {

std::map<std::string, ProjectMeshGroupReader>& meshGroupReaders() {
  static std::map<std::string, ProjectMeshGroupReader> readers;
  return readers;
}

std::string kindFromElementTypes(hid_t group) {
  if (!daiHasItem(group, "Elements")) return {};
  const H5Handle elements = h5OpenGroup(group, "Elements");
  if (!elements.valid() || !daiHasItem(elements.get(), "Types")) return {};
  int count = 0;
  zqGetDatasetSize(elements.get(), "Types", &count);
  if (count < 1) return {};
  std::vector<int> types(static_cast<std::size_t>(count));
  zqReadIntArray(elements.get(), "Types", count, types.data());
  return types.front() < 200 ? "Mesh1D" : types.front() < 300 ? "Mesh2D" : "Mesh3D";
}

}  // namespace

void daSetProjectMeshGroupReader(const std::string& kind, ProjectMeshGroupReader reader) {
  if (reader)
    meshGroupReaders()[kind] = std::move(reader);
  else
    meshGroupReaders().erase(kind);
}

void daResetProjectMeshGroupReaders() { meshGroupReaders().clear(); }

std::string daiReadMeshGroupReadAs(hid_t group) {
  hid_t properties = -1;
  if (!daiHasItem(group, "PROPERTIES") || xfOpenPropertyGroup(group, &properties) < 0) return {};
  H5Handle owner(properties, H5Gclose);
  std::vector<std::string> names;
  if (!daiHasItem(properties, "ReadAs") || zqReadStringList(properties, "ReadAs", &names) < 0 || names.size() != 1)
    return {};
  return names.front();
}

std::string daiGetMeshGroupKindName(hid_t group) {
  std::string name = daiReadMeshGroupReadAs(group);
  if (!name.empty()) return name;
  std::string path;
  zqGetObjectPath(group, &path, false);
  if (path.find("2DMeshModule") != std::string::npos) return "Mesh2D";
  if (path.find("2DScatterModule") != std::string::npos) return "Scatterset2D";
  if (path.find("BoreholeModule") != std::string::npos) return "BHXSec";
  return kindFromElementTypes(group);
}

std::string daiMatchMeshGroupKind(const std::string& kindName) {
  for (const char* kind : kMeshGroupKinds)
    if (kindName.find(kind) != std::string::npos) return kind;
  return {};
}

void daiListHdf5MeshGroups(hid_t group, std::vector<std::string>& paths) {
  paths.clear();
  int count = 0, longest = 0;
  zqGetNumMeshGroups(group, &count, &longest);
  if (count > 0) zqGetMeshGroupPaths(group, count, longest, &paths);
}

void daiReadHdf5MeshGroups(ProjectReadContext& context) {
  if (meshGroupReaders().empty()) return;
  std::vector<std::string> paths;
  daiListHdf5MeshGroups(context.file, paths);
  for (const std::string& path : paths) {
    const H5Handle group = h5OpenGroup(context.file, path.c_str());
    if (!group.valid()) continue;
    const auto reader = meshGroupReaders().find(daiMatchMeshGroupKind(daiGetMeshGroupKindName(group.get())));
    if (reader != meshGroupReaders().end()) reader->second(group.get(), context);
  }
}
