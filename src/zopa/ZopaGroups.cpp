/*
 * Opens and creates groups by path, and turns an object back into its path. Creation runs through
 * xfiCreateGroupOfType, which walks the path one name at a time and then writes or checks the type
 * of the last group; openOrCreateTyped tries a plain open first and falls back on it. The public
 * open and create functions store the identifier, or the negative failure value, in the out
 * parameter and return the same value.
 */
#include "zopa/ZopaGroups.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"

namespace {

// "A/B/" gives A and B, "A//B" gives A alone, and an empty path or one with a leading "/" gives no
// parts, which xfiCreateGroupOfType refuses.
std::vector<std::string> splitPath(const char* path) {
  std::vector<std::string> parts;
  std::string text(path);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t slash = text.find('/', start);
    std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty()) break;  // doubled or trailing "/" ends the walk
    parts.push_back(std::move(part));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

hid_t createGroup(hid_t parent, const char* name) {
  H5Handle plist(H5Pcreate(H5P_GROUP_CREATE), H5Pclose);
  H5Pset_local_heap_size_hint(plist.get(), 1);
  return H5Gcreate2(parent, name, H5P_DEFAULT, plist.get(), H5P_DEFAULT);
}

// A group that opens is returned without reading its type, unlike in xfiCreateGroupOfType, which
// refuses one of another type.
hid_t openOrCreateTyped(hid_t loc, const char* path, hid_t* group) {
  H5Handle existing;
  {
    XfErrorsOff probe;
    existing = h5OpenGroup(loc, path);
  }
  *group = existing.valid() ? existing.release() : xfiCreateGroupOfType(loc, path, XF_PROPERTIES);
  return *group;
}

}  // namespace

hid_t xfOpenGroup(hid_t loc, const char* path, hid_t* group) {
  *group = H5Gopen2(loc, path, H5P_DEFAULT);
  return *group;
}

hid_t xfiCreateGroupOfType(hid_t loc, const char* path, const char* type) {
  const std::vector<std::string> parts = splitPath(path);
  if (parts.empty()) return XF_FAILURE;
  H5Handle current;
  // Names below a newly created group are new as well, so after the loop this flag tells whether
  // the last group is new. With A present, "A/B/C" creates B and C and types only C.
  bool created = false;
  {
    XfErrorsOff probe;
    for (const std::string& part : parts) {
      const hid_t parent = current.valid() ? current.get() : loc;
      hid_t next = H5Gopen2(parent, part.c_str(), H5P_DEFAULT);
      if (next < 0) {
        next = createGroup(parent, part.c_str());
        created = true;
      }
      if (next < 0) return next;
      // parent is the identifier current holds, so current is replaced only after the child has
      // been opened or created in it.
      current = H5Handle(next, H5Gclose);
    }
  }
  if (created) {
    const int status = xfiWriteStringAttribute(current.get(), XF_GROUPTYPE, type);
    if (status < 0) return status;
    return current.release();
  }
  std::string existingType;
  const int status = xfiReadStringAttribute(current.get(), XF_GROUPTYPE, &existingType);
  if (status < 0) return status;
  if (existingType != type) return XF_FAILURE;
  return current.release();
}

hid_t xfCreateGenericGroup(hid_t loc, const char* path, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, path, XF_GENERIC);
  return *group;
}

hid_t xfCreateMaterialSimulationGroup(hid_t loc, const char* path, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, path, XF_MATERIAL_SIMULATION);
  return *group;
}

bool xfiGroupIsOfType(hid_t group, const char* type) {
  std::string stored;
  return xfiReadStringAttribute(group, XF_GROUPTYPE, &stored) >= 0 && stored == type;
}

hid_t xfCreatePropertyGroup(hid_t loc, hid_t* group) {
  *group = xfiCreateGroupOfType(loc, "PROPERTIES", XF_PROPERTIES);
  return *group;
}

hid_t xfOpenPropertyGroup(hid_t loc, hid_t* group) { return xfOpenGroup(loc, "PROPERTIES", group); }
hid_t zqOpenPropertyGroup(hid_t loc, hid_t* group) { return openOrCreateTyped(loc, "PROPERTIES", group); }
hid_t xfOpenNodePropertyGroup(hid_t mesh, hid_t* group) { return openOrCreateTyped(mesh, "Nodes/PROPERTIES", group); }
hid_t zqOpenNodePropertyGroup(hid_t mesh, hid_t* group) { return xfOpenNodePropertyGroup(mesh, group); }
hid_t xfOpenElementPropertyGroup(hid_t mesh, hid_t* group) {
  return openOrCreateTyped(mesh, "Elements/PROPERTIES", group);
}
hid_t xfOpenGridPropertyGroup(hid_t grid, hid_t* group) { return openOrCreateTyped(grid, "PROPERTIES", group); }
// Only the name differs from the other property groups; a group created here still gets the type
// XF_PROPERTIES.
hid_t xfOpenGridCellPropertyGroup(hid_t grid, hid_t* group) { return openOrCreateTyped(grid, "GridCellProps", group); }
hid_t xfOpenGridNodePropertyGroup(hid_t grid, hid_t* group) { return openOrCreateTyped(grid, "GridNodeProps", group); }

int xfGetPathLength(hid_t object, int* length) {
  const ssize_t n = H5Iget_name(object, nullptr, 0);
  if (n < 0) return static_cast<int>(n);
  *length = static_cast<int>(n);
  return *length;
}

int xfGetPath(hid_t object, std::string* path) {
  int length = 0;
  const int status = xfGetPathLength(object, &length);
  if (status < 0) return status;
  // The root group's name "/" has length 1 and an object without a name has length 0, so neither
  // leaves a path.
  if (length < 2) return XF_FAILURE;
  // The extra byte takes the terminator H5Iget_name writes. "/Mesh/Nodes" has length 11, so the
  // buffer is 12 bytes and the 10 characters after the slash are handed out.
  std::string name(static_cast<size_t>(length) + 1, '\0');
  if (H5Iget_name(object, name.data(), name.size()) < 0) return XF_FAILURE;
  *path = name.substr(1, static_cast<size_t>(length) - 1);
  return 0;
}
