#pragma once
// The 3D mesh's boundary nodes and faces under a coverage's arcs and polygons, and the nodes of a
// well's screened interval with each one's share of it. Plan view unless said otherwise. They read
// the 3D mesh's boundary selection lists as they stand; outputs are appended to unless said.
#include <vector>

struct bdfacerec;
struct bdnoderec;
struct farcrec;
struct fpointrec;
struct fpolyrec;
struct noderec;
struct elementrec;
struct FmArcPolyline;

// The mesh-node tolerance: the plan diagonal of the 3D boundary nodes' extents divided by 1e8.
void fmComputeNodeTolerance();
double fmNodeTolerance();

// The boundary nodes on the arc (of the candidates, or of the whole boundary node list), ordered by
// x then y, and each one's fraction along the arc (fractions replaced). With the zone filter, an arc
// whose "Zones" is not -1 keeps only nodes of elements of that material.
void fmGetNodesAlongArc(const farcrec* arc, std::vector<bdnoderec*>& nodes, std::vector<double>& fractions,
                        bool zoneFilter, const std::vector<bdnoderec*>* candidates = nullptr);
// The on-arc test of one node: the zone filter, the segment test and (with orientation) that one of
// the node's boundary faces is less than 91 degrees from +z.
bool fmiNodeOnArc(const farcrec* arc, bool zoneFilter, const noderec* node, double& fraction, const FmArcPolyline& line,
                  bool orientation);
// The boundary faces, of any orientation, whose centroid lies on the arc (and, with a "Zones" value,
// whose element has that material).
void fmGetFacesAlongArc(const farcrec* arc, std::vector<bdfacerec*>& faces);
// The candidates whose centroid lies inside the polygon or on its outer edge, off every hole.
void fmGetTopFacesInPolygon(const fpolyrec* polygon, std::vector<bdfacerec*>& faces,
                            const std::vector<bdfacerec*>& candidates);
// The candidates strictly inside the polygon, off every hole.
void fmGetNodesInPolygon(const fpolyrec* polygon, std::vector<bdnoderec*>& nodes,
                         const std::vector<bdnoderec*>& candidates);
// The 3D elements whose flags meet the mask and whose centroid (recomputed first when asked) lies
// strictly inside the polygon and off its holes, in mesh order; elements is replaced.
void fmGet3DElementsInPolygon(const fpolyrec* polygon, std::vector<elementrec*>& elements, bool recompute,
                              unsigned char mask);
// The distinct boundary-node entries of the faces' corners, by ascending node id.
void fmGetFaceNodes(const std::vector<bdfacerec*>& faces, std::vector<bdnoderec*>& nodes);
// The 3D mesh nodes at the well's plan position strictly between bottom and top, by ascending z, and
// each one's share of the screen cut at the midpoints between them (nodes and shares replaced).
// False, with the warning when warn is set, when there is none.
bool fmGetWellScreenNodes(std::vector<noderec*>& nodes, std::vector<double>& shares, const fpointrec* well, double top,
                          double bottom, bool warn);
