#pragma once
// The program's own pathlines through a FEMWATER solution: the particles placed at selected
// elements and boundary faces, the request for new pathlines, and the update that tracks the
// FEMWATER particle sets just before they are drawn.

// "Update Pathlines" was asked for.
void fwSetPathlinesDirty(bool dirty);
bool fwGetPathlinesDirty();
// Every FEMWATER set forgets its pathlines; the update is asked for and a redraw requested.
void fwRequestPathlineUpdate();
// A particle at the centroid of each selected element (in it, no face), or of each selected boundary
// face (in its element, at its face), into the current set (made when there is none); the set is
// flagged for new pathlines, the project marked modified and a redraw requested.
void fwGenerateParticlesAtElements();
void fwGenerateParticlesAtFaces();
// Tracks every shown set with particles and no pathlines, unless all have theirs or the automatic
// update is off and none was asked for; a failure of the pore velocities or Escape sets stop.
void fwUpdatePathlines(bool& stop);
// The tracker's callbacks and the update before drawing.
void fwInstallPathlines();
