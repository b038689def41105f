#pragma once
// The CAD drawing's part of the running program: it is drawn over the scene, counts in the data
// extents, is emptied with the project, keeps its display flag in the settings, shows its layers in
// the project explorer, and answers the CAD root's commands Export... and Zoom To CAD Extents.

// CAD Root > Export...: asks for a file name ("DWG/DXF Filename") and writes the drawing there.
void dxExportCad();
// CAD Root > Zoom To CAD Extents: frames the drawing.
void dxZoomToCadExtents();
void dxInstallCadModule();
