#pragma once
// The nodes' current values follow the mesh's active datasets after a builder has made them.

class functionrec;
struct meshrec;

// Each node's value becomes the active scalar dataset's value of the current time step at its id;
// nothing when no scalar dataset is active or its values cannot be read.
void noSetNodeScalarsFromActiveFunction(meshrec* mesh);
// The 2D mesh stands at the elevations of the dataset last made active: each node whose id the
// dataset's shown values reach takes its value as z, and the elements' centroids follow.
void noApplyMeshElevations(meshrec* mesh, functionrec* dataset);
// The nodes' vectors are the active vector dataset's current step, read when the arrows are drawn:
// the arrows made from an earlier dataset are dropped so that the next drawing takes the new one.
void noSetNodeVectorsFromActiveFunction(meshrec* mesh);
