#pragma once
// What the Map -> 2D Mesh command settles before the 2D mesh generator runs: which polygons of the
// active coverage take part, a refusal when none has a meshing type, the user's confirmation in the
// "Map -> 2D Mesh" dialog, and the old 2D mesh cleared. It also holds the merge-after-meshing
// setting the generator reads and the step run after a successful generation.
#include <functional>
#include <string>
#include <vector>

class coveragerec;
struct meshrec;

// Set while another module meshes the map without the dialog; it is the 2D mesh generator's quiet
// flag (myiSetQuietFlag), so no status texts, progress or redraws either.
extern unsigned char mgBatchGeneration;

// What the dialog shows; OK hands back the merge flag and the angle.
struct MapTo2DMeshChoices {
  std::vector<std::string> dataSetNames;  // the 2D scatter sets in list order
  int selectedIndex = 0;                  // the active set's name (its last match), else 0
  int dataSetNeeded = 0;                  // a selected polygon has meshing type 4 or 5
  int merge = 0;
  double minInteriorAngle = 0.0;
};
// The modal dialog, true on OK; the map's dialogs install it. Without one the set-up stops.
using feMapTo2DMeshDialog = std::function<bool(MapTo2DMeshChoices& choices)>;
void feSetMapTo2DMeshDialog(feMapTo2DMeshDialog dialog);

// Counts the polygons after the universal one with a meshing type (meshable) and notes whether a
// selected one has type 4 or 5. With a selection and something meshable it asks "Mesh only selected
// polygons?": Yes keeps the marks, Cancel gives false, No (or no selection, or nothing meshable)
// selects every polygon.
bool feSelectPolygonsToMesh(coveragerec* coverage, int* dataSetNeeded, int* meshableCount);
// The whole set-up for the active coverage: true, with *meshDeleted 1, when the user confirmed and
// the old 2D mesh is gone; false when the command must stop (nothing deleted then).
bool feMapTo2DMeshSetup(int* meshDeleted);
unsigned char feGetMergeAfterMeshing();
// After the generator succeeded: the mesh's node elevation data set is made again, unless the mesh
// is made in batch by another module.
void feMapTo2DMeshDone(meshrec& mesh);
