#pragma once
// The transport simulation state: at most one simulation per project, of one flavour, with its ten
// package switches and one record per package (null while the package does not exist). The state
// lives for the whole program run; the flavour and the switches outlive a deleted simulation.
#include <memory>
#include <string>
#include <vector>

#include "models/mt3d/Mt3dGridData.h"
#include "models/mt3d/TransportPackages.h"

enum : int { kMt3dms = 0, kRt3d = 1, kSeam3d = 2 };
// The flavour a conceptual model's transport model name stands for; MT3DMS for any other name.
int mtFlavourOfModelName(const std::string& name);

// Positions of the package switches, in the order of the basic-transport file's TRNOP line.
namespace mtpkg {
enum : int { adv, dsp, ssm, rct, gcg, bio, npl, cmt, rdp, tob, count };
}

// The basic-transport package: file names, headings, the grid size it was made for, the
// concentration of inactive cells and one layer record per grid layer.
struct mtbasicrec {
  std::string btnFile = "filename.btn";
  std::string hffFile = "filename.hff";
  bool isNew = true;  // not edited since New Simulation made it
  bool htopEqualsTop = true;
  std::string title = "KVX MT3D Simulation";
  std::string subtitle;
  int nlay = 0, nrow = 0, ncol = 0;
  double cinact = -999.0;
  std::vector<mtlayerrec> layers;
};

struct mtsimulationrec {
  int flavour = kMt3dms;
  bool exists = false;
  bool packages[mtpkg::count] = {};
  int reactionModel = 0;  // RT3D reaction model, 0..10
  bool variableParameters = false;
  bool useMaterials = false;
  bool superFileWritten = false;  // written or imported since the simulation was made
  std::unique_ptr<mtbasicrec> basic;
  std::unique_ptr<dispersionrec> dispersion;
  std::unique_ptr<mtsourcesinkrec> sourceSink;
  std::unique_ptr<chemicalrec> mt3dmsReaction;
  std::unique_ptr<mttransportobsrec> transportObservation;
  std::unique_ptr<rt3dchemicalrec> rt3dReaction;
  std::unique_ptr<naplrec> napl;
  std::unique_ptr<biodegradationrec> biodegradation;
  std::unique_ptr<cometrec> cometabolism;
  std::unique_ptr<reductrec> reductiveDechlorination;
  std::unique_ptr<mtoutputrec> outputControl;
  std::unique_ptr<advectionrec> advection;
  std::unique_ptr<gcgrec> gcg;
};

mtsimulationrec& mtSimulation();

// The flavour under the name the checks use.
inline int& mtModelType() { return mtSimulation().flavour; }
// The package records under the names the checks and the reaction file use.
inline std::unique_ptr<mtsourcesinkrec>& mtSourceSinkRecord() { return mtSimulation().sourceSink; }
inline std::unique_ptr<chemicalrec>& mtReactionRecord() { return mtSimulation().mt3dmsReaction; }
inline std::unique_ptr<rt3dchemicalrec>& mtRt3dReactionRecord() { return mtSimulation().rt3dReaction; }
inline std::unique_ptr<biodegradationrec>& mtBiodegradationRecord() { return mtSimulation().biodegradation; }
inline std::unique_ptr<naplrec>& mtNaplRecord() { return mtSimulation().napl; }
inline std::unique_ptr<reductrec>& mtReductiveDechlorinationRecord() {
  return mtSimulation().reductiveDechlorination;
}

// Kind 1, multiplier 1.0, no values, and the print code "Integer IPRN" for type 1 (an integer
// array) or "Float IPRN" otherwise.
arrayrec& mtSetDefaultArrayRecord(arrayrec& rec, int type);
// The file name of a package: the basic-transport file name without its extension, then the
// package's extension (".ssm", ".dsp", ...).
std::string mtPackageFileName(const std::string& extension);

// Each package's creation with its defaults: true at once when the record exists; false after an
// out-of-memory report naming the routine.
bool mtInitializeOutput();
bool mtInitializeDispersion();
bool mtInitializeMt3dmsGCG();
// Every field of the record, the particle settings included, to its default.
void mtInitAdvectionRec(advectionrec& rec);
void mtSetAdvParticleDefaults(advparticlerec& particles);
// The list becomes n default layer entries.
void mtiInitDispersionLayers(std::vector<dispersionlayerrec>& layers, int n);

// Each frees its record with everything it owns and nulls the state's pointer; nothing while null.
void mtDeleteOutput();
void mtDeleteDispersion();
void mtDeleteMt3dmsGCG();
void mtDeleteAdvection();
void mtDeleteMt3dmsChemical();
void mtrtDeleteChemical();
void mtDeleteSeam3DBiodegradationPackage();
void mtDeleteSeam3DNAPLPackage();
void mtDeleteSeam3DCometPackage();
// Frees the record its owner holds (the state's, or a working copy's) and empties the owner, so no
// pointer is left at freed memory however often it is called.
void mtDeleteSeam3DReductPackage(std::unique_ptr<reductrec>& record);
