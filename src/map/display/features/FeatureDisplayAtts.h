#pragma once
// The display attribute of a feature: the general one of the map's display options, replaced or
// recoloured by its boundary condition in the model of the coverage's conceptual model, and greyed
// when its coverage is inactive.
#include "core/drawing/DispAtt.h"

class coveragerec;
struct fpointrec;
struct farcrec;
struct fpolyrec;

// A free point or a node that has its point record.
void feGetPointDisplayAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att);
// The symbol the map draws the point or node with: the one above, or "Fpoint Refine" for a MODFLOW
// point or node whose "Refine" is set.
void feGetDrawnPointDisplayAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att);
void feGetArcDisplayAtt(const farcrec* arc, EDispAttLine& att);
void feGetPolygonDisplayAtt(const fpolyrec* polygon, EDispAtt& att);
