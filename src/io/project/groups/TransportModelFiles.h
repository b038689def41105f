#pragma once
// The transport simulation among the project's model files: saving the project writes its super
// file and package files under the flavour's super file, and opening a super file (File > Open, or
// a project that lists one) replaces the transport simulation by the file's. File > Open reads an
// MT3DMS super file only with a MODFLOW simulation in memory, and asks before it replaces one.

// Registers the MT3DMS, RT3D and SEAM3D writers with the model files and the readers of their super
// files with the open dispatcher, and the super-file species and parameter readers with the
// Define Species and Define Parameters dialogs.
void daInstallTransportModelFiles();
