#pragma once
// The conceptual models' place in the running program: the attribute layer behind the coverages
// and the refinement source.
void fcInstallConceptualModels();
