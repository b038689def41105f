#pragma once
// The borehole cross sections in the project file's "BoreholeModule" group: one group per section,
// "XSect" + its 1-based position, holding its panel ("Coverage"), its faces when they are built
// ("Material" with the zone ids, "Material<k>" with each zone's triangle list and centre), "XSect
// Visible", "Borehole GUID" (left, right), "GUID" and "Name".
#include <hdf5.h>

#include <utility>
#include <vector>

#include "platform/Guid.h"

struct boreholerec;
struct materialzone;

// The boreholes one read made, each with the GUID the file stored for it (which a borehole made as
// a copy of one already there does not carry).
using BoreholesByStoredGuid = std::vector<std::pair<Guid, boreholerec*>>;

// One panel of a section, in its own group: the zone's triangles in "MeshGrp" (read as "BHXSec")
// and its centre in "Centroid".
void daiWriteHdf5XsecPanel(hid_t panel, const materialzone& zone, int compression);
// The zone takes the panel's triangles and its centre (0, 0, 0 when none is stored); false, the
// zone unchanged, when the triangles are missing or do not read.
bool daiReadHdf5XsecPanel(hid_t panel, materialzone& zone);

// Writes every section into the module group; library failures throw ZQFileError.
void daiWriteHdf5BoreholeXSects(hid_t module, int compression);
// Appends the sections of the groups "XSect1", "XSect2", ... up to the first missing one. A section
// whose boreholes are missing is dropped, and the number dropped is told once; a damaged group is
// named in a warning and dropped. Of two sections joining the same boreholes in the same order the
// first stays. A section's borehole GUIDs name first the boreholes of made, then any of the project.
void daiReadHdf5BoreholeXSects(hid_t module, const BoreholesByStoredGuid* made = nullptr);
