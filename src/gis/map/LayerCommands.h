#pragma once
// The GIS module's process-wide state (the started flag) and the commands on whole layers of the GIS
// map: delete, selectable and visible layers through the layer lists, show or hide, move, rename,
// zoom to a layer, its transparency, and clearing all GIS map data.
#include <string>

#include "gis/map/ComResult.h"

class aoLayer;
class aoMap;
struct aoLayerRef;

// With start true sets the started flag and answers true; with false only answers it.
bool aoStarted(bool start);
// The module as at program start: no map, not started, no selection environment; for a new process
// state in tests.
void aoResetGisModule();

// "Delete Layer(s)...": the Delete layer list, then a redraw at once; the map's layer count (0 without a map).
int aoDeleteLayers();
// "Selectable Layers...": the Select layer list.
void aoSelectableLayers();
// "Visible Layers...": the Visible layer list, then a redraw at once.
void aoVisibleLayers();
void aoSetLayerVisible(aoLayerRef* ref, bool visible, bool updateCheck);
void aoMoveLayer(aoLayer* layer, int newIndex);
// Removes the layer from the map (stops when that fails), releases the record and deletes its tree
// item.
void aoDeleteLayer(aoLayerRef& ref);
// Closes the layer's table window and lets the layer and the item go.
void aoReleaseLayerRef(aoLayerRef& ref);
void aoSetLayerName(aoLayer* layer, const std::string& name);
// Fits the view to the layer's extent widened by a tenth on each side; the current z range stays.
HRESULT aoZoomToLayer(aoLayer* layer);
void aoLayerTransparency(aoLayer* layer);
// keepTree: 0 the GIS map's tree items go, 1 they stay, -1 nothing. Returns 1.
int aoClearAllData(int keepTree);
HRESULT aoClearMap(aoMap& map, bool keepTree);
