#pragma once
// A polygon's layer and material attributes copied into the 3D cells it covers: elevations, the
// hydraulic properties of the conceptual model's flow package, material, porosity, the zone-budget
// zone and the MODPATH zone code. Columns the polygon's table lacks leave the cells as they are,
// so polygons of several coverages can each set some properties of the same cells.
#include <vector>

class ECovAtts;
struct fpolyrec;
struct gridcellrec;

// The cells of the polygon's layer range that are not inactive; the zone code goes into the IBOUND
// array (keeping a fixed head's sign), the zone into the zone array, both by cell id - 1.
void mfiAssignPolygonCellProperties(const ECovAtts& atts, const fpolyrec& polygon,
                                    const std::vector<gridcellrec*>& cells, std::vector<int>& ibound,
                                    std::vector<int>& zones);

// Material ids go into the material folder's sets: an active set of a material simulation gives
// way to "default". False without an active set.
bool mfiActivateFolderMaterialSet();

// Raised when a zone code changed cells during the run, which then marks the grid's boundary lists
// out of date; the driver clears it before the transfer.
bool& mfCellPropertiesChanged();
