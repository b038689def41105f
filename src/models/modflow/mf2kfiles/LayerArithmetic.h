#pragma once
// Cell-by-cell arithmetic on two real layers: a[i][j] = a[i][j] op b[i][j]. Nothing happens when a
// and b are one object or their row counts or first-row lengths differ; division follows IEEE rules.
#include "models/modflow/mf2kfiles/ArrayLayers.h"

void mfArray2DAdd(mfRealLayer& a, const mfRealLayer& b);
void mfArray2DSubtract(mfRealLayer& a, const mfRealLayer& b);
void mfArray2DMultiply(mfRealLayer& a, const mfRealLayer& b);
void mfArray2DDivide(mfRealLayer& a, const mfRealLayer& b);
