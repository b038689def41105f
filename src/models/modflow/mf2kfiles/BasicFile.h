#pragma once
// The MODFLOW-2000 basic package file (BAS6): headings, IBOUND of every layer, HNOFLO and the
// starting heads.
#include <string>

class EMfSimulation;

// Writes baseName + ".ba6"; a grid of more than 500 cells shows the progress "Saving Basic file".
// False, without a message, when the file cannot be created.
bool mfExportBAS6(const EMfSimulation& simulation, const std::string& baseName);
