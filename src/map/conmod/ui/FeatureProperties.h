#pragma once
// The feature properties command of the map: the dialog of the coverage's model over the feature
// types that model offers.
#include <functional>

class coveragerec;

// The dialog of the coverage's model; on OK the tables are stored and the map is drawn anew. A
// coverage without a conceptual model has no attribute set: its polygons carry the mesh generator's
// options, which the meshing polygons editor edits for the selected ones. True on OK.
bool fcDoFeaturePropertiesDialog(coveragerec* coverage);
// The meshing options dialog over the selected polygons (1 on OK); the mesh module installs it.
void fcSetMeshPolygonsEditor(std::function<int()> editor);
// The explorer's Attribute Table... on one coverage: its feature properties, the map drawn anew on OK.
void fcAttributeTable(coveragerec* coverage);
