#pragma once
// The FEMWATER menu's run commands: Run FEMWATER... through the model launcher into the run dialog,
// Read Solution..., and the model check behind Check Simulation....
void fwInstallRunCommands();
