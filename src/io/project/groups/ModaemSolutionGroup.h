#pragma once
// The group "MODAEM Solution" of the project file: the heads of the last MODAEM solve on its
// background mesh (its size, corners and active points), its dry wells, its forward and backward
// particle traces and its report, so that the head contours, the traces, the dry wells and the
// report's entry come back with the project without solving again.
#include <hdf5.h>

#include <string>

// Nothing without heads; library failures throw ZQFileError.
void daiWriteHdf5ModaemSolution(hid_t file);
// The background mesh and its heads as stored; the report goes into the folder (ending with a
// separator) and gets its entry again. A group whose arrays do not fit its size is passed over.
void daiReadHdf5ModaemSolution(hid_t file, const std::string& reportFolder);

// Registers the writer and reader with the project writer and reader.
void daInstallModaemSolutionGroup();
