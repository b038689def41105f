#pragma once
// Vertex Strings -> Arcs: every selected string of TIN vertices becomes feature arcs of the active
// coverage (made when there is none). The ends of a string become nodes, its inner vertices arc
// vertices; a string that passes over an existing node or free point is split there into arcs that
// share that node. Coordinates, z included, are the TIN vertices'.

// After the error "You must have more than one vertex selected." nothing is made when the first
// string holds fewer than two vertices (or there is none); a later string of fewer than two distinct
// positions is skipped. The string selection is emptied.
void tnVertexStringsToArcs();
