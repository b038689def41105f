#pragma once
// The 2D mesh's editing tools of the graphics window: "Create Nodes" makes a node at the click under
// the node options of the 2D mesh preferences, "Merge/Split" merges the triangle pair across the
// picked side or splits the picked quadrilateral, "Swap Edges" swaps the picked diagonal. Each works
// in plan view only and leaves the mesh rebuilt and redrawn.
struct meshrec;

// The create-node step at a world point; true when the click was handled. A node already standing
// there is drawn highlighted.
bool meCreateNode2D(meshrec& mesh, double x, double y);
// A left click of one of the three tools at the window point.
void edMeshEditClick(int tool, int x, int y);
