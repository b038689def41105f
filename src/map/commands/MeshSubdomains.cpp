/*
 * Groups the polygons of a coverage by their subdomain name and tests that each group hangs
 * together. The adjacency test takes the table built by the grouping and walks outward from the
 * first polygon of each group, reading names from the same attribute set.
 */
#include "map/commands/MeshSubdomains.h"

#include <cstddef>
#include <set>

#include "base/Messages.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr const char* kSubdomainColumn = "Subdomain Name";

std::string subdomainOf(const ECovAtts& atts, const fpolyrec* polygon) {
  std::string name;
  atts.GetStringValue(FK_POLYGON, polygon->id, kSubdomainColumn, name);
  return name;
}

// How many polygons of the subdomain a walk from its first polygon reaches through shared arcs.
std::size_t reachedFromFirst(const ECovAtts& atts, const std::string& name, const std::vector<fpolyrec*>& polygons) {
  std::set<const fpolyrec*> visited{polygons.front()};
  std::vector<fpolyrec*> queue{polygons.front()};
  // Indexed because the queue grows inside the loop, which can invalidate iterators.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    std::vector<fpolyrec*> adjacent;
    feGetAdjacentPolygons(queue[i], adjacent);
    // A neighbour is marked visited before its name is compared, so its name is looked up at most
    // once. Polygons of another name are not queued, so the walk cannot pass through them: in a
    // row named A, B, A the walk from the first A reaches 1 polygon of 2.
    for (fpolyrec* next : adjacent)
      if (visited.insert(next).second && subdomainOf(atts, next) == name) queue.push_back(next);
  }
  return queue.size();
}

}  // namespace

bool fmGetMeshSubdomains(const coveragerec* coverage, MeshSubdomainTable& table) {
  table.clear();
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || !atts->GetArealTypes().count("Mesh Subdomains")) return false;
  const fpolyrec* universal = coverage->polygons.head;
  for (fpolyrec* p = universal ? universal->next : nullptr; p; p = p->next) table[subdomainOf(*atts, p)].push_back(p);
  return true;
}

bool feCheckSubdomainAdjacency(const coveragerec* coverage, const MeshSubdomainTable& table) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return false;
  for (const auto& [name, polygons] : table) {
    if (polygons.empty()) return false;
    // Comparing counts is enough as long as the table holds every polygon of that name.
    if (reachedFromFirst(*atts, name, polygons) == polygons.size()) continue;
    utMessage(MSG_WARNING, "All of the polygons in each subdomain must be adjacent.\nNot all polygons in subdomain:" +
                               name + " are adjacent. Aborting.");
    return false;
  }
  return true;
}
