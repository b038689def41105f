#pragma once
// SEEP2D's page of the materials editor ("SEEP2D"), shown while a SEEP2D simulation or a SEEP2D
// conceptual model exists: the soil coefficients and the unsaturated parameters of a material.
void spRegisterMaterialPage();
