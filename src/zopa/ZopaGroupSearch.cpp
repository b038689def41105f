/*
 * Walks the groups below a location depth first and either counts those of one type or lists their
 * paths. Both modes run the same recursion over one shared state, which holds the mode, the
 * results and the addresses already walked. A caller counts first, then passes the count and the
 * longest length to the listing call as its limits. Trouble in one branch doesn't stop the others;
 * a damaged header is remembered and turned into a failure only at the end.
 */
#include "zopa/ZopaGroupSearch.h"

#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"

#include <algorithm>
#include <set>

namespace {

struct SearchState {
  std::string type;
  bool descend = false;
  bool listing = false;
  int count = 0;
  int longest = 0;                       // count mode
  int slotLength = 0;                    // list mode
  int capacity = 0;
  std::vector<std::string>* paths = nullptr;
  // Groups already walked, by address: hard links can make a group its own descendant.
  std::set<haddr_t> visited;
  bool damaged = false;  // a member's header claims more than the file holds: the file is refused
};

// Both modes measure the full path, before makeRelative shortens it, so the longest length from a
// count is enough as the slot length of a listing.
int noteMatch(hid_t member, SearchState* state) {
  std::string path;
  if (xfGetPath(member, &path) < 0) return XF_FAILURE;
  const int needed = static_cast<int>(path.size()) + 1;
  if (!state->listing) {
    ++state->count;
    state->longest = std::max(state->longest, needed);
    return 0;
  }
  // A path of 11 characters needs 12 with its terminator, so a slotLength of 11 leaves it out. The
  // walk goes on, and shorter paths found later can still be listed.
  if (needed > state->slotLength || state->count >= state->capacity) return XF_SLOT_OR_PAIR;
  state->paths->push_back(std::move(path));
  ++state->count;
  return 0;
}

// A failure below a member stops that branch only, so its result is not looked at by the caller.
int xfpRecurseCountGroups(hid_t loc, SearchState* state) {
  H5Handle root;
  hid_t group = loc;
  const H5I_type_t kind = H5Iget_type(loc);
  if (kind == H5I_FILE) {
    // The handle keeps the root open during the loop, while group only borrows its identifier. If
    // the root can't be opened, the info query below fails and ends the walk.
    root = h5OpenGroup(loc, "/");
    group = root.get();
  } else if (kind != H5I_GROUP) {
    return XF_FAILURE;
  }
  H5O_info_t own;
  // insert reports whether the address is new, so marking and testing are one step. The group is
  // marked before its members are walked, which is what ends a cycle.
  if (H5Oget_info2(group, &own, H5O_INFO_BASIC) < 0 || !state->visited.insert(own.addr).second) return XF_FAILURE;
  H5G_info_t info;
  if (H5Gget_info(group, &info) < 0) return XF_FAILURE;
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    H5O_info_t object;
    // Tested before the info query, which has to read that header. The flag is shared by the
    // recursion, so the message is added once per search.
    if (!xfiMemberHeaderFits(group, i)) {
      if (!state->damaged) xfiAddErrorMessage("The header of an object in the file is damaged.");
      state->damaged = true;
      continue;
    }
    {
      XfErrorsOff probe;  // soft links to nowhere are skipped, not reported
      if (H5Oget_info_by_idx2(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, &object, H5O_INFO_BASIC, H5P_DEFAULT) < 0)
        continue;
    }
    if (object.type != H5O_TYPE_GROUP || state->visited.count(object.addr)) continue;
    // Without a buffer HDF5 returns the length without terminator: "Mesh" gives 4, the buffer gets
    // 5, and the resize drops the terminator again.
    const ssize_t length = H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, nullptr, 0, H5P_DEFAULT);
    if (length < 0) {
      xfiAddErrorMessage("Error in xfpRecurseCountGroups. The length of a group's name could not be found.");
      return static_cast<int>(length);
    }
    std::string name(static_cast<size_t>(length) + 1, '\0');
    if (H5Lget_name_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, i, name.data(), name.size(), H5P_DEFAULT) < 0)
      return XF_FAILURE;
    name.resize(static_cast<size_t>(length));
    H5Handle member = h5OpenGroup(group, name.c_str());
    if (!member.valid()) continue;
    std::string memberType;
    int status;
    {
      XfErrorsOff probe;
      status = xfiReadStringAttribute(member.get(), XF_GROUPTYPE, &memberType);
    }
    // A group without a readable type is walked but can't match.
    if (status < 0) {
      xfpRecurseCountGroups(member.get(), state);
      continue;
    }
    // Matching and descending are separate decisions: a matching mesh is noted, yet its members
    // are visited only with descend set.
    if (memberType == state->type) noteMatch(member.get(), state);
    if (state->descend || memberType == XF_GENERIC) xfpRecurseCountGroups(member.get(), state);
  }
  return 0;
}

// Strips the location's own path from the listed paths, so they are relative to it.
void makeRelative(hid_t loc, std::vector<std::string>* paths) {
  std::string own;
  if (xfGetPath(loc, &own) < 0 || own.empty()) return;
  // The slash keeps whole names apart: below "A/B", "A/B/Mesh" becomes "Mesh", while "A/BC" would
  // stay as it is. For the root the own path is empty and the paths stay full.
  const std::string prefix = own + "/";
  for (std::string& path : *paths)
    if (path.compare(0, prefix.size(), prefix) == 0) path.erase(0, prefix.size());
}

}  // namespace

int xfiCountGroupsOfType(hid_t loc, const char* type, int* count, int* longest, bool descend) {
  SearchState state;
  state.type = type;
  state.descend = descend;
  // The walk's result isn't used, so a location that is neither file nor group gives a count of 0.
  // Both outputs are set even when the damage status is returned.
  xfpRecurseCountGroups(loc, &state);
  *count = state.count;
  *longest = state.longest;
  return state.damaged ? XF_BAD_DATASET : 1;
}

int xfiGetGroupPathsOfType(hid_t loc, const char* type, int numPaths, int slotLength,
                           std::vector<std::string>* paths, bool descend) {
  SearchState state;
  state.type = type;
  state.descend = descend;
  state.listing = true;
  state.slotLength = slotLength;
  state.capacity = numPaths;
  // Earlier contents are dropped, so on return the vector holds this search's paths alone, also
  // after damage.
  paths->clear();
  state.paths = paths;
  xfpRecurseCountGroups(loc, &state);
  makeRelative(loc, paths);
  return state.damaged ? XF_BAD_DATASET : 1;
}

// Makes the counting and the listing function of one kind together, both without descending, so
// the two agree on which groups they find.
#define XF_GROUP_SEARCH(Kind, type)                                                                     \
  int xfGetNum##Kind##Groups(hid_t loc, int* count, int* longest) {                                    \
    return xfiCountGroupsOfType(loc, type, count, longest, false);                                     \
  }                                                                                                    \
  int xfGet##Kind##GroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) { \
    return xfiGetGroupPathsOfType(loc, type, numPaths, slotLength, paths, false);                      \
  }

XF_GROUP_SEARCH(Mesh, XF_MESH)
XF_GROUP_SEARCH(Grid, XF_GRID)
XF_GROUP_SEARCH(Xsec, XF_XSECS)
XF_GROUP_SEARCH(GeomPath, XF_GEOMETRIC_PATHS)
XF_GROUP_SEARCH(MultiDataset, XF_MULTI_DATASETS)
XF_GROUP_SEARCH(ScalarDataset, XF_DATASET_SCALAR)
XF_GROUP_SEARCH(VectorDataset, XF_DATASET_VECTOR)

#undef XF_GROUP_SEARCH
