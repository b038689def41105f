#pragma once
// The WASH123D properties of a material for the readers: the material of the id (made when the list
// lacks it) with its WASH123D record (made when it has none).
struct washmatrec;

// Null when the material list cannot give a material for the id.
washmatrec* wsiWashPropertiesForId(int id);
