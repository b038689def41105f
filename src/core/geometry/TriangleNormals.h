#pragma once
// Finishing a built surface: every triangle turned to face the way its vertex normals point and given
// its flat normal, and the neighbour across each triangle edge found.
struct trilistrec;

// A triangle whose unit normal points against all three of its vertex normals is turned over; its
// interior edges stay interior. The flat normals are appended to the list's normals. False for a
// null or empty list or after an out-of-memory report.
bool isComputeTriangleNormals(trilistrec* list);
// The neighbour across each triangle edge (flGetTrilistNeighbors); false for a null list.
bool isBuildTrilistNeighbors(trilistrec* list);
