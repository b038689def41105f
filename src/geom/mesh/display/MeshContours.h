#pragma once
// Contours of 2D mesh elements by the mesh's active node dataset (the nodes' values): colour fill
// inside each element, or contour lines gathered into a contour list record. An element is cut into
// triangles of two consecutive nodes and its centre, whose value is the nodes' mean.
#include "display/ContourLabels.h"
#include "display/contour/ContourList.h"
#include "geom/mesh/ElementRecords.h"

struct meshrec;

// The contour lines of a mesh and the labels spaced along them, made again with the lines whenever
// the mesh, its active dataset or the contour options change; the labels placed by hand are kept
// apart so that they outlive a new set of lines, and go only with the mesh's data or the options.
struct MeshContourCache {
  ContourListPtr lines;
  contourlabelrec* labels = nullptr;
  contourlabelrec* placed = nullptr;  // by the "Contour Labels" tool, newest first
  ContourLabelList sink{labels};

  MeshContourCache() = default;
  MeshContourCache(const MeshContourCache&) = delete;
  MeshContourCache& operator=(const MeshContourCache&) = delete;
  ~MeshContourCache() {
    Free();
    FreePlaced();
  }
  // The lines and the automatic labels.
  void Free();
  void FreePlaced();
};

// With a record, adds the element's contour segments to it; without one, puts the element into the
// colour fill that is being built.
void cnDrawElementContours(const elementrec* element, contourlistrec* record);
// Contours the shown, active elements of the list into the record; Escape sets aborted. With the
// current options' colour-fill method the elements go in order of their centroids' view depth.
void mdCreate2DMeshContours(const elementlisttype& list, contourlistrec* record, bool* aborted);
// Builds the cached record when it is missing (false when there are no contour values), then draws
// its lines. An aborted build leaves no record.
bool mdDrawMeshContours(const elementlisttype& list, ContourListPtr& cached, ContourLabelSink* labels, bool* aborted);
// As mdDrawMeshContours for the mesh's own elements, contouring about the centre of the mesh (the
// digits of large coordinates are kept) with chaining tolerances from the shown nodes' extent, and
// in the plan view only the elements that face the viewer.
bool mdDrawMeshContoursShifted(meshrec& mesh, MeshContourCache& cache, bool* aborted);
// The colour fill of the shown, active elements of the list; true when Escape stopped it.
bool mdFillMeshContours(const elementlisttype& list);
