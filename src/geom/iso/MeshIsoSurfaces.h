#pragma once
// Iso-surfaces of the 3D mesh's node values over tetrahedra, pyramids, wedges and hexahedra, with the
// edge hashing and polygon walk of the grid's iso-surfaces; the gradients at the nodes come from a
// weighted least-squares fit over their neighbouring nodes.
struct isoedgelist;
struct isoedgerec;
struct meshrec;
struct noderec;
struct trilistrec;

// Rebuilds the flagged iso-surfaces (and caps) of the 3D mesh.
void isCreateIsoSurfaces();
// The mesh's node values and locations by node id with their range, and the node extents as the
// merging box; false (reported) when memory runs out.
bool isiLoadMeshNodeData(meshrec& mesh);
// Element table, hash and pool; -1 takes every material. False after an out-of-memory report or
// at an element of an unsupported shape.
bool isiHashElementEdges(meshrec& mesh, int material);
// False when a node has too few neighbours (reported); the nodes not reached keep zero gradients.
bool isiEstimateGradientsAtNodes(meshrec& mesh);
// True on the neighbour error.
bool isiEstimateGradientsAtNode(noderec* node, int stamp);
int isiComputeEdgeCrossings(trilistrec* surface, double iso);
bool isiEdgeCross(isoedgerec& edge, trilistrec* surface, double iso);
bool isiContourElement(const isoedgelist& entry, trilistrec* surface);
trilistrec* isiIsoSurface(double iso);
