#pragma once
// The borehole cross sections in the project file's "BoreholeModule" group: one group per section,
// "XSect" + its 1-based position, holding its panel ("Coverage"), its faces when they are built
// ("Material" with the zone ids, "Material<k>" with each zone's triangle list and centre), "XSect
// Visible", "Borehole GUID" (left, right), "GUID" and "Name".
#include <hdf5.h>

// Writes every section into the module group; library failures throw ZQFileError.
void daiWriteHdf5BoreholeXSects(hid_t module, int compression);
// Appends the sections of the groups "XSect1", "XSect2", ... up to the first missing one. A section
// whose boreholes are missing is dropped, and the number dropped is told once; a damaged group is
// named in a warning and dropped. Of two sections joining the same boreholes in the same order the
// first stays.
void daiReadHdf5BoreholeXSects(hid_t module);
