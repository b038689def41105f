#pragma once
// Scatter Points -> Obs. Pts. of the 2D and 3D scatter modules and of the explorer's "Convert To"
// menus of scatter point sets.

enum ObservationPointCommandId { CMD_SCAT2D_TO_OBS_PTS = 37185, CMD_SCAT3D_TO_OBS_PTS = 37247 };

// The conversion of a 2D (kind 5) or 3D (kind 8) scatter set; the explorer's selected set when the
// command came from its context menu.
void mfScatterPointsToObsPts(int scatterKind);
// Both commands, enabled while a set of their dimension exists.
void obInstallObservationPointCommands();
