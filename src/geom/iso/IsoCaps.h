#pragma once
// Iso caps: the parts of the model's outer boundary whose values lie between two bounds. With the
// iso-surfaces at those bounds they close the band between two iso values. Each boundary face edge
// is hashed once per walking direction and crossed by both bounds; each face's band polygon is fanned.
#include <array>

struct isofaceedgerec;
struct trilistrec;

// Face tables of the 3D grid's boundary (its zone lists, made for the whole grid while "visible
// region only" is off) and of the 3D mesh's boundary. False when memory runs out or there is none.
bool isiHashCellFaceEdges();
bool isiHashElementFaceEdges();
// Bucket arrays for n faces (grid key factor 1023, mesh 1) and pools of four records for each of
// n + 1 faces; false after an out-of-memory report under their names.
bool isiInitCellFaceHashTable(int n);
bool isiInitFaceHashTable(int n);
bool isiInitCellFaceAvailStack(int n);
bool isiInitFaceAvailStack(int n);
// The record of the face edge a -> b, made with the owner and the boundary normals at both ends.
int isiAddCellFaceEdge(int a, int b, int owner, int normalStart, int normalEnd);
int isiAddFaceEdge(int a, int b, int owner);
bool isiCellFaceEdgeCross(isofaceedgerec& edge, double lower, double upper);
bool isiFaceEdgeCross(isofaceedgerec& edge, double lower, double upper);
int isiComputeCellFaceEdgeCrossings(trilistrec* surface, double lower, double upper);
int isiComputeFaceEdgeCrossings(trilistrec* surface, double lower, double upper);
bool isiContourCellFace(int face, trilistrec* surface);
bool isiContourFace(int face, trilistrec* surface);
// One cap for the band [lower, upper] from the current face tables; null when empty.
trilistrec* isiGridIsoCap(double lower, double upper);
trilistrec* isiIsoCap(double lower, double upper);
void isiFreeFaceTables();
// Rebuilds every cap whose rebuild flag is set from the current node data: cap 0 from the most
// negative double to its upper bound, the others from their lower to their upper bound.
void isiRebuildCaps(bool (*hashFaces)(), trilistrec* (*cap)(double, double));
// Temporary caps for the bands 0..count that have no cap surface of their own (null where none),
// for the volumes.
void isCreateTempGridIsocaps(std::array<trilistrec*, 13>& caps, int count);
void isCreateTempMeshIsocaps(std::array<trilistrec*, 13>& caps, int count);
