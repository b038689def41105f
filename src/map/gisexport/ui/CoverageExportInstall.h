#pragma once
// Export... of a coverage entry in the running program: "Export Coverage" asks for a ".shp" name,
// then the "Export Shapefile" dialog runs; the geodatabase export's attribute mapping dialog; and the
// "GIS" settings join the settings exchange.
void giInstallCoverageExport();
