#pragma once
// Drawing the edges and the fill of one mesh element through the drawing callbacks. Only elements
// marked shown are drawn.
struct elementrec;

// Every edge (all) or only the edges with no neighbouring element across them.
void dpDrawElementEdges(const elementrec& element, bool all);
// The element's polygon filled in the current colour.
void dpFillElement(const elementrec& element);
