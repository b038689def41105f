#pragma once
// Plugs the observation results into the modules that ask for them: the MODFLOW solution reader
// (the run's observation results and statistics), the calibration targets of the map, the
// computed values of the observation plots and of the feature properties dialog, the flow plots
// (with the grid budget beside the features' flows), and dataset and coverage activation (the
// results of the active solution and the computed-value columns of the coverages).
void obInstallObservationResults();
