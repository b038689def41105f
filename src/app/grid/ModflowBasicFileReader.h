#pragma once
// File > Open of a MODFLOW-88/96 basic package file (".bas"): the model is imported through the
// other package files that share its prefix. Also the MODFLOW-2000 import's reader of numeric
// output-control files. Deleting a simulation then frees the import's table of external array files.
void mfInstallModflowBasicFileReader();
