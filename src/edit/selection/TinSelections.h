#pragma once
// The program-wide selections of the TIN module: selected TINs, vertices (TIN vertices and scatter
// points alike), triangles and vertex strings. Each list mirrors the selected bit (0x4) of its
// records: a member has the bit, and the records tell the lists when they change the bit themselves
// (ETinSelectionLink). Lists are kept in selection order and never own their members; whoever frees
// a selected record unselects it first. A change of mark draws the entity's highlight once in
// exclusive-or on the window (a second drawing removes it) and sets the selection-changed flag.
#include <functional>
#include <vector>

#include "edit/selection/SelectionState.h"
#include "edit/selection/VertexStrings.h"

struct tinrec;
struct tintrianglerec;
struct trianglelistrec;
struct vertexrec;
struct vertexlistrec;

// --- TINs
// Toggles the TIN: a selected TIN leaves the selection when removing is allowed (and the active TIN
// moves on when it was this one); an unselected one joins it and, when asked, becomes active. A
// refused removal clears the changed flag.
void seInsertTinIntoSelectedTins(tinrec* tin, bool removeAllowed, bool makeActive);
// Unselects every TIN; without noRedraw a redraw is requested.
void seClearSelectedTins(bool noRedraw);
// Adds every TIN; a TIN added while others were selected becomes the active TIN.
void seSelectAllTins();
const std::vector<tinrec*>& seSelectedTins();
// The TINs to act on: those of the explorer's selected TIN nodes when the command came from the
// explorer, else the members of the TIN selection.
void seGetChosenTins(std::vector<tinrec*>& tins, bool fromExplorer);

// --- Vertices
// Selects an unselected vertex (true). A selected one is unselected with SE_MAY_UNSELECT (true, and
// the all-vertices flag cleared); without it nothing changes, the changed flag is cleared and the
// answer is false. SE_NO_DRAW leaves the window alone. False for null.
bool seInsertVertexIntoSelectedVertices(vertexrec* vertex, int flags);
void seClearSelectedVertices(bool noDraw);
const std::vector<vertexrec*>& seSelectedVertices();
// The selected vertices that belong to the list, in selection order: TIN vertices and scatter points
// share one selection, and a deletion must take only its own object's.
std::vector<vertexrec*> seSelectedVerticesOf(const vertexlistrec& list);

// --- Triangles
// As the vertex toggle, with the all-triangles flag.
bool seInsertTriangleIntoSelectedTriangles(tintrianglerec* triangle, int flags);
void seClearSelectedTriangles();
// Adds every triangle of the active TIN; sets the all-triangles flag.
void seSelectAllTriangles();
const std::vector<tintrianglerec*>& seSelectedTriangles();
// The selected triangles of the list: a TIN made active keeps the triangles picked in another.
std::vector<tintrianglerec*> seSelectedTrianglesOf(const trianglelistrec& list);

// Clears every selection (those of the grids and meshes too) and the all-selected flags; without
// noRedraw a redraw is requested.
void seUnselectAll(bool noRedraw = false);
// A selection of a module above this layer that seUnselectAll clears too; the module adds it once.
void seAddSelectionClearer(std::function<void()> clear);

// Links the lists to the TIN records and has hiding a mesh subdomain clear the selection first;
// start-up calls it, and tests that want the lists.
void seInstallTinSelections();
