/*
 * Builds a bit mask of the property rows that apply to a layer. HUF gives none, LPF starts from a
 * common mask and adds bits by layer settings, and otherwise the layer type chooses them.
 */
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/Simulation.h"

unsigned EMfSimulation::GetLayerPropertyMask(int layer) const {
  if (usesHuf) return 0;
  const mfbcfrec* bcf = mfBcfRecord().get();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const bool transient = steadyState == 0;
  // Layers count from 1; one outside the flow record's list is treated as type 0, not convertible.
  const mfbcflayerrec* rec =
      bcf && layer >= 1 && layer <= static_cast<int>(bcf->layers.size()) ? &bcf->layers[layer - 1] : nullptr;
  const bool wetting = bcf && bcf->wettingAllowed;
  if (usesLpf) {
    unsigned mask = 0x4520;
    const bool convertible = rec && rec->laytyp != 0;
    if (nk > 1) mask |= rec && rec->layvka != 0 ? 0x8000 : 0x800;
    if (transient) mask |= convertible ? 0x3000 : 0x1000;
    if (convertible && wetting) mask |= 0x200;
    return mask;
  }
  // The bottom layer goes without bit 0x40.
  unsigned mask = layer == nk ? 0x120 : 0x160;
  // The last digit decides, so type 13 acts as 3: transient, without wetting and above the bottom
  // layer, it gives 0x160 | 0x1B4 = 0x1F4.
  switch (rec ? rec->layerType % 10 : 0) {
    case 0: mask |= transient ? 0xC : 0x8; break;
    case 1: mask |= (transient ? 0x34 : 0x30) | (wetting ? 0x200 : 0); break;
    case 2: mask |= transient ? 0x18C : 0x108; break;
    case 3: mask |= (transient ? 0x1B4 : 0x130) | (wetting ? 0x200 : 0); break;
    default: break;  // a type the flow package does not know adds no rows
  }
  return mask;
}
