/*
 * Collects the names and locations a coverage's points already use, and finds an unused name by
 * counting up a suffix.
 */
#include "io/textimport/ImportPointKeys.h"

#include <map>
#include <vector>

#include "base/geom/Tolerance.h"
#include "core/view/DataExtents.h"
#include "data/attributes/AttTable.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

ImportPointKeys tiCollectPointKeys(const coveragerec& coverage, const EAttTable& points) {
  ImportPointKeys keys{{}, Pt3dSet(GetXYTolerance(), gmToleranceZ)};
  std::vector<int> ids;
  std::vector<std::string> texts;
  points.GetIntColumnValues(ATT_ID_COLUMN, ids);
  points.GetStringColumnValues(ATT_NAME_COLUMN, texts);
  std::map<int, std::string> nameOf;
  // For an id that occurs twice, emplace keeps the first text.
  for (std::size_t r = 0; r < ids.size() && r < texts.size(); ++r) nameOf.emplace(ids[r], texts[r]);
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    if (p->info)
      if (const auto found = nameOf.find(p->info->id); found != nameOf.end()) keys.names.insert(found->second);
    // A point without info or a matching row still takes up its location, though it adds no name.
    keys.locations.insert({p->x, p->y, p->z});
  }
  return keys;
}

// With "W_1" taken, "W" gives "W_2". The result isn't added to the set, so the caller must do that
// before asking for another.
std::string tiSuffixedName(const std::set<std::string>& names, const std::string& name, int first) {
  for (int n = first;; ++n) {
    std::string candidate = name + "_" + std::to_string(n);
    if (!names.count(candidate)) return candidate;
  }
}
