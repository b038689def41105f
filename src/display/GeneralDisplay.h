#pragma once
// The general display settings that the display options dialog edits beside the pages of the object
// kinds: background colour, triad, z magnification, and the drawing grid (the snap grid of plan
// view and its background drawing). One module-level record; the dialog works on a copy filled
// from the view and applies it on OK. The drawing grid part takes part in the display settings
// under "Drawing Grid Options".
#include "core/drawing/DispAtt.h"

struct generaldisplayrec {
  EDispAtt background;     // its colour is the graphics windows' background colour
  EDispAtt triad;          // the orientation triad: shown and colour
  EDispAttLine gridLine;   // drawing-grid lines: off, standard colour 1, width 1, style 1
  EDispAttPoint gridPoint; // drawing-grid points: off, standard colour 1, radius 1
  double zMagnification = 1.0;
  double gridSpacing = 0.1;
  int triadSize = 50;          // pixels
  int lineSpacingIncrement = 5;  // a grid line every so many grid steps
  int pointSpacingIncrement = 1; // a grid point every so many grid steps
  unsigned char snap = 0;
  // Set when the record is applied: the grid line or the grid point is on. Not copied by assignment.
  unsigned char gridShown = 0;

  generaldisplayrec();
  generaldisplayrec(const generaldisplayrec& other);
  generaldisplayrec& operator=(const generaldisplayrec& other);
};

generaldisplayrec& dpGetGeneralDisplay();
// Drawing grid defaults: spacing 0.1, snapping off, grid lines and points off.
void dpResetGeneralDisplay();

// The record with the view's state: background colour, triad, z magnification, snap switch and
// spacing; the drawing grid attributes and increments stay as they are.
void dpFillGeneralDisplayFromView(generaldisplayrec& rec);
// Hands the record to the view and the drawing layer: snap switch and spacing, the background grid,
// z magnification, background colour of the main graphics window and the triad. Sets gridShown.
void dpApplyGeneralDisplay(generaldisplayrec& rec);

// Mode 0 reads (after the defaults, so a missing key keeps its default) and gives the view the
// options' snap switch and spacing; mode 1 first takes the view's snap switch and spacing and
// writes; mode 2 only sets the defaults (the background grid drawn with them), leaving the view's
// snap settings alone.
void dpExchangeDrawingGridOptions(int mode);
