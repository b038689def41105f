#pragma once
// The iso-surface commands of the 3D Grid (module 7) and 3D Mesh (module 6) modules.

// Data > Iso-surface Options..., also opened by the display options of both models: the dialog,
// and on OK the surfaces rebuilt and redrawn.
void isIsoSurfaceOptions(int module);
// Data > Iso-surface Volumes...: the band volumes of the surfaces built from the module's model.
void isIsoSurfaceVolumes(int module);
// Routes the commands to their handlers.
void isInstallIsoSurfaceCommands();
