#pragma once
// Finishing a built surface: every triangle turned to face the way its vertex normals point and given
// its flat normal, and the neighbour across each triangle edge found.
struct trilistrec;

// A triangle whose unit normal points against all three of its vertex normals is turned over; its
// interior edges stay interior. The flat normals are appended to the list's normals. False for a
// null or empty list or after an out-of-memory report.
bool isComputeTriangleNormals(trilistrec* list);
// The neighbour (1-based) across each edge of each triangle, 0 where none; an edge used by more than
// two triangles pairs the first two. Hashed, for the large surfaces of a fine grid.
bool isBuildTrilistNeighbors(trilistrec* list);
