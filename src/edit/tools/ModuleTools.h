#pragma once
// The module handlers of the tool dispatch: each claims the tool ids of its module (true: the tool
// has run) and leaves every other id to the next handler.
struct MouseToolEvent;

bool edTinToolEvent(MouseToolEvent event, int x, int y);
bool edBoreholeToolEvent(MouseToolEvent event, int x, int y);
bool ed2DScatterToolEvent(MouseToolEvent event, int x, int y);
bool ed3DScatterToolEvent(MouseToolEvent event, int x, int y);
bool edMeshToolEvent(MouseToolEvent event, int x, int y);
bool edGridToolEvent(MouseToolEvent event, int x, int y);
bool ed1DMeshToolEvent(MouseToolEvent event, int x, int y);
bool edXSectionToolEvent(MouseToolEvent event, int x, int y);
bool edMaterialZoneToolEvent(MouseToolEvent event, int x, int y);
