#pragma once
// The SEAM3D reductive dechlorination (RDP) package file: the chain PCE (when included), TCE, DCE,
// VC, ethene and chloride with the two dechlorinating populations' starting arrays per layer, yields,
// inhibition, stoichiometry, rates and death rates, then the direct oxidation of DCE and VC by each
// microbial population, methane generation and the acceptors' use; a title line before each group
// and one real a line.
#include <string>

// The dissolving chlorinated count of the last RDP file imported, which the NAPL import takes; 0
// before any import and again when a super-file import starts.
int& mtImportedNcdis();

// 1 when written; 0 without the SEAM3D species definition or the RDP record (no file) or after
// "Error opening file: " and the path.
int mtExportSeam3dReduct(const std::string& path);
// 1 when the whole file was read. 0 after the report, the RDP record back to its defaults and the
// species definition with the PCE switch read.
int mtImportSeam3dReduct(const std::string& path);
