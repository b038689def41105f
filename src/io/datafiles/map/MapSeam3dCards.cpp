// The SEAM3D species cards of older map files: s3dspec and s3dmcol store their numbers, s3dprod
// completes the read's SEAM3D species definition from them and replaces the species list by the
// species it implies.
#include <algorithm>
#include <iterator>
#include <string>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "models/mt3d/Seam3dSpecies.h"

namespace {

// A species group larger than this is taken for a damaged card rather than a species list to build.
constexpr int kMaxSeam3dGroup = 100;

// A number missing or not numeric leaves its slot as it was.
void readSlots(std::string& line, int* slots, int count) {
  for (int i = 0; i < count; ++i) ioReadInt(line, slots[i]);
}

bool hasMore(const std::string& line) { return line.find_first_not_of(" \t,\r\n") != std::string::npos; }

void speciesGroups(maptransportrec& t, std::string& line) {
  int read[9];
  std::copy(std::begin(t.seam3dSpec), std::end(t.seam3dSpec), read);
  readSlots(line, read, 4);
  if (hasMore(line)) readSlots(line, read + 4, 5);
  for (int i = 0; i < 5; ++i)
    if (read[i] < 0 || read[i] > kMaxSeam3dGroup) {
      utMessage(MSG_WARNING, "The s3dspec card asks for " + std::to_string(read[i]) +
                                 " species of one group; a group holds 0 to " + std::to_string(kMaxSeam3dGroup) +
                                 ". The card was ignored.");
      return;
    }
  std::copy(std::begin(read), std::end(read), t.seam3dSpec);
}

unsigned char flag(int value) { return static_cast<unsigned char>(value & 0xFF); }

void products(maptransportrec& t, std::string& line) {
  readSlots(line, t.seam3dProducts, 4);
  if (!mtInitializeSeam3DDefineSpecies(t.seam3dOptions)) return;
  EMtSeam3DSpeciesDef& d = *t.seam3dOptions;
  const int* s = t.seam3dSpec;
  const int* m = t.seam3dMicrobes;
  const int* p = t.seam3dProducts;
  d.numTracers = s[0], d.numSubstrates = s[1], d.numNutrients = s[2];
  d.numDaughters = s[3], d.numRecalcitrant = s[4];
  d.includePCE = flag(s[5]), d.cometabolizeTCE = flag(s[6]), d.cometabolizeDCE = flag(s[7]), d.cometabolizeVC = flag(s[8]);
  d.aerobicDegradation = flag(m[0]), d.no3Reduction = flag(m[1]), d.mnIVReduction = flag(m[2]);
  d.feIIIReduction = flag(m[3]), d.so4Reduction = flag(m[4]), d.methanogenesis = flag(m[5]);
  d.trackNOX = flag(p[0]), d.trackMnII = flag(p[1]), d.trackFeII = flag(p[2]), d.trackH2S = flag(p[3]);
  mtSetSeam3DDefaultSpecies(d, t.species);
  t.speciesCount = static_cast<int>(t.species.size());
  // Taken from the definition each time: adding it up card by card would shift the material cards'
  // values after a second s3dprod.
  t.seamExtraCount = mtCountSeam3DColumns(d);
}

}  // namespace

bool feiReadSeam3dCard(MapReadState& state, int card, std::string& line) {
  maptransportrec& t = state.transport;
  switch (card) {
    case MC_S3DSPEC: speciesGroups(t, line); return true;
    case MC_S3DMCOL: readSlots(line, t.seam3dMicrobes, 6); return true;
    case MC_S3DPROD: products(t, line); return true;
    default: return false;
  }
}
