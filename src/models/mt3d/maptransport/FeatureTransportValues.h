#pragma once
// One feature's transport values on its cells: point sources per stress period and recharge
// concentrations, and a polygon's transport cell properties.
#include <string>
#include <vector>

class ECovAtts;
struct gridcellrec;

// The source code of a feature "Type" (0 specified head ... 5 mass loading), 6 for one that makes
// no point source.
int mtiPointSourceCode(const std::string& type);
// The feature's sources on every cell whose ICBUND is not 0, and its recharge concentrations when
// the coverage carries them; false for no cells or no attribute set.
bool mapToMT3D(ECovAtts* atts, const std::vector<gridcellrec*>& cells, int kind, int featureId);
// The polygon's in-use transport properties into the cells whose use flag is set; false when a
// material is to be given and no material set is active.
bool mtiMapPolygonTransportProperties(const std::vector<gridcellrec*>& cells, ECovAtts& atts, int polygonId,
                                      const std::vector<bool>& use);
