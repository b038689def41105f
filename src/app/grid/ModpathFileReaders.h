#pragma once
// The MODPATH files in the running program: a response file (".rsp") and a particle file (".ptk")
// for File > Open, and the project's "modpath" and "ptk" cards. Both need a MODFLOW simulation.
void mpInstallModpathFileReaders();
