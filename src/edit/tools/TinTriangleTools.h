#pragma once
// The TIN module's palette tools that edit triangles and contour labels of the active TIN: Create
// Triangles, Swap Edges and Contour Labels. x and y are window pixels of the press.
struct MouseToolEvent;

// A drag makes a triangle of the three vertices in the rubber box; a click starts picking them one by
// one. Acts only when the active TIN is shown.
void etCreateTriangleTool(const MouseToolEvent& event, int x, int y);
// Box variant: a click-sized box, or a box holding other than three vertices, beeps.
void etiBoxTriangleVertices(int x, int y);
// Pick variant: the press picks the first vertex, two more clicks (or Enter) the others; Escape
// cancels, Backspace or Delete takes back the last pick. A click on no vertex ends without a triangle.
void etiPickTriangleVertices(int x, int y);

// Plan view only, the active TIN shown: swaps the edge nearest the press.
void etSwapEdgeTool(const MouseToolEvent& event, int x, int y);
// Swaps the edge of the triangle under the point that lies within 8 pixels of it; false, with a
// beep, outside every triangle, too far from the edges, on a hull edge or when the two triangles
// form no convex quadrilateral.
bool etSwapEdgeAtPoint(int x, int y);

// Plan view only, the active TIN shown: places a label on the contour nearest the press, or with
// Shift or Control removes the label under it.
void edContourLabelTool(const MouseToolEvent& event, int x, int y);
