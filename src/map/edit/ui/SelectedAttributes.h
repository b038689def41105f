#pragma once
// The map's branch of the general Properties command: under the map's select and create-point tools
// the feature properties of the active coverage, under the drawing-object select tool the drawing
// objects' attributes, under every other tool nothing.
void feEditSelectedAttributes();
// Hands the branch to the general command, which takes the feature tools' branch only while a point,
// node, arc, arc group or polygon of the active coverage is selected.
void feInstallSelectedAttributes();
