#pragma once
// The list dialog in which Scatter Points -> Obs. Pts. asks for the measurement to convert to.

void obInstallMeasurementChooserDialog();
