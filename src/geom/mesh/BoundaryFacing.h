#pragma once
// Which boundary faces of the 3D mesh the viewer sees: numbers are written only on those, so that
// the numbers of the hidden side do not show through.
struct elementrec;
struct noderec;

// The face's outward normal, turned into view coordinates, has a z of at least 1e-6.
bool bdFaceFacesViewer(const elementrec* element, int face);
// The node is a corner of a face of one of its elements that has no neighbour across it and faces
// the viewer.
bool bdNodeFacesViewer(const noderec* node);
