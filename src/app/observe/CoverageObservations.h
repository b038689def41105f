#pragma once
// The observation services over the project's map coverages: the coverage list and its points, the
// measurements of a coverage's attribute set and the observed values in its point table, and the
// computed values the observation results give.

// Installs the observation results and the services, registers the observation plot classes and
// tells the plot wizard which observation coverages and observation points exist.
void obInstallObservationPlots();
