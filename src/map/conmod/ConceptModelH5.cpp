// One conceptual model as a group of the project file: its texts and switches as one-value
// datasets, its lists in the sub-groups "MT3D Species", "ART3D Species", "RT3D Parameter" and
// "WASH123 Species".
#include <string>
#include <type_traits>
#include <vector>

#include "base/text/GuidText.h"
#include "map/conmod/ConceptModel.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZQOptionalItems.h"

namespace {

// Five counts and fifteen switches, the length of the list that seam3dValues makes. An array of
// another length is not read.
constexpr int SEAM3D_VALUES = 20;

// One counter for the whole program, shared by the writers of the model file and the project file;
// each has to reset it before its first model.
int g_nextId = 1;

// Flags are stored widened to int and cut back to their byte.
template <typename T>
void readInt(hid_t group, const char* name, T& value) {
  // A missing dataset leaves the value alone, so the caller's default stands.
  int stored = 0;
  if (zqReadOneIntIfPresent(group, name, stored)) value = static_cast<T>(stored);
}

std::vector<std::string> readList(hid_t group, const char* name) {
  std::vector<std::string> list;
  if (zqHasDataset(group, name)) zqReadStringList(group, name, &list);
  return list;
}

template <typename T>
std::vector<T> readArray(hid_t group, const char* name, std::size_t size) {
  // The arrays run parallel to a list of names, so a length that differs from the expected one
  // gives an empty result instead of values paired with the wrong names. Three names with two
  // stored values give no values.
  if (zqArraySizeIfPresent(group, name) != static_cast<int>(size)) return {};
  std::vector<T> values(size);
  // The branch has to be chosen at compile time, since values.data() fits only one of the two
  // readers for a given T. A type other than double is read as int.
  if constexpr (std::is_same_v<T, double>)
    zqReadDoubleArray(group, name, static_cast<int>(size), values.data());
  else
    zqReadIntArray(group, name, static_cast<int>(size), values.data());
  return values;
}

// The order is the stored format: setSeam3dValues takes the values back by position, so the two
// must change together, and a new order would misread existing projects.
std::vector<int> seam3dValues(const seam3dspeciesrec& s) {
  return {s.numTracers, s.numSubstrates, s.numNutrients, s.numDaughters,
          s.numRecalcitrant, s.includePCE, s.cometabolizeTCE, s.cometabolizeDCE, s.cometabolizeVC,
          s.aerobicDegradation, s.no3Reduction, s.mnIVReduction, s.feIIIReduction, s.so4Reduction,
          s.methanogenesis, s.methanotrophs, s.trackNOX, s.trackMnII, s.trackFeII, s.trackH2S};
}

// Needs all twenty values, as it does not test the length. Positions 0 to 4 are the counts and 5
// to 19 the switches: v[5] goes to includePCE and v[16], the twelfth switch, to trackNOX.
void setSeam3dValues(seam3dspeciesrec& s, const std::vector<int>& v) {
  int* counts[] = {&s.numTracers, &s.numSubstrates, &s.numNutrients, &s.numDaughters,
                   &s.numRecalcitrant};
  unsigned char* switches[] = {&s.includePCE, &s.cometabolizeTCE, &s.cometabolizeDCE, &s.cometabolizeVC,
                               &s.aerobicDegradation, &s.no3Reduction, &s.mnIVReduction, &s.feIIIReduction,
                               &s.so4Reduction, &s.methanogenesis, &s.methanotrophs, &s.trackNOX, &s.trackMnII,
                               &s.trackFeII, &s.trackH2S};
  for (int i = 0; i < 5; ++i) *counts[i] = v[static_cast<std::size_t>(i)];
  for (int i = 0; i < 15; ++i) *switches[i] = static_cast<unsigned char>(v[static_cast<std::size_t>(i + 5)]);
}

}  // namespace

void fcResetConceptModelIds() { g_nextId = 1; }

// Returns the id and then moves on: after a reset the calls give 1, 2, 3.
int fcTakeConceptModelId() { return g_nextId++; }

