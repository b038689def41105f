#pragma once
// The part of the TIN and scatter converters that works on their vertex lists.
#include "app/transform/PointConversionRun.h"

class ETreeItem;
struct vertexlistrec;

// Converts the vertices in list order through the run (which stops at the first failure) and
// makes the list forget its cached extents.
void gnConvertVertexList(vertexlistrec& list, PointConversionRun& run);
// A new elevation dataset from the vertices' z: the active dataset's name made unique among the
// list's datasets, owned by ownerKind, its node under the parent, made active. False when the list
// has no active dataset.
bool gnRebuildElevationDataset(vertexlistrec& list, int ownerKind, ETreeItem* parent);
