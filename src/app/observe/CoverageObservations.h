#pragma once
// The observation services over the project's map coverages: the coverage list and its points, the
// measurements of a coverage's attribute set and the observed values in its point table. The
// solutions, computed values and times come with the observation data of the simulators.

// Installs the services, registers the observation plot classes and tells the plot wizard which
// observation coverages and observation points exist.
void obInstallObservationPlots();
