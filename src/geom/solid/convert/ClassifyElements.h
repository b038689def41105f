#pragma once
// Classify Elements: every element of the 3D mesh takes the material of the solid that contains its
// centroid; the mesh geometry stays. Elements whose centroid lies in no solid take the first material
// of the material list and are named in one warning.
#include <string>
#include <vector>

void goClassifyMeshElements();

// The warning naming the unclassified element ids and the material they were given.
std::string goiUnclassifiedElementsText(const std::vector<int>& ids, int fallbackMaterial);
