#pragma once
// What the map's vertex and node tools do at a click: a vertex on the nearest arc, or a node there
// (splitting the arc), or a free point away from every arc. A click on an existing point is refused.
class coveragerec;
struct fpointrec;
struct farcrec;

// A null coverage is the active one. The new vertex and its arc; null when nothing was inserted.
fpointrec* feInsertVertexAtClick(int x, int y, farcrec** arc, coveragerec* coverage);
// The node or free point made (or the existing point it fell on), drawn and selected; unless extend
// is set, the other points, nodes and vertices are unselected first.
fpointrec* feCreateNodeAtClick(int x, int y, coveragerec* coverage, bool extend = false);
