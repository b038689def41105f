#pragma once
// File > Open of a MODFLOW-2000 super file or name file (and of a MODFLOW-88/96 super file, which
// shares the super file's kind): after the question that replaces a present simulation, the file is
// imported whole.
void mfInstallModflowSimulationFileReader();
