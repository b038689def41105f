#include "models/mt3d/Mt3dGridData.h"

#include <cstddef>

mtlayerrec::mtlayerrec(const mtlayerrec& source) { *this = source; }

// An array whose values cannot be allocated is left without them (mfCopyArrayRec), the rest copied.
mtlayerrec& mtlayerrec::operator=(const mtlayerrec& source) {
  if (this == &source) return *this;
  laycon = source.laycon;
  mfAssignArrayRec(icbund, source.icbund);
  mfAssignArrayRec(thickness, source.thickness);
  mfAssignArrayRec(htop, source.htop);
  mfAssignArrayRec(porosity, source.porosity);
  const std::vector<arrayrec>& from = source.startingConcentrations;
  startingConcentrations.resize(from.size());
  for (std::size_t s = 0; s < from.size(); ++s) mfAssignArrayRec(startingConcentrations[s], from[s]);
  return *this;
}
