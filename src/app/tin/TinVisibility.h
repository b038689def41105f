#pragma once
// The TINs' part in Display > Visibility: the "Select TINs" tool picks them, and their visibility is
// the TIN's visible bit with its explorer check box.

void tnInstallTinVisibility();
