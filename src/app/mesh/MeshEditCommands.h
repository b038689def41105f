#pragma once
// The 2D and 3D mesh menus' editing commands: Renumber (2D and 3D), Convert Elements, Split
// Quadrilaterals, Merge Triangles and Add Breaklines. Each rebuilds the mesh, which invalidates its
// datasets: every refusal and question comes first, then "... will delete all data sets." (asked
// only when more than the elevation dataset exists), and only then are the datasets deleted. The
// node elevation dataset is rebuilt afterwards.
#include <functional>

#include "geom/mesh/edit/MeshNodeStrings.h"

struct elementlisttype;
struct meshrec;

void meRenumber2DMesh();
void meRenumber3DMesh();
void meConvertElementsCommand();
void meSplitQuadrilateralsCommand();
void meMergeTrianglesCommand();
void meAddBreaklinesCommand();

// The 2D mesh generator's insertion of node strings as breaklines into the elements; false when a
// segment could not be made an edge. Until the mesh module installs it, Add Breaklines says
// "Breakline insertion is not available." and changes nothing.
using InsertBreaklinesRoutine =
    std::function<bool(const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh)>;
void meSetInsertBreaklinesRoutine(InsertBreaklinesRoutine routine);

// Registers the six commands with their enable rules; start-up calls it.
void meInstallMeshEditCommands();
