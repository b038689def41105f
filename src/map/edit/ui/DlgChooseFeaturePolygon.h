#pragma once
// "Select Polygons": the list of nested polygons under a click, of which the user confirms one.

// Installs the list dialog as the map's polygon chooser; start-up calls it.
void feInstallPolygonChooserDialog();
