#pragma once
#include <string>

// Datasets from and into the vertices of a vertex list: the list's elevation dataset built from the
// vertices' z, and dataset values loaded into the vertices' scalar values, vectors and z.
class ETreeItem;
class functionrec;
struct vertexlistrec;

// Builds the list's elevation dataset ("default", one step at time 0 holding every vertex's z, also
// stored as its scalar value) or refills the one it has, and makes it the active scalar dataset.
// The vertices are numbered 1..n first. A new dataset's node goes under the parent. When the values
// cannot be allocated or the dataset file cannot be created, the old dataset stays as it was.
void vrBuildVertexElevationFunction(vertexlistrec& list, ETreeItem* parent);
// A new dataset of the given name holding the vertices' scalar values as they stand, its node under
// the parent (null: the owner module's root). Owner kind 0 is a TIN, 5 a 2D and 8 a 3D scatter set.
// When the file cannot be created the dataset stays without values. Not made active.
functionrec* vrBuildFuncFromScalars(vertexlistrec& list, const std::string& name, int ownerKind, ETreeItem* parent);
// Each vertex's scalar value (and active bit, when the step has flags) from the dataset's current
// step; without a dataset every scalar value becomes 0.
void vrLoadScalarsFromFunction(vertexlistrec& list, functionrec* dataset);
// vrLoadScalarsFromFunction with the active scalar dataset (one is picked when none is active).
void vrLoadActiveScalars(vertexlistrec& list);
// Each vertex's vector from the active vector dataset's current step, when the list has one.
void vrLoadActiveVectors(vertexlistrec& list);
// The dataset's current values become the vertices' z; nothing without a dataset or current step.
void vrSetZFromFunction(functionrec* dataset, vertexlistrec& list);
