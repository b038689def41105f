#pragma once
// Contours of 2D mesh elements by the mesh's active node dataset (the nodes' values): colour fill
// inside each element, or contour lines gathered into a contour list record. An element is cut into
// triangles of two consecutive nodes and its centre, whose value is the nodes' mean.
#include "display/contour/ContourList.h"
#include "geom/mesh/ElementRecords.h"

class ContourLabelSink;

// With a record, adds the element's contour segments to it; without one, puts the element into the
// colour fill that is being built.
void cnDrawElementContours(const elementrec* element, contourlistrec* record);
// Contours the shown, active elements of the list into the record; Escape sets aborted.
void mdCreate2DMeshContours(const elementlisttype& list, contourlistrec* record, bool* aborted);
// Builds the cached record when it is missing (false when there are no contour values), then draws
// its lines. An aborted build leaves no record.
bool mdDrawMeshContours(const elementlisttype& list, ContourListPtr& cached, ContourLabelSink* labels, bool* aborted);
// The colour fill of the shown, active elements of the list; true when Escape stopped it.
bool mdFillMeshContours(const elementlisttype& list);
