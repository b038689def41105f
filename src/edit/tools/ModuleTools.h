#pragma once
// The module handlers of the tool dispatch: each claims the tool ids of its module (true: the tool
// has run) and leaves every other id to the next handler. The tool routines below serve the
// palettes of several modules.
struct MouseToolEvent;

bool edTinToolEvent(MouseToolEvent event, int x, int y);
// "Select TINs" on a double click: a TIN under the cursor that is not the active one is selected, or
// made active when selected already; true then, false on the active TIN or on nothing.
bool edSelectTinsDoubleClick(int x, int y);
bool edBoreholeToolEvent(MouseToolEvent event, int x, int y);
bool edSolidToolEvent(MouseToolEvent event, int x, int y);
bool ed1DMeshToolEvent(MouseToolEvent event, int x, int y);
bool ed2DMeshToolEvent(MouseToolEvent event, int x, int y);
bool ed2DGridToolEvent(MouseToolEvent event, int x, int y);
bool ed2DScatterToolEvent(MouseToolEvent event, int x, int y);
bool ed3DMeshToolEvent(MouseToolEvent event, int x, int y);
bool ed3DGridToolEvent(MouseToolEvent event, int x, int y);
bool ed3DScatterToolEvent(MouseToolEvent event, int x, int y);
// The GIS tools Identify, Select Features and Select Elements (40331-40333), given the raw mouse
// flags: the press of the left button hands the point to the GIS entries of the selection.
bool edGisToolEvent(int flags, int x, int y);

// "Select Cross Sections" of the solids, the 3D mesh and the 3D grid.
void edSelectXSectionsTool(MouseToolEvent event, int x, int y);
// "Select Material Zones" of the 3D mesh and the 3D grid.
void edSelectMaterialZonesTool(MouseToolEvent event, int x, int y);
