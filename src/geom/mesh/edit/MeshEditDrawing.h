#pragma once
// Immediate drawing of 2D mesh edits straight on the current graphics window, over its cached scene:
// what an edit takes away is drawn again in the window's background colour and what it makes is
// drawn the way the display shows it, so the picture follows the edit while it runs. Each routine
// flushes what it drew; the next full redraw replaces all of it.
#include <vector>

struct elementrec;
struct noderec;

// The new element's material fill, its edges and its node markers, each when the display shows it.
void meiDrawNewElement(const elementrec& element);
// Every element around the node in the element edge attribute with the background colour: its
// edges, its polygon and its node markers.
void meiEraseRingElements(const noderec& node);
// An element about to be deleted: its edges and, with the polygon, its area, in the element edge
// attribute with the background colour.
void meiEraseElement(const elementrec& element, bool withPolygon);
// A node about to be deleted: its marker in the node attribute with the background colour.
void meiEraseNodeMarker(const noderec& node);
// What a renumbering front did not reach, in red: each node's marker, and each element as its filled
// polygon (2D) or by its edges (3D).
void meiDrawUnvisited(const std::vector<noderec*>& nodes, const std::vector<elementrec*>& elements, bool is3D);
// A node of the mesh (module kind 3 or 6) highlighted, as the one that refused a new node at its place.
void meiDrawNodeHighlighted(const noderec& node, int moduleKind);
// The edges between consecutive nodes of the chain that some element still has, in its edge colour,
// and the chain's node markers when nodes are shown.
void meiDrawChainEdges(const std::vector<noderec*>& chain);
// For each node carrying the touched mark: its marker (when nodes are shown) and, for every element
// around it, its material fill, its thin-triangle outline when it is a thin triangle, and its node
// markers, each when the display shows it.
void meiRedrawTouchedNodes(const std::vector<noderec*>& nodes);
// The node markers of every element around the node, in the current attribute.
void meiDrawNodesAroundNode(const noderec& node);
// The contour fill of every element around the node; colour index 1 afterwards.
void meiDrawContoursAroundNode(const noderec& node);
// With "Select Nodes" of the 2D mesh current, the edges and the polygon of every element around the
// node in the element edge attribute with the background colour; with "Select Node" of the 2D grid
// current, the edges only; with any other tool nothing.
void meiEraseElementsAroundNode(const noderec& node);
