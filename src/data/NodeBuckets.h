#pragma once
// A coarse bucket grid over the x, y positions of a set of nodes, about ten nodes per bucket, for
// repeated nearest-node queries. The grid's geometry is module state (one grid at a time, replaced
// by every build); the buckets are the caller's and valid only with the build that filled them.
#include <vector>

struct noderec;
struct nodelistrec;

using NodeBuckets = std::vector<std::vector<noderec*>>;  // nx * ny buckets, column-major

void noBuildNodeBuckets(const std::vector<noderec*>& nodes, bool linkedOnly, NodeBuckets& buckets);
void noBuildMeshNodeBuckets(const nodelistrec* mesh, bool linkedOnly, NodeBuckets& buckets);
// The nearest node of the point's bucket only; null when that bucket is empty.
noderec* noFindNearestNodeInBucket(const NodeBuckets& buckets, double x, double y, double z);
// Grid size of the last build.
void noGetNodeBucketCounts(int& nx, int& ny);
// Forgets the grid; a new project calls it.
void noResetNodeBuckets();
