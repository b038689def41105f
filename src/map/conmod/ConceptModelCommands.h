#pragma once
// The conceptual models' place in the running program: the attribute layer behind the coverages,
// and "Conceptual Model" in the explorer's "New" menu.
void fcInstallConceptualModels();
