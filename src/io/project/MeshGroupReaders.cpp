/*
 * Walks the mesh groups of a project file and hands each to the reader registered for its kind.
 * The paths are listed and sorted first, then each group is opened, its kind name worked out and
 * matched, and the reader looked up. Readers must therefore be registered before the walk starts.
 * The sort compares paths level by level, with numbers in names taken by value.
 */
#include "io/project/MeshGroupReaders.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {

std::map<std::string, ProjectMeshGroupReader>& meshGroupReaders() {
  // Created on first use, so a registration made during static initialization also finds it ready.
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
  // The first element alone decides: type 199 gives Mesh1D, 200 gives Mesh2D and 300 gives Mesh3D.
  return types.front() < 200 ? "Mesh1D" : types.front() < 300 ? "Mesh2D" : "Mesh3D";
}

bool isDigitAt(std::string_view text, std::size_t at) {
  // The cast matters because isdigit is undefined for negative char values.
  return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

// -1, 0 or 1 as one group name comes before, with or after the other, a run of digits counting by its
// value: "TIN9" before "TIN10".
int compareNumberedNames(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigitAt(a, i) && isDigitAt(b, j)) {
      const std::size_t runA = i, runB = j;
      while (isDigitAt(a, i)) ++i;
      while (isDigitAt(b, j)) ++j;
      std::string_view digitsA = a.substr(runA, i - runA), digitsB = b.substr(runB, j - runB);
      // A run of zeros only, such as "000", makes the search return npos; the minimum then keeps
      // one digit, so it compares as "0".
      const std::size_t zerosA = std::min(digitsA.find_first_not_of('0'), digitsA.size() - 1);
      const std::size_t zerosB = std::min(digitsB.find_first_not_of('0'), digitsB.size() - 1);
      digitsA.remove_prefix(zerosA), digitsB.remove_prefix(zerosB);
      // Without leading zeros the longer run is the larger number: "9" against "10" is length 1
      // against 2, so -1. Nothing is converted to an integer, so long runs cannot overflow.
      if (digitsA.size() != digitsB.size()) return digitsA.size() < digitsB.size() ? -1 : 1;
      if (const int c = digitsA.compare(digitsB); c != 0) return c < 0 ? -1 : 1;
      // Equal values with different padding still get an order, "TIN2" before "TIN02", so two
      // different names never compare as equal.
      if (zerosA != zerosB) return zerosA < zerosB ? -1 : 1;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i, ++j;
  }
  // When one name is the start of the other, the shorter comes first.
  if (i < a.size()) return 1;
  return j < b.size() ? -1 : 0;
}

// Paths ordered group by group, each level by its numbered names, so that a parent's groups keep the
// order of the numbers they were written under.
bool meshGroupPathLess(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const std::size_t endA = std::min(a.find('/'), a.size()), endB = std::min(b.find('/'), b.size());
    // The first level that differs decides: "A/TIN2/x" comes before "A/TIN10", since "A" ties and
    // 2 is below 10.
    if (const int c = compareNumberedNames(a.substr(0, endA), b.substr(0, endB)); c != 0) return c < 0;
    // Skips the slash too; the minimum keeps the last level, which has none, from running past the
    // end.
    a.remove_prefix(std::min(endA + 1, a.size()));
    b.remove_prefix(std::min(endB + 1, b.size()));
  }
  // A parent comes before its children. Equal paths give false both ways, as the sort requires.
  return a.empty() && !b.empty();
}

}  // namespace

void daSetProjectMeshGroupReader(const std::string& kind, ProjectMeshGroupReader reader) {
  // An empty function is erased rather than stored, because the walk would throw on calling it.
  if (reader)
    meshGroupReaders()[kind] = std::move(reader);
  else
    meshGroupReaders().erase(kind);
}

void daResetProjectMeshGroupReaders() { meshGroupReaders().clear(); }

std::string daiReadMeshGroupReadAs(hid_t group) {
  hid_t properties = -1;
  if (!daiHasItem(group, "PROPERTIES") || xfOpenPropertyGroup(group, &properties) < 0) return {};
  // Takes over the open group, so every return below closes it.
  H5Handle owner(properties, H5Gclose);
  std::vector<std::string> names;
  if (!daiHasItem(properties, "ReadAs") || zqReadStringList(properties, "ReadAs", &names) < 0 || names.size() != 1)
    return {};
  return names.front();
}

std::string daiGetMeshGroupKindName(hid_t group) {
  // What the file says itself wins over the path, and the element types are read only when neither
  // gives a name.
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
  // The file lists its groups by name, where "TIN10" comes before "TIN2"; the objects are read back
  // in the order of the numbers they were saved under.
  std::stable_sort(paths.begin(), paths.end(),
                   [](const std::string& a, const std::string& b) { return meshGroupPathLess(a, b); });
}

void daiReadHdf5MeshGroups(ProjectReadContext& context) {
  // With no reader registered the file is not searched at all.
  if (meshGroupReaders().empty()) return;
  std::vector<std::string> paths;
  daiListHdf5MeshGroups(context.file, paths);
  for (const std::string& path : paths) {
    const H5Handle group = h5OpenGroup(context.file, path.c_str());
    if (!group.valid()) continue;
    // A group of no known kind yields "" and goes to the reader registered under "", if there is
    // one.
    const auto reader = meshGroupReaders().find(daiMatchMeshGroupKind(daiGetMeshGroupKindName(group.get())));
    // A reader's false does not end the walk; the remaining groups are still read.
    if (reader != meshGroupReaders().end()) reader->second(group.get(), context);
  }
}
