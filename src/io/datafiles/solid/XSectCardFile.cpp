/*
 * Reads XSECT card files into new cross sections, each with a chain of material layers that own a
 * triangle list. Control stays in one loop over card lines, which keeps the current section and
 * layer and passes VERT and TRI sections to the readers shared with solid files. A mesh or grid
 * section is checked against the sizes reported by a registered query, so that query has to be set
 * before such a file is read. The source refresh runs once after the last section, or when a
 * mismatch stops the read.
 */
#include "io/datafiles/solid/XSectCardFile.h"

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"
#include "data/materials/MaterialList.h"
#include "geom/xsect/records/XSection.h"
#include "io/datafiles/CardKeywords.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/datafiles/solid/SolidCardFile.h"

namespace {

// Has to match the values daGetXSectCard returns; a card without a case in the loop is skipped.
enum XSectCard {
  XSECT_CARD_BEGX = 1,
  XSECT_CARD_HIDDEN = 2,
  XSECT_CARD_SOLID = 3,
  XSECT_CARD_MESH = 4,
  XSECT_CARD_GRID = 5,
  XSECT_CARD_BEGL = 6,
  XSECT_CARD_MAT = 7,
  XSECT_CARD_VERT = 8,
  XSECT_CARD_TRI = 9,
  XSECT_CARD_ENDL = 10,
};

constexpr long kXSectCardFileProgressFileSize = 30000;

// The static is made on the first call, so the query can be set at any time, even during start-up.
// Returning a reference lets the setter and fitsSource share the one slot.
std::function<std::vector<int>(int)>& sourceSizes() {
  static std::function<std::vector<int>(int)> query;
  return query;
}

// The counts on the card must be those of the current mesh or grid.
bool fitsSource(std::string& line, int kind) {
  // With no query set the sizes are empty and nothing fits.
  const std::vector<int> current = sourceSizes() ? sourceSizes()(kind) : std::vector<int>{};
  const size_t wanted = kind == XSECT_MESH ? 2 : 3;
  if (current.size() != wanted) return false;
  for (size_t i = 0; i < wanted; ++i) {
    int value = 0;
    // Each read takes the next number off the line. For a current grid of 10, 20, 5 the card
    // numbers "10 20 5" fit, while "10 20 4" or "10 20" do not.
    if (!ioReadInt(line, value) || value != current[i]) return false;
  }
  return true;
}

}  // namespace

void daSetXSectSourceSizeQuery(std::function<std::vector<int>(int kind)> query) { sourceSizes() = std::move(query); }

int daiReadXSectData(std::FILE* file, const std::string& path) {
  const long size = daGetFileSize(file);
  EProgress progress;
  if (size > kXSectCardFileProgressFileSize) progress.Begin(("Reading cross section file (" + path + ")").c_str(), 0.01);
  xsectrec* section = nullptr;
  xlayerrec* layer = nullptr;
  // HIDDEN comes before the card that creates the section, so the state is held here until there
  // is a section to apply it to.
  unsigned char visible = 1;
  bool withIds = false, centreSet = false;
  std::string line;
  while (ioReadLine(line, file)) {
    double fraction = 0.0;
    daGetFileFraction(file, size, fraction);
    progress.Update(fraction);
    const int card = daGetXSectCard(line);
    switch (card) {
      case XSECT_CARD_BEGX:
        visible = 1, withIds = false, centreSet = false;
        break;
      case XSECT_CARD_HIDDEN:
        visible = 0;
        break;
      case XSECT_CARD_SOLID:
      case XSECT_CARD_MESH:
      case XSECT_CARD_GRID: {
        const int kind = card == XSECT_CARD_SOLID ? XSECT_SOLID : card == XSECT_CARD_MESH ? XSECT_MESH : XSECT_GRID;
        section = xsNewXSection(1, kind);
        // Points or triangles that come before the new section's first BEGL are then skipped
        // instead of going into the previous section's layer.
        layer = nullptr;
        if (!section) return 1;
        xsSetXSectionVisible(section, visible, 1);
        // Point lines of mesh and grid sections end with an element id; those of solid sections do
        // not.
        withIds = kind != XSECT_SOLID;
        if (kind != XSECT_SOLID && !fitsSource(line, kind)) {
          xsDeleteXSection(section);
          utMessage(MSG_WARNING, kind == XSECT_MESH ? "Selected xsection file contains a mesh xsection that does "
                                                      "not match current mesh data."
                                                    : "Selected xsection file contains a grid xsection that does "
                                                      "not match current grid data.");
          xsRefreshSourceOfFirstXSection();  // for the sections read before it
          return 0;
        }
        break;
      }
      case XSECT_CARD_BEGL:
        if (!section) break;
        // The new layer becomes the head of the section's chain. If none could be made, the old
        // head stays and the cards up to the next BEGL are skipped.
        if ((layer = xsNewXLayer(section->layers))) {
          section->layers = layer;
          layer->sectionList = soInitTriList();
        }
        break;
      case XSECT_CARD_MAT: {
        int id = 0;
        if (layer && ioReadInt(line, id)) layer->materialId = mlEnsureMaterial(id);
        break;
      }
      case XSECT_CARD_VERT:
      case XSECT_CARD_TRI: {
        if (!layer || !layer->sectionList) break;
        int count = 0;
        ioReadInt(line, count);
        const bool read = card == XSECT_CARD_VERT ? daiReadXVertexData(count, *layer->sectionList, file, withIds)
                                                  : daReadTrilistData(file, *layer->sectionList, count);
        if (!read) {
          progress.End();
          // The whole section goes, including layers already read for it.
          xsDeleteXSection(section);
          utMessage(MSG_ERROR, "Could not read cross section triangles.");
          return 1;
        }
        break;
      }
      case XSECT_CARD_ENDL:
        if (layer) flGetTrilistNeighbors(layer->sectionList);
        // The centre comes from the first closed layer that has a list; later layers of the
        // section leave it alone. A layer exists only under a section, so section is not null
        // here.
        if (layer && layer->sectionList && !centreSet) {
          section->centre = soTriListCentroid(layer->sectionList);
          centreSet = true;
        }
        break;
      default:
        break;
    }
  }
  progress.End();
  xsRefreshSourceOfFirstXSection();
  return 0;
}
