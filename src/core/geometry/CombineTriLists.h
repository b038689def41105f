#pragma once
// Merging a chain of triangle lists into one list whose equal points (within the point hash's
// tolerance) and equal normals are shared. Used wherever geometry is built piece by piece: the
// faces of primitives, the characters of a stroke text.
struct trilistrec;

// Consumes the chain (every list is freed) and returns the merged list; a chain of one list is
// returned as it is. Null for no triangles or no points in the whole chain, or after an
// out-of-memory report. Per-point element ids, values and vectors are carried when the first list
// has them. Linear in the points: one hash lookup per corner.
trilistrec* prCombineTriangleLists(trilistrec* chain);
