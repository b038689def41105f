#pragma once
// The pathline report window and the particle-set export, over a list of sets.
#include <string>
#include <vector>

class EParticleSet;

// Builds the report table of the sets and shows it modally.
void mpViewPathlineReport(const std::vector<const EParticleSet*>& sets);
// Asks for a text file (starting from the default name) and writes the sets' pathline points to it;
// Cancel or an empty list writes nothing.
void mpExportParticleSets(const std::string& defaultName, const std::vector<const EParticleSet*>& sets);
