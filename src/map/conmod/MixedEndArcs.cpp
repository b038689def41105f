/*
 * Collects arc ids in a static map from coverage path to id set and formats them as one warning
 * text. The set drops an arc reported twice, and coverages with the same path share an entry. The
 * record lasts until it is cleared, so ids of an earlier run would otherwise show up again.
 */
#include "map/conmod/MixedEndArcs.h"

#include <map>
#include <set>
#include <vector>

#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

std::map<std::string, std::set<int>>& record() {
  static std::map<std::string, std::set<int>> arcs;
  return arcs;
}

// The coverage item's path below the map root, with "\" separators.
std::string coveragePath(const ECovAtts& atts) {
  const coveragerec* coverage = atts.GetCoverage();
  if (!coverage || !coverage->treeItem) return {};
  std::vector<std::string> names;
  if (!ptGetRelativeItemPath(ptGetMapRoot(), coverage->treeItem, names)) return {};
  return ptJoinItemPath(names);
}

}  // namespace

void fmiAddMixedEndArc(const ECovAtts& atts, int arcId) { record()[coveragePath(atts)].insert(arcId); }

int fmCountMixedEndArcPaths() { return static_cast<int>(record().size()); }

void fmClearMixedEndArcs() { record().clear(); }

std::string fmArcEndWarningText() {
  if (record().empty()) return {};
  std::string text = "The following arc(s) have constant values at one end and transient data on the other.\n\n";
  for (const auto& [path, ids] : record()) {
    std::string list;
    for (int id : ids) list += std::to_string(id) + ",  ";
    // Cuts the last separator, a comma and two spaces: "4,  7,  " becomes "4,  7". The list is
    // never empty here, because an entry is made only together with its first id.
    list.resize(list.size() - 3);
    text += "Coverage path:\t" + path + "\n          Arc id(s):\t" + list + "\n";
  }
  return text;
}
