#pragma once
// The WASH123D menu in the running program: its enabling and the commands that have handlers.
void wsInstallWash123dCommands();
// The chemicals editor of the conceptual model's properties dialog; part of the above.
void wsInstallConceptModelChemicals();
