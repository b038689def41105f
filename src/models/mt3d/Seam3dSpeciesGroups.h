#pragma once
// The SEAM3D species as the species dialog edits them: five numbered groups (tracers, substrates,
// nutrients, daughters, recalcitrant compounds) whose entries keep their names and flags, and the
// fixed species and populations that the definition's processes add between and after them.
#include <array>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

namespace mtgroup {
enum { tracers, substrates, nutrients, daughters, recalcitrant, count };
}

struct MtSeam3DSpeciesGroups {
  EMtSeam3DDefineSpecies definition;
  bool bio = false, cmt = false, rdp = false;  // the package switches the dialog reads
  std::array<std::vector<EMtSpecies>, mtgroup::count> groups;
};

// One entry of the names list: the text, and the group entry it shows (group -1 for a fixed name).
struct MtSeam3DName {
  std::string text;
  int group = -1;
  int index = -1;
};

// The groups taken from a species list written in the SEAM3D order for the definition; each group
// takes at most the species that remain and is then filled up to its count with default entries.
// With biodegradation on there is at least one substrate. The counts follow the groups.
MtSeam3DSpeciesGroups mtSplitSeam3DSpecies(const std::vector<EMtSpecies>& species,
                                           const EMtSeam3DDefineSpecies& definition, bool bio, bool cmt, bool rdp);
// The count of a group: entries named "Tracers%d", "Substrates%d", ... by their place are added, or
// entries go from the end. Fewer substrates also cut the daughters, and the recalcitrant count is
// first held to the cometabolism limit.
void mtSetSeam3DGroupCount(MtSeam3DSpeciesGroups& groups, int group, int count);
// The recalcitrant compounds and the cometabolised ones are at most 3 together: the recalcitrant
// count allowed beside the ticked "Cometabolize" boxes.
int mtLimitRecalcitrant(const EMtSeam3DDefineSpecies& definition, int recalcitrant);
// The names list: the species in their file order, then the immobile populations and minerals.
std::vector<MtSeam3DName> mtSeam3DNames(const MtSeam3DSpeciesGroups& groups);
// The species list of the names list without the populations: the group entries as they are and a
// new mobile species for each fixed name.
std::vector<EMtSpecies> mtSeam3DSpeciesOf(const MtSeam3DSpeciesGroups& groups);
