#pragma once
// The program-wide selections of the TIN module: selected TINs, vertices, triangles and vertex
// strings. Each list mirrors the selected bit (0x4) of its records: a member has the bit, and the
// records tell the lists when they change the bit themselves (ETinSelectionLink). Lists are kept in
// selection order and never own their members; whoever frees a selected record unselects it first.
#include <vector>

struct tinrec;
struct tintrianglerec;
struct vertexrec;

// --- TINs
// Toggles the TIN: a selected TIN leaves the selection when removing is allowed (and the active TIN
// moves on when it was this one); an unselected one joins it and, when asked, becomes active.
void seInsertTinIntoSelectedTins(tinrec* tin, bool removeAllowed, bool makeActive);
// Unselects every TIN; without noRedraw a redraw is requested.
void seClearSelectedTins(bool noRedraw);
const std::vector<tinrec*>& seSelectedTins();
// The TINs to act on: those of the explorer's selected TIN nodes when the command came from the
// explorer, else the members of the TIN selection.
void seGetChosenTins(std::vector<tinrec*>& tins, bool fromExplorer);

// --- Vertices
// Selects the vertex, or with toggle unselects a selected one. False for null.
bool seInsertVertexIntoSelectedVertices(vertexrec* vertex, bool toggle);
void seClearSelectedVertices(bool noRedraw);
const std::vector<vertexrec*>& seSelectedVertices();

// --- Triangles
enum { SE_TRIANGLE_TOGGLE = 1, SE_TRIANGLE_NO_REDRAW = 2 };
// Selects the triangle, or with SE_TRIANGLE_TOGGLE unselects a selected one. True when its state
// changed.
bool seInsertTriangleIntoSelectedTriangles(tintrianglerec* triangle, int flags);
void seClearSelectedTriangles();
const std::vector<tintrianglerec*>& seSelectedTriangles();

// --- Vertex strings (chains of vertices picked by the vertex-string tool)
void seAddSelectedVertexString(std::vector<vertexrec*> string);
void seClearSelectedVertexStrings(bool noRedraw);
const std::vector<std::vector<vertexrec*>>& seSelectedVertexStrings();

// Clears every selection of this module; without noRedraw a redraw is requested.
void seUnselectAll(bool noRedraw = false);

// Links the lists to the TIN records; start-up calls it, and tests that want the lists.
void seInstallTinSelections();
