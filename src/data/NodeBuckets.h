#pragma once
// A coarse bucket grid over the x, y positions of a set of nodes, about ten nodes per bucket, for
// repeated nearest-node queries. The bucket grid's geometry is module state (one grid at a time,
// replaced by every build); the buckets are the caller's and valid only with the build that filled
// them. A point locator is the same grid keeping its own geometry, so that several can be searched
// side by side.
#include <vector>

struct noderec;
struct nodelistrec;

using NodeBuckets = std::vector<std::vector<noderec*>>;  // nx * ny buckets, column-major

void noBuildNodeBuckets(const std::vector<noderec*>& nodes, bool linkedOnly, NodeBuckets& buckets);
void noBuildMeshNodeBuckets(const nodelistrec* mesh, bool linkedOnly, NodeBuckets& buckets);
// The nearest node of the point's bucket only; null when that bucket is empty.
noderec* noFindNearestNodeInBucket(const NodeBuckets& buckets, double x, double y, double z);
struct NodeGridGeometry {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  int nx = 1, ny = 1;
  double width = 1, height = 1;
};

struct NodePointLocator {
  NodeGridGeometry geometry;
  NodeBuckets buckets;
};

// Only the nodes whose link is set when linkedOnly; an empty list leaves the locator as it was.
void noBuildPointLocator(const std::vector<noderec*>& nodes, NodePointLocator& locator, bool linkedOnly);
void noBuildMeshPointLocator(const nodelistrec* mesh, NodePointLocator& locator);
// The nearest node (in x, y and z) of the cell holding (x, y), the cell clamped to the grid; null
// when that cell is empty.
noderec* noFindNearestNode(const NodePointLocator& locator, double x, double y, double z);

// Grid size of the last bucket build.
void noGetNodeBucketCounts(int& nx, int& ny);
// Forgets the grid; a new project calls it.
void noResetNodeBuckets();
