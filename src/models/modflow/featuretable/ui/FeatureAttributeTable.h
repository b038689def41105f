#pragma once
// Coverage > Attribute Table... and the feature property commands on a MODFLOW coverage.
class coveragerec;

// The MODFLOW attribute table of the coverage over points, nodes, arcs, arc groups and polygons;
// on OK the tables are stored and the map is drawn anew. Nothing for a null coverage; true on OK.
bool mfShowFeatureAttributeTable(coveragerec* coverage);
// Makes the feature-properties commands open it for MODFLOW coverages.
void mfInstallFeatureAttributeTable();
