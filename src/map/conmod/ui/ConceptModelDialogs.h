#pragma once
// The conceptual-model and coverage dialogs in the running program: the explorer's commands
// "New Conceptual Model...", "Coverage Setup..." and "Attribute Table...", and the entries' own
// properties and double clicks.
void fcInstallConceptModelDialogs();
