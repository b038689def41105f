#pragma once
// "Build Horizon Coverages..." of the conceptual model's menu.
class ETreeItem;

// The wizard for one conceptual-model item, then the build on Finish; Cancel changes nothing.
void fcAutoBuildHorizonCoverages(ETreeItem* item);
// The command: the wizard for each selected conceptual model of "Horizons".
void fcBuildHorizonCoverages();
// The command's handler and its rule: every selected item a conceptual model of "Horizons".
void fcInstallAutoBuildCommand();
