#pragma once
// The run commands of the MT3D menu: Run MT3DMS... (through the model launcher, by flavour), Run
// Options... and Read Solution..., and the launcher's transport run.

// The launcher's run of the transport model; inDialog: run inside the run dialog, else start the
// simulator directly.
void mtRunModel(bool inDialog);
void mtInstallTransportRunCommands();
