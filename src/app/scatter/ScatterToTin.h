#pragma once
// TINs from 2D scatter sets, one per set: the active points, each at its current value, triangulated.
// Each TIN is shown in its properties first, where Cancel deletes it and ends the conversion.

// The sets converted: from the explorer, its selected 2D sets; otherwise the selected 2D sets, or
// the active one. False when the user cancelled (TINs made before stay).
bool tnScatterToTins(bool fromTree);
