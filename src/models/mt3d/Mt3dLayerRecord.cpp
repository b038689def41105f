#include "models/mt3d/Mt3dGridData.h"

#include <cstddef>

mtlayerrec::mtlayerrec(const mtlayerrec& source) { *this = source; }

// An array whose values cannot be allocated is left without them (mfCopyArrayRec), the rest copied.
mtlayerrec& mtlayerrec::operator=(const mtlayerrec& source) {
  if (this == &source) return *this;
  laycon = source.laycon;
  mfAssignArrayRec(icbund, source.icbund);
  mfAssignArrayRec(dz, source.dz);
  mfAssignArrayRec(htop, source.htop);
  mfAssignArrayRec(prsity, source.prsity);
  sconc.resize(source.sconc.size());
  for (std::size_t s = 0; s < source.sconc.size(); ++s) mfAssignArrayRec(sconc[s], source.sconc[s]);
  return *this;
}
