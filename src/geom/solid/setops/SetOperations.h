#pragma once
// Union, difference and intersection of two closed triangulated solids, and the part of an open
// surface inside a solid. Both operands are merged into the working set, cut along their intersection
// curves and classified face by face; the result holds the faces the operation keeps.
//
// The operands' points are moved about their joint centre while the operation runs, for precision,
// and are put back exactly (from a copy) on every way out.
#include <string>
#include <vector>

struct trilistrec;

// Combines solid a with solid b (operation 0 union, 1 difference a - b, 2 intersection) into the
// empty result: points, triangles with their corners and types (normals and extents are the caller's).
// 0 when the result was filled; 1 when nothing is kept, when the solids cannot be combined (the
// diagnostics go to the log) or when the combination is not a closed surface (the user is warned).
// The result stays empty whenever 1 is returned.
int sgPerformOperation(trilistrec* a, trilistrec* b, int operation, trilistrec* result);
// The triangles of the section surface that lie inside the closed solid or on its surface. 0 when the
// result was filled, 1 otherwise.
int sgPerformCrossSection(trilistrec* section, trilistrec* solid, trilistrec* result);

// Loads both lists into a new working set (left for the caller to clean up), builds their neighbour
// tables and classifies their faces. 0, or 1 (the diagnostics then go to the log).
int sgiLoadAndClassify(trilistrec* a, trilistrec* b);
// The intersection segments, the cutting of both solids and the classes of all their faces, on the
// loaded working set. 0, or 1 when the solids could not be cut or classified.
int sgiBuildAndClassifyNeighborhoods();
// The edges of the triangles that are not used exactly twice, once in each direction (as "i j"
// point-index texts); empty for a closed, consistently oriented surface.
std::vector<std::string> sgiOpenEdges(const trilistrec& list);
