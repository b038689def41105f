#pragma once
// Contouring and triangulating about the origin keep the digits that large world coordinates
// would take: the nodes are moved there for the work and back afterwards.
struct nodelistrec;

// With toOrigin, moves every node so that the centre of the nodes' bounding box lies at the origin
// and gives that centre (0 for an empty list); without, moves them back by the centre given.
void gmNormalizeNodePointsAboutRangeAverage(nodelistrec* list, bool toOrigin, double centre[3]);
