/*
 * Lists groups by type and the members of a group by name or number. The type lists work in two
 * passes, first asking for the count and the longest path, then fetching with those sizes.
 * zqListNumberedMembers filters and sorts what zqListMemberNames returns. Failures leave these
 * routines as exceptions from zqCheckStatus.
 */
#include "zopa/ZQGroupLists.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "zopa/ZQexception.h"
#include "zopa/ZopaGroupSearch.h"
#include "zopa/ZopaGroups.h"

int zqListGroupsOfType(hid_t loc, const char* type, std::vector<std::string>* paths, bool descend) {
  paths->clear();
  int count = 0;
  int longest = 0;
  zqCheckStatus(xfiCountGroupsOfType(loc, type, &count, &longest, descend));
  if (count < 1 || longest < 1) return 1;
  zqCheckStatus(xfiGetGroupPathsOfType(loc, type, count, longest, paths, descend));
  return 1;
}

int zqListScalarDatasetGroups(hid_t loc, std::vector<std::string>* paths, bool descend) {
  return zqListGroupsOfType(loc, XF_DATASET_SCALAR, paths, descend);
}

int zqListMaterialSimulationGroups(hid_t loc, std::vector<std::string>* paths, bool descend) {
  return zqListGroupsOfType(loc, XF_MATERIAL_SIMULATION, paths, descend);
}

int zqListMultiDatasetGroups(hid_t loc, std::vector<std::string>* paths) {
  int count = 0;
  int longest = 0;
  zqCheckStatus(xfGetNumMultiDatasetGroups(loc, &count, &longest));
  // With nothing found, paths keeps its contents, whereas zqListGroupsOfType has cleared it by
  // then.
  if (count < 1 || longest < 1) return 1;
  std::vector<std::string> found;
  zqCheckStatus(xfGetMultiDatasetGroupPaths(loc, count, longest, &found));
  *paths = std::move(found);
  return 1;
}

int zqListMemberNames(hid_t group, std::vector<std::string>* names) {
  names->clear();
  H5G_info_t info{};
  zqCheckStatus(H5Gget_info(group, &info));
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    // With no buffer, HDF5 returns just the name's length, without the terminator. The second call
    // needs one more byte for it, which the resize then removes.
    const ssize_t length = zqCheckStatus(
        H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, nullptr, 0, H5P_DEFAULT));
    std::string name(static_cast<std::size_t>(length) + 1, '\0');
    zqCheckStatus(H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, name.data(), name.size(), H5P_DEFAULT));
    name.resize(static_cast<std::size_t>(length));
    names->push_back(std::move(name));
  }
  return 1;
}

std::vector<std::pair<int, std::string>> zqListNumberedMembers(hid_t group, const char* prefix, int number) {
  std::vector<std::string> names;
  zqListMemberNames(group, &names);
  const std::size_t length = std::strlen(prefix);
  std::vector<std::pair<int, std::string>> members;
  for (std::string& name : names) {
    if (name.size() <= length || name.compare(0, length, prefix) != 0) continue;
    const char* digits = name.c_str() + length;
    const char* end = name.c_str() + name.size();
    int i = 0;
    const auto [stop, error] = std::from_chars(digits, end, i);
    // Accepts only a plain number that uses up the rest of the name. With prefix "Mesh" and number
    // 12, "Mesh2" passes, while "Mesh02", "Mesh-2", "Mesh2b" and "Mesh13" are skipped. The digit
    // test is needed because from_chars accepts a minus sign.
    if (error != std::errc() || stop != end || !std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '0' ||
        i > number)
      continue;
    members.emplace_back(i, std::move(name));
  }
  // Orders by number, since the name order would put "Mesh10" before "Mesh2".
  std::sort(members.begin(), members.end());
  return members;
}
