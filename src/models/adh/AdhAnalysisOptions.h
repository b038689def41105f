#pragma once
// The physics component of the ADH simulation and the condition types each can use: the Navier
// Stokes component takes types 0 to 11, the groundwater component 2, 8, 9 and 12 to 15.
bool adIsTypeUsable(int type, bool groundwater);
// After the analysis options closed with OK, the component chosen before: when the component changed
// and conditions of types the new one cannot use exist, asks whether to delete them (OK deletes them
// and redraws; Cancel keeps them with the new component). The project counts as modified either way.
void adAnalysisOptionsAccepted(bool groundwaterBefore);
