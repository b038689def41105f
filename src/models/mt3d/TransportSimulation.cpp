/*
 * Owns the single simulation state and creates, resets and frees the package records in it. A
 * creation routine returns at once if its record exists, and otherwise builds one in a local
 * pointer and moves it into the state as the last step. File names and the dispersion layer count
 * are taken from the basic package, so that package has to be in place first for them to be
 * meaningful.
 */
#include "models/mt3d/TransportSimulation.h"

#include <new>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "models/mt3d/TransportPreferences.h"

mtsimulationrec& mtSimulation() {
  static mtsimulationrec simulation;
  return simulation;
}

arrayrec& mtSetDefaultArrayRecord(arrayrec& rec, int type) {
  rec.kind = kArrayConstant;
  rec.value = 1.0;
  rec.values.clear();
  const mtoutputprefs& prefs = mtOutputPreferences();
  // The code is copied from the preferences at this moment; changing them later does not reach
  // records already set.
  rec.printCode = type == kIntegerArray ? prefs.integerPrintCode : prefs.floatPrintCode;
  return rec;
}

std::string mtPackageFileName(const std::string& extension) {
  // With btnFile "site.btn" and ".dsp" the result is "site.dsp". Without a basic package it is the
  // bare extension.
  std::string name = mtSimulation().basic ? mtSimulation().basic->btnFile : std::string();
  ioRemoveExtension(name);
  return name + extension;
}

bool mtInitializeOutput() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.outputControl) return true;
  try {
    auto rec = std::make_unique<mtoutputrec>();
    const mtoutputprefs& p = mtOutputPreferences();
    // An empty extension yields the root alone: "site.btn" gives root "site", list file "site.out"
    // and mass file "site.mas".
    rec->rootName = mtPackageFileName("");
    rec->listFile = rec->rootName + ".out";
    rec->massFile = rec->rootName + ".mas";
    rec->concentrationFormat = p.concentrationFormat;
    rec->particlesFormat = p.particlesFormat;
    rec->retardationFormat = p.retardationFormat;
    rec->dispersionFormat = p.dispersionFormat;
    rec->printOption = p.printOption;
    rec->printInterval = p.printInterval;
    rec->saveConcentration = p.saveConcentration;
    rec->saveMassBalance = p.saveMassBalance;
    rec->printHeadsAndFlow = p.printHeadsAndFlow;
    // Until this move the state's pointer is null, so an allocation failure above frees the
    // half-filled record and leaves no trace in the state.
    sim.outputControl = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeOutput");
    return false;
  }
  return true;
}

void mtiInitDispersionLayers(std::vector<dispersionlayerrec>& layers, int n) {
  // Replaces the whole list, so earlier layer settings are lost; a negative n gives an empty list.
  layers.assign(static_cast<std::size_t>(n > 0 ? n : 0), dispersionlayerrec{});
  for (dispersionlayerrec& layer : layers) mtSetDefaultArrayRecord(layer.longDispersivity, kRealArray);
}

bool mtInitializeDispersion() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.dispersion) return true;
  try {
    auto rec = std::make_unique<dispersionrec>();
    rec->fileName = mtPackageFileName(".dsp");
    // One entry per basic-package layer, or none without that package. The count is taken once: a
    // record that already exists is not resized by calling this routine again.
    mtiInitDispersionLayers(rec->layers, sim.basic ? static_cast<int>(sim.basic->layers.size()) : 0);
    sim.dispersion = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeDispersion");
    return false;
  }
  return true;
}

bool mtInitializeMt3dmsGCG() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.gcg) return true;
  try {
    auto rec = std::make_unique<gcgrec>();
    rec->fileName = mtPackageFileName(".gcg");
    sim.gcg = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeMt3dmsGCG");
    return false;
  }
  return true;
}

void mtInitAdvectionRec(advectionrec& rec) {
  rec = advectionrec{};
  mtSetAdvParticleDefaults(rec.particles);
}

void mtSetAdvParticleDefaults(advparticlerec& particles) { particles = advparticlerec{}; }

// These free the record only. The package's switch in the simulation state keeps its value, so a
// caller that turns a package off must change the switch itself.
void mtDeleteOutput() { mtSimulation().outputControl.reset(); }
void mtDeleteDispersion() { mtSimulation().dispersion.reset(); }
void mtDeleteMt3dmsGCG() { mtSimulation().gcg.reset(); }
void mtDeleteAdvection() { mtSimulation().advection.reset(); }
void mtDeleteMt3dmsChemical() { mtSimulation().mt3dmsReaction.reset(); }
void mtrtDeleteChemical() { mtSimulation().rt3dReaction.reset(); }
void mtDeleteSeam3DBiodegradationPackage() { mtSimulation().biodegradation.reset(); }
void mtDeleteSeam3DNAPLPackage() { mtSimulation().napl.reset(); }
void mtDeleteSeam3DCometPackage() { mtSimulation().cometabolism.reset(); }
void mtDeleteSeam3DReductPackage(std::unique_ptr<reductrec>& record) { record.reset(); }

// The comparison is exact and case-sensitive: "rt3d" gives kMt3dms.
int mtFlavourOfModelName(const std::string& name) {
  return name == "RT3D" ? kRt3d : name == "SEAM3D" ? kSeam3d : kMt3dms;
}
