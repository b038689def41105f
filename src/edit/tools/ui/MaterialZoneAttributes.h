#pragma once
// Properties... and the double click under the material-zone tools of the 3D mesh and the 3D grid:
// one material for the selected zones.

enum { kZonesOf3DMesh = 1, kZonesOf3DGrid = 2 };

// The material dialog over the selected zones of the 3D mesh (kind 1) or grid (kind 2); OK with
// another material gives it to them and their elements or cells, and changed tells whether it did.
void gnEditMaterialZoneAttributes(int kind, bool& changed);
void edInstallMaterialZoneAttributes();
