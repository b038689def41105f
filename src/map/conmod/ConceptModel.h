#pragma once
// A conceptual model: which simulator a set of map coverages describes, with its flow and transport
// switches and its species, reaction parameters and chemicals. The coverages below the model's tree
// item belong to it; the model keeps no list of them. The tree item owns the model.
#include <hdf5.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/names/NameTables.h"
#include "map/conmod/ConceptModelRecords.h"

class ETreeItem;
class ETreeItemConMod;

class EConMod {
 public:
  EConMod() = default;
  virtual ~EConMod() = default;
  // Equal name and model text, the same tree item.
  bool operator==(const EConMod& other) const;

  std::string m_name = "New Model";
  std::string m_model = gModelTypeNames[1];
  ETreeItemConMod* m_treeItem = nullptr;  // not owned; null for a free-standing copy
};

class EConModKVX : public EConMod {
 public:
  // The defaults, with a GUID of its own.
  EConModKVX();
  // A copy has the source's GUID, id and tree item.
  EConModKVX(const EConModKVX& source) = default;
  EConModKVX& operator=(const EConModKVX& source) = default;
  ~EConModKVX() override = default;
  // Every field but the 1D flow flag.
  bool operator==(const EConModKVX& other) const;

  std::string GetName() const { return m_name; }
  std::string GetModel() const { return m_model; }
  std::string GetFlowPackage() const { return m_flowPackage; }
  std::string GetTransportModel() const { return m_transportModel; }
  std::string GetReaction() const { return m_reaction; }
  std::string GetGuidText() const { return m_guidText; }
  std::vector<mtspeciesrec> GetSpecies() const { return m_species; }
  std::vector<art3dspeciesrec> GetArt3dSpecies() const { return m_art3dSpecies; }
  std::vector<EMtReactionParameter> GetParameters() const { return m_parameters; }
  std::vector<wschemicalrec> GetChemicals() const { return m_chemicals; }
  void SetGuidText(const std::string& text) { m_guidText = text; }
  void SetSpecies(const std::vector<mtspeciesrec>& species) { m_species = species; }
  void SetArt3dSpecies(const std::vector<art3dspeciesrec>& species) { m_art3dSpecies = species; }
  void SetParameters(const std::vector<EMtReactionParameter>& parameters) { m_parameters = parameters; }
  // Cleans the name (a name with nothing valid left becomes a fresh GUID text) and renames the
  // tree item, when there is one.
  void SetName(const std::string& name);

  // Each appends to the vector, in stored order.
  void GetSpeciesNames(std::vector<std::string>& names) const;
  void GetActiveParameterNames(std::vector<std::string>& names) const;  // the spatially variable ones
  void GetParameterNames(std::vector<std::string>& names) const;
  void GetArt3dSpeciesNames(std::vector<std::string>& names) const;
  void GetChemNames(std::vector<std::string>& names) const;

  std::string m_flowPackage = gFlowPackageNames[0];
  std::string m_transportModel = gTransportModelNames[0];
  std::string m_reaction = "No reaction (tracer transport)";
  std::string m_guidText;
  unsigned char m_transport3d = 0;  // MODFLOW, FEMWATER: transport; WASH123D: 3D subsurface transport
  unsigned char m_flow3d = 1;
  unsigned char m_flow2d = 0;
  unsigned char m_flow1d = 0;
  std::vector<mtspeciesrec> m_species;
  std::vector<art3dspeciesrec> m_art3dSpecies;
  seam3dspeciesrec m_seam3d;
  std::vector<EMtReactionParameter> m_parameters;
  std::vector<wschemicalrec> m_chemicals;
  int m_id = -1;  // given when the models are written; -1 until then

  // The block "BEGCONMOD" ... "ENDCONMOD" of the conceptual-model file (ConceptModelCards.cpp); the
  // writer gives the model its id from the counter, the reader is called after "BEGCONMOD" and
  // answers false, reading nothing, for a null file.
  void WriteCards(std::FILE* file);
  bool ReadCards(std::FILE* file, const std::string& path);

  // One model group of the project file (ConceptModelH5.cpp); the writer gives the model its id
  // from the counter. False on a file error.
  bool WriteHdf5(hid_t group, int compression);
  bool ReadHdf5(hid_t group);

  // After the model's properties changed (before: the model as it was), every coverage below its
  // entry keeps only the types the model now offers and rebuilds its tables (ConceptModels.cpp).
  void UpdateCoverageAtts(const ETreeItem* entry, const EConModKVX& before) const;
};

// The id the next model written gets; the writers of the model file and the project file start it
// at 1, so the coverages written after the models can name their model by it.
void fcResetConceptModelIds();
int fcTakeConceptModelId();

// Whether two models describe the same set-up: name, GUID, id, tree item and the 1D flow flag
// take no part.
bool fcConceptModelsEquivalent(const EConModKVX& a, const EConModKVX& b);
inline bool fcConceptModelsEqual(const EConModKVX& a, const EConModKVX& b) { return fcConceptModelsEquivalent(a, b); }
