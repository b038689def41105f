#pragma once
// The chemical reaction (RCT) package file in its readers and the RT3D writer: the MT3DMS layout
// (sorption and reaction arrays per layer and species, stored layer by layer when every array is
// uniform over its layer), the single-species layout of the old MT3D, and the RT3D layout with its
// reaction parameters and solver tolerances. The MT3DMS/SEAM3D writer sits with the checker's
// package records.
#include <string>

// The RT3D layout from the RT3D reaction record, the reaction parameters and the species'
// tolerances. 1 when written; 0 without the record or after "Error opening file: ".
int mtExportChemical(const std::string& path);
// The MT3DMS layout into the MT3DMS/SEAM3D reaction record; a file with only isothm and ireact on
// its first line may be read as the old MT3D layout. 1 when read; 0 after the report, the record
// then back to its defaults.
int mtImportChemical(const std::string& path);
// The old MT3D layout (one species, one value per layer) into the first species' layer values.
int mtiImportChemical(const std::string& path);
// The RT3D layout. With takeReactionType the file's reaction type becomes the simulation's;
// without it a different type is refused. 1 when read; 0 after the report, the RT3D reaction
// record then back to its defaults.
int mtImportRT3DChemical(const std::string& path, bool takeReactionType);