// The id is taken before the first dataset, so a write that fails has still changed m_id and used
// up a number. What was written to the group before the failure is not removed here.
bool EConModKVX::WriteHdf5(hid_t group, int compression) {
  m_id = fcTakeConceptModelId();
  try {
    zqWriteString(group, "Name", m_name);
    zqWriteOneInt(group, "Id", m_id, compression);
    zqWriteString(group, "Flow Model", m_model);
    // The model holds its GUID as text; it is parsed here and turned back into text by ReadHdf5.
    zqWriteGuid(group, utParseGuid(m_guidText));
    zqWriteString(group, "Flow Package", m_flowPackage);
    zqWriteString(group, "Transport Model", m_transportModel);
    zqWriteString(group, "Reaction", m_reaction);
    zqWriteOneInt(group, "3d Transport", m_transport3d, compression);
    zqWriteOneInt(group, "3d Flow", m_flow3d, compression);
    zqWriteOneInt(group, "2d Flow", m_flow2d, compression);
    zqWriteOneInt(group, "1d Flow", m_flow1d, compression);
    // An empty list gets no sub-group, and the reader takes a missing sub-group as an empty list.
    if (!m_species.empty()) {
      const H5Handle species = zqCreateOwnedGroup(group, "MT3D Species");
      std::vector<std::string> names;
      std::vector<int> mobile;
      for (const mtspeciesrec& s : m_species) {
        names.push_back(s.name);
        mobile.push_back(s.mobile);
      }
      zqWriteStringListChecked(species.get(), "Name", names);
      // Entry i of this array belongs to name i. Both are filled in the same loop, which keeps
      // them equally long, as the reader requires.
      zqWriteIntArray(species.get(), "Mobile", static_cast<int>(mobile.size()), mobile.data(), compression);
      // Stored inside the species group, so a SEAM3D model without species does not keep its
      // set-up, just as in the model file.
      if (m_transportModel == "SEAM3D") {
        const std::vector<int> values = seam3dValues(m_seam3d);
        zqWriteIntArray(species.get(), "SEAM3D Data", SEAM3D_VALUES, values.data(), compression);
      }
    }
    if (!m_art3dSpecies.empty()) {
      const H5Handle species = zqCreateOwnedGroup(group, "ART3D Species");
      std::vector<std::string> names;
      for (const art3dspeciesrec& s : m_art3dSpecies) names.push_back(s.name);
      zqWriteStringListChecked(species.get(), "Name", names);
    }
    if (!m_parameters.empty()) {
      const H5Handle parameters = zqCreateOwnedGroup(group, "RT3D Parameter");
      std::vector<std::string> names;
      std::vector<int> variable;
      for (const EMtReactionParameter& p : m_parameters) {
        names.push_back(p.name);
        variable.push_back(p.spatiallyVaried);
      }
      zqWriteStringListChecked(parameters.get(), "Name", names);
      zqWriteIntArray(parameters.get(), "Spatially Variable", static_cast<int>(variable.size()), variable.data(),
                      compression);
    }
    // Name, decay and diffusion are stored as three parallel arrays; the kind of a chemical is not
    // stored.
    if (!m_chemicals.empty()) {
      const H5Handle chemicals = zqCreateOwnedGroup(group, "WASH123 Species");
      std::vector<std::string> names;
      std::vector<double> decay, diffusion;
      for (const wschemicalrec& c : m_chemicals) {
        names.push_back(c.name);
        decay.push_back(c.decayConstant);
        diffusion.push_back(c.diffusionConstant);
      }
      zqWriteStringListChecked(chemicals.get(), "Name", names);
      zqWriteDoubleArray(chemicals.get(), "Decay", static_cast<int>(decay.size()), decay.data(), compression);
      // Kept beside the decay constants so that a project keeps what its model file keeps.
      zqWriteDoubleArray(chemicals.get(), "Diffusion", static_cast<int>(diffusion.size()), diffusion.data(),
                         compression);
    }
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

// Meant for a new model: missing datasets leave the fields as they are, and list entries are added
// to those already there. After false the model may be partly filled, since the fields read before
// the failure keep their new values.
bool EConModKVX::ReadHdf5(hid_t group) {
  try {
    zqReadStringIfPresent(group, "Name", m_name);
    readInt(group, "Id", m_id);
    zqReadStringIfPresent(group, "Flow Model", m_model);
    // Made beforehand so that a group without a "GUID" dataset still gives the model an identity
    // of its own. Either way the GUID text the model had is replaced.
    Guid guid = newGuid();
    if (zqHasDataset(group, "GUID")) zqReadGuid(group, &guid);
    m_guidText = utGuidToText(guid);
    zqReadStringIfPresent(group, "Flow Package", m_flowPackage);
    zqReadStringIfPresent(group, "Transport Model", m_transportModel);
    zqReadStringIfPresent(group, "Reaction", m_reaction);
    readInt(group, "3d Transport", m_transport3d);
    readInt(group, "3d Flow", m_flow3d);
    readInt(group, "2d Flow", m_flow2d);
    readInt(group, "1d Flow", m_flow1d);
    if (const H5Handle species = zqOpenGroupIfPresent(group, "MT3D Species"); species.valid()) {
      const std::vector<std::string> names = readList(species.get(), "Name");
      const std::vector<int> mobile = readArray<int>(species.get(), "Mobile", names.size());
      // The loop runs over the flags, not the names. readArray returns either as many flags as
      // there are names or none, so names[i] is always in range, and without matching flags no
      // species is added.
      for (std::size_t i = 0; i < mobile.size(); ++i) {
        mtspeciesrec s;
        s.name = names[i];
        s.mobile = static_cast<unsigned char>(mobile[i]);
        m_species.push_back(s);
      }
      // Relies on the transport model having been read above; the test would otherwise see the
      // model's previous text.
      if (m_transportModel == "SEAM3D") {
        const std::vector<int> values = readArray<int>(species.get(), "SEAM3D Data", SEAM3D_VALUES);
        // Empty when the dataset is missing or not twenty values long; the SEAM3D set-up then
        // stays as it was.
        if (!values.empty()) setSeam3dValues(m_seam3d, values);
      }
    }
    if (const H5Handle species = zqOpenGroupIfPresent(group, "ART3D Species"); species.valid()) {
      // These species have only a name, so there is no second array whose length must agree.
      for (const std::string& name : readList(species.get(), "Name")) {
        art3dspeciesrec s;
        s.name = name;
        m_art3dSpecies.push_back(s);
      }
    }
    if (const H5Handle parameters = zqOpenGroupIfPresent(group, "RT3D Parameter"); parameters.valid()) {
      const std::vector<std::string> names = readList(parameters.get(), "Name");
      const std::vector<int> variable = readArray<int>(parameters.get(), "Spatially Variable", names.size());
      // Paired as the species are: without a flag array of matching length no parameter is added.
      // Values and layer records are not stored and keep the record's defaults.
      for (std::size_t i = 0; i < variable.size(); ++i) {
        EMtReactionParameter p;
        p.name = names[i];
        p.spatiallyVaried = static_cast<unsigned char>(variable[i]);
        m_parameters.push_back(p);
      }
    }
    if (const H5Handle chemicals = zqOpenGroupIfPresent(group, "WASH123 Species"); chemicals.valid()) {
      const std::vector<std::string> names = readList(chemicals.get(), "Name");
      // The decay constants decide how many chemicals are read; if they are missing or their
      // number differs from the names, none is added.
      const std::vector<double> decay = readArray<double>(chemicals.get(), "Decay", names.size());
      // Files written before the diffusion constants were kept have none: the default stays.
      const std::vector<double> diffusion = readArray<double>(chemicals.get(), "Diffusion", names.size());
      for (std::size_t i = 0; i < decay.size(); ++i) {
        wschemicalrec c;
        c.name = names[i];
        c.decayConstant = decay[i];
        // When not empty, the array is as long as the names, so the index is valid. Two names with
        // decay 0.1 and 0.2 and no diffusion dataset give two chemicals with diffusion 0.0.
        if (!diffusion.empty()) c.diffusionConstant = diffusion[i];
        m_chemicals.push_back(c);
      }
    }
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}
