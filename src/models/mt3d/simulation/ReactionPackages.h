#pragma once
// The two chemical reaction records, MT3DMS/SEAM3D and RT3D: their creation with defaults for the
// layers and species of the moment, their resizing when the species change, and the code of an
// RT3D reaction model given by its name.
#include <string>

// 1 when the record exists or was made; 0 after an out-of-memory report naming the routine.
int mtInitializeMt3dmsChemical();
int mtrtInitializeChemical();
// Every layer's per-species lists refilled with zeros and default array records for the current
// species (the mobile ones for RT3D); nothing without the record.
int mtResetMt3dmsReactionLayerArrays();
int mtResetRt3dReactionLayerArrays();
// The code 0..10 of a reaction model name compared exactly; 0 for any other name.
int mtGetReactionModelCode(const std::string& name);
