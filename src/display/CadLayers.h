#pragma once
// The layers of the CAD drawing in its layer table's order; a layer is named by its position there,
// which is also the position of its node in the project explorer. A layer is visible when it is on
// and not frozen. Layer "0" is never renamed or deleted.
#include <string>
#include <vector>

int dxGetNumCADLayers();
// Both empty the list first and give the count.
int dxGetCADLayerNames(std::vector<std::string>& names);
int dxGetCADLayerVisibility(std::vector<unsigned char>& flags);
// Each layer on and thawed for 1, off and frozen for 0; a list of another length changes nothing.
void dxSetCADLayerVisibility(const std::vector<unsigned char>& flags);
// Blanks become underscores; the layer keeps its place, and its entities follow it.
bool dxRenameCADLayer(int index, const std::string& name);
// Deletes every layer but "0" that no model-space entity is on.
void dxPurgeUnusedCADLayers();
// Deletes the model-space entities of layer index, then the layer; false (nothing deleted) when no
// entity was on it.
bool dxDeleteCADLayer(int index);
// Deletes layers from the table (their entities stay); indices as they were before the first.
void dxDeleteCADLayers(const std::vector<int>& indices);
// How many layers bear the name exactly, less one.
int dxCountDuplicateCADLayerName(const std::string& name);
