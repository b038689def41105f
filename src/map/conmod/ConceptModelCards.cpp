// A conceptual model as a block of the conceptual-model file: "BEGCONMOD", one card per field
// and list entry, "ENDCONMOD".
#include <string>

#include "base/io/CardBlockReader.h"
#include "base/io/QuotableText.h"
#include "base/io/IoExceptions.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "map/conmod/ConceptModel.h"

namespace {

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

// Each read takes its value off the front of the line, so the order of the list has to match the
// order in which WriteCards prints the values.
void readSwitches(std::string& line, std::initializer_list<unsigned char*> switches) {
  for (unsigned char* s : switches) ioReadChar(line, *s);
}

}  // namespace

// The null test comes before the id is taken, so a skipped write uses up no number and leaves m_id
// as it was. The GUID has no card here; only the project file keeps it.
void EConModKVX::WriteCards(std::FILE* file) {
  if (!file) return;
  m_id = fcTakeConceptModelId();
  std::fprintf(file, "BEGCONMOD\n");
  std::fprintf(file, "  CONMOD %d \"%s\" \"%s\"\n", m_id, ioQuotable(m_name).c_str(), ioQuotable(m_model).c_str());
  // The flags are unsigned char; passed to fprintf they widen to int, so %d prints them as
  // numbers, 1 and not a control character.
  std::fprintf(file, "  3DFLOW %d\n  3DTRAN %d\n  2DFLOW %d\n  1DFLOW %d\n", m_flow3d, m_transport3d, m_flow2d, m_flow1d);
  std::fprintf(file, "  FLOWPKG \"%s\"\n", ioQuotable(m_flowPackage).c_str());
  std::fprintf(file, "  TRANMOD \"%s\"\n", ioQuotable(m_transportModel).c_str());
  std::fprintf(file, "  REACT \"%s\"\n", ioQuotable(m_reaction).c_str());
  // The three SEAM3D cards need both a species and exactly this transport model text. Otherwise
  // the set-up in m_seam3d is not written, and a new model reading the block keeps the record's
  // defaults, such as one substrate and aerobic degradation on.
  if (!m_species.empty() && m_transportModel == "SEAM3D") {
    const seam3dspeciesrec& s = m_seam3d;
    // Nine values, five counts and then four switches; the reader splits the card at the same
    // place.
    std::fprintf(file, "  S3DSPEC %d %d %d %d %d %d %d %d %d\n", s.numTracers, s.numSubstrates,
                 s.numNutrients, s.numDaughters, s.numRecalcitrant, s.includePCE, s.cometabolizeTCE,
                 s.cometabolizeDCE, s.cometabolizeVC);
    std::fprintf(file, "  S3DMCOL %d %d %d %d %d %d %d\n", s.aerobicDegradation, s.no3Reduction, s.mnIVReduction,
                 s.feIIIReduction, s.so4Reduction, s.methanogenesis, s.methanotrophs);
    std::fprintf(file, "  S3DPROD %d %d %d %d\n", s.trackNOX, s.trackMnII, s.trackFeII, s.trackH2S);
  }
  for (const mtspeciesrec& s : m_species) std::fprintf(file, "  SPEC \"%s\" %d\n", ioQuotable(s.name).c_str(), s.mobile);
  for (const EMtReactionParameter& p : m_parameters)
    std::fprintf(file, "  PAR \"%s\" %d\n", ioQuotable(p.name).c_str(), p.spatiallyVaried);
  for (const art3dspeciesrec& s : m_art3dSpecies) std::fprintf(file, "  ARSPEC \"%s\"\n", ioQuotable(s.name).c_str());
  // The kind of a chemical has no place on the card, so a chemical read back has the record's
  // default kind.
  for (const wschemicalrec& c : m_chemicals)
    std::fprintf(file, "  CHEM \"%s\" %s %s\n", ioQuotable(c.name).c_str(), real(c.decayConstant).c_str(),
                 real(c.diffusionConstant).c_str());
  std::fprintf(file, "ENDCONMOD\n");
}

// Fields without a card keep what they had and list entries are appended, so the model should be a
// new one: reading into a model with two species and a block with three gives five. The name is
// stored directly, without the cleaning and the tree renaming of SetName.
bool EConModKVX::ReadCards(std::FILE* file, const std::string& path) {
  if (!file) return false;
  // A card with a keyword that matches no branch changes nothing in the model and ends in the same
  // return as the others.
  ioReadCardBlock(file, path, "ENDCONMOD", [&](const std::string& keyword, std::string& line) {
    seam3dspeciesrec& s = m_seam3d;
    if (keyword == "CONMOD") {
      ioReadInt(line, m_id);
      ioReadToken(line, m_name);
      ioReadToken(line, m_model);
    } else if (keyword == "3DFLOW") {
      ioReadChar(line, m_flow3d);
    } else if (keyword == "3DTRAN") {
      ioReadChar(line, m_transport3d);
    } else if (keyword == "2DFLOW") {
      ioReadChar(line, m_flow2d);
    } else if (keyword == "1DFLOW") {
      ioReadChar(line, m_flow1d);
    } else if (keyword == "FLOWPKG") {
      ioReadToken(line, m_flowPackage);
    } else if (keyword == "TRANMOD") {
      ioReadToken(line, m_transportModel);
    } else if (keyword == "REACT") {
      ioReadToken(line, m_reaction);
    } else if (keyword == "SPEC") {
      mtspeciesrec species;
      ioReadToken(line, species.name);
      ioReadFlag(line, species.mobile);
      m_species.push_back(species);
    } else if (keyword == "S3DSPEC") {
      // The counts are int and the switches single bytes, so the card is read in two parts: five
      // integers first, then the four switches from what is left of the line.
      for (int* count : {&s.numTracers, &s.numSubstrates, &s.numNutrients,
                         &s.numDaughters, &s.numRecalcitrant})
        ioReadInt(line, *count);
      readSwitches(line, {&s.includePCE, &s.cometabolizeTCE, &s.cometabolizeDCE, &s.cometabolizeVC});
    } else if (keyword == "S3DMCOL") {
      readSwitches(line, {&s.aerobicDegradation, &s.no3Reduction, &s.mnIVReduction, &s.feIIIReduction,
                          &s.so4Reduction, &s.methanogenesis, &s.methanotrophs});
    } else if (keyword == "S3DPROD") {
      readSwitches(line, {&s.trackNOX, &s.trackMnII, &s.trackFeII, &s.trackH2S});
    } else if (keyword == "ARSPEC") {
      art3dspeciesrec species;
      ioReadToken(line, species.name);
      m_art3dSpecies.push_back(species);
    } else if (keyword == "PAR") {
      EMtReactionParameter parameter;
      ioReadToken(line, parameter.name);
      ioReadFlag(line, parameter.spatiallyVaried);
      m_parameters.push_back(parameter);
    } else if (keyword == "CHEM") {
      wschemicalrec chemical;
      ioReadToken(line, chemical.name);
      ioReadDouble(line, chemical.decayConstant);
      chemical.diffusionConstant = 0.0;
      // The failure is caught here so that the chemical still reaches the push_back below. A card
      // with a name and a decay constant of 0.5 but nothing more gives a chemical with decay 0.5
      // and diffusion 0.0.
      try {
        ioReadDouble(line, chemical.diffusionConstant);  // older files have none
      } catch (const ioexception&) {
      }
      m_chemicals.push_back(chemical);
    }
    return true;
  });
  return true;
}
