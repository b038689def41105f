#pragma once
// The feature properties command of the map: the dialog of the coverage's model over the feature
// types that model offers.
class coveragerec;

// The dialog of the coverage's model (the mesh models' with their meshing options); nothing without
// the coverage or its attribute set; on OK the tables are stored and the map is drawn anew. True on OK.
bool fcDoFeaturePropertiesDialog(coveragerec* coverage);
// The explorer's Attribute Table... on one coverage: its feature properties, the map drawn anew on OK.
void fcAttributeTable(coveragerec* coverage);
