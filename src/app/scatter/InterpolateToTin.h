#pragma once
// Interpolate -> Active TIN of the 2D and 3D scatter modules: the source set is chosen, checked and
// confirmed, the scatter data are interpolated to the TIN's vertices and land as new datasets of
// the TIN, whose contours are then switched on.
#include "app/scatter/InterpolateToObject.h"

class EInterpOptions;
struct scatterrec;
struct tinrec;

// Commands 37177 (kind 5) and 37235 (kind 8): the active dataset of the chosen set to the active TIN.
void scInterpolateToActiveTin(bool noDialog, int scatterKind, bool fromTree);
// Nothing without a TIN or a set; otherwise checks the set, asks (unless noDialog), interpolates and
// adds the datasets (kriging errors first, as "<name>_err") to the TIN's vertices.
void scInterpolateFromScatterToActiveTin(bool noDialog, tinrec* tin, EInterpOptions& options, scatterrec* set,
                                         int scatterKind);
