#pragma once
// The default symbology of GIS layers: points, lines, polygon outlines and the selection colour.
// One module-level record, kept in the display settings under "GIS Display Options".
#include "core/drawing/DispAtt.h"

struct gisdisplayrec {
  EDispAttPoint points;   // on, standard colour 1, radius 3
  EDispAttLine lines;     // on, standard colour 1, width 2, solid
  EDispAttLine polygons;  // outlines: on, standard colour 1, width 2, solid
  drColor selection;      // (0, 0, 255)

  gisdisplayrec();
};

gisdisplayrec& dpGetGisDisplayOptions();

// Mode 0 reads after setting the defaults (a missing key keeps its default), 1 writes, 2 only sets
// the defaults.
void dpExchangeGisDisplayOptions(int mode);
// Hands the shape drawing a symbology: the record's after a reset or read, the page's on its OK.
void dpPushGisShapeSettings(const gisdisplayrec& options);
