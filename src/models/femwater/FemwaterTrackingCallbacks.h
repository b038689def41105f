#pragma once
// The eight callbacks through which the particle tracker reads the 3D mesh and the pore velocities
// of the FEMWATER pathlines. Elements and nodes are addressed by id, through arrays indexed by id
// built for the update, and answered with ids; node velocities by node id from fwPoreVelocities.
// The counts are the largest ids. Each sets its error flag to 0, or to 1 on the failure named (an
// id without an element or node among them).
#include <cstdint>

#include "models/modpath/particles/ParticleTracker.h"

// Builds the element and node arrays from the 3D mesh; freed by the second.
void fwBuildTrackingArrays();
void fwFreeTrackingArrays();

void fwTrackGetElementCount(int32_t* count, int32_t* error);
void fwTrackGetNodeCount(int32_t* count, int32_t* error);
// Fails for an id without an element.
void fwTrackGetElementNodes(int32_t element, int32_t* count, int32_t* nodes, int32_t* error);
// Fails for an id without a node.
void fwTrackGetNodeCoordinates(int32_t node, double* x, double* y, double* z, int32_t* error);
// Fails, writing nothing else, outside 1 to the length of fwPoreVelocities.
void fwTrackGetNodeVelocity(int32_t node, double* vx, double* vy, double* vz, int32_t* error);
// The id of the element across the face (from 1), 0 on the boundary; fails only without the element.
void fwTrackGetFaceNeighbour(int32_t element, int32_t face, int32_t* neighbour, int32_t* error);
// At most 50 ids; with more elements the count is 51 and the flag 1.
void fwTrackGetNodeElements(int32_t node, int32_t* count, int32_t* elements, int32_t* error);
// The elements sharing the edge between the element's local nodes a and b (from 1), at most 50
// ids, their number in count; fails without the element or beyond its nodes.
void fwTrackGetEdgeElements(int32_t element, int32_t a, int32_t b, int32_t* count, int32_t* elements,
                            int32_t* error);

// The eight in the tracker's order.
ptcallbacks fwTrackingCallbacks();
