/*
 * Runs the base cutter once for each candidate cell and gathers the pieces by material. During the
 * run m_section points to a temporary section, so each cell's layer lands there and its triangle
 * list can be taken off and chained. When a material is done, its chain is combined into one layer
 * of the real section.
 */
#include "geom/xsect/FastXSectCells.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/CombineTriLists.h"
#include "core/geometry/TriListNeighbors.h"
#include "geom/xsect/records/XSection.h"

namespace {

// Unlinks and frees the head layer of the section.
void dropHeadLayer(xsectrec& section) {
  xlayerrec* layer = section.layers;
  section.layers = layer->next;
  layer->next = nullptr;
  xsFreeXLayers(layer);
}

}  // namespace

EFastXSectCells::EFastXSectCells() {
  m_cellSurface.points.reserve(14);
  m_cellSurface.triangles.reserve(24);
}

xsectrec* EFastXSectCells::SetXSection(xsectrec* section) {
  if (section) section->sourceKind = SourceKind();
  return EFastXSect::SetXSection(section);
}

void EFastXSectCells::ComputeXSect() {
  xsectrec* temporary = xsNewXSection(0, SourceKind());
  if (!temporary) return;
  xsectrec* section = m_section;
  m_section = temporary;
  FindCandidates();
  bool cut = false;
  Point3d centre{0, 0, 0};
  trilistrec* chain = nullptr;
  try {
    for (const int material : m_materials) {
      SetMaterialId(material);
      for (const int candidate : m_candidates) {
        // The whole candidate list is scanned once per material, so a layer is complete before the
        // next begins.
        if (CandidateMaterial(candidate) != material) continue;
        const int id = BuildCandidateSurface(candidate);
        SetInput(m_cellSurface.points.data(), m_cellSurface.numPoints, m_cellSurface.triangles.data(),
                 m_cellSurface.numTriangles);
        EFastXSect::ComputeXSect();
        if (!temporary->layers) continue;
        trilistrec* piece = temporary->layers->sectionList;
        // The list is detached first so that the piece outlives its layer.
        temporary->layers->sectionList = nullptr;
        xsFreeXLayers(temporary->layers);
        if (!piece) continue;
        piece->next = chain;
        chain = piece;
        // Every point carries the id of its cell, set before the pieces are merged and their
        // origin is lost.
        piece->elementIds.assign(piece->points.size(), id);
      }
      if (!chain) continue;
      xlayerrec* layer = section ? xsNewXLayer(section->layers) : nullptr;
      // Without a target section or a new layer the run stops, and the chain is still owned here.
      if (!layer) break;
      section->layers = layer;
      layer->materialId = material;
      layer->sectionList = prCombineTriangleLists(chain);
      // The combined list has taken over the pieces, so the final clean-up must not free them
      // again.
      chain = nullptr;
      trilistrec* merged = layer->sectionList;
      if (!merged || merged->numPoints == 0) {
        dropHeadLayer(*section);
        continue;
      }
      cut = true;
      centre = soTriListCentroid(merged);
      flGetTrilistNeighbors(merged);
      merged->pointFlags.assign(merged->points.size(), -1);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("EFastXSectGrid::ComputeXSect");
  }
  // Frees only pieces left by an early stop or a memory failure.
  soFreeTriListChain(chain);
  if (section && cut) section->centre = centre;
  SetInput(nullptr, 0, nullptr, 0);
  m_section = section;
  xsDeleteXSection(temporary);
}
