#pragma once
// The MODFLOW records tied to the 3D grid's cells, rows, columns and layers follow its edits: the
// cell records (whose access the grid gets here too), the flow-package layer records and arrays, the
// barriers, the HUF arrays and sets, the zone-budget ids and the top elevations of a layer merge from
// the top. Installed with the MODFLOW model.
void mfInstallGridEditObserver();
