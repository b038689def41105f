#pragma once
// Axis tables: convert the indices of a cell or node from one numbering order to another by three
// table look-ups and two additions per index, with no case analysis per element. One set exists at
// a time; the routine that builds it frees it before it returns.

// Builds the tables of the 3D grid for the target order (signed axis codes); false after an
// out-of-memory report.
bool geInitialize3DGridXYZArrays(int t1, int t2, int t3);
void geFree3DGridXYZArrays();
// The same for the 2D grid (axes whose edges it has).
bool geInitialize2DGridXYZArrays(int t1, int t2);
void geFree2DGridXYZArrays();
// (i, j, k) given in the source order (s1, s2, s3) expressed in the target order of the tables.
void geConvert3DCellIndices(int i, int j, int k, int* oi, int* oj, int* ok, int s1, int s2, int s3);
void geConvert3DNodeIndices(int i, int j, int k, int* oi, int* oj, int* ok, int s1, int s2, int s3);
void geConvert2DCellIndices(int i, int j, int* oi, int* oj, int s1, int s2);
void geConvert2DNodeIndices(int i, int j, int* oi, int* oj, int s1, int s2);
