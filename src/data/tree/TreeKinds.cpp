/*
 * Translates between the tree's numberings: type tags to kinds and module kinds to root slots. It
 * also classes kinds as data objects and, on that basis, scans a subtree to learn whether its data
 * objects share one kind. The lookups keep no state beyond a constant tag table built on first
 * use.
 */
#include "data/tree/TreeKinds.h"

#include <map>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"

namespace {
const std::map<std::string, int>& tagTable() {
  // Some kinds have two tags, so the table works in one direction only: TIGENERICARCPOLY and
  // TIGENERICPOLYGON both give 22.
  static const std::map<std::string, int> table = {
      {"TIFOLDER", TI_FOLDER}, {"TIFUNC", TI_FUNC}, {"TIVFUNC", TI_VFUNC}, {"TIFUNCMF", TI_FUNCMF},
      {"TICCFFUNC", TI_CCFFUNC}, {"TISOLUTION", TI_SOLUTION}, {"TITIN", TI_TIN}, {"TIBRHOLE", TI_BRHOLE},
      {"TISOLID", TI_SOLID}, {"TISCAT2D", TI_SCAT2D}, {"TISCAT3D", TI_SCAT3D}, {"TICOVER", TI_COVER},
      {"TIPLOT", TI_PLOT}, {"TITXTFILE", TI_TXTFILE}, {"TIBRHOLEFOLDER", TI_BRHOLEFOLDER},
      {"TIBRHOLEDATAFOLDER", TI_BRHOLEDATAFOLDER}, {"TI3DGRIDMATFOLDER", TI_3DGRIDMATFOLDER},
      {"TI3DGRIDMATSIM", TI_3DGRIDMATSIM}, {"TI3DGRIDMATSET", TI_3DGRIDMATSET},
      {"TIHUFDATAFOLDER", TI_HUFDATAFOLDER}, {"TIHUFDATASIM", TI_HUFDATASIM}, {"TIHUFDATA", TI_HUFDATA},
      {"TIGENERICPOLYGON", TI_GENERICPOLYGON}, {"TIGENERICARCPOLY", TI_GENERICPOLYGON},
      {"TIGENERICARC", TI_GENERICARC}, {"TIGENERICPOINT", TI_GENERICPOINT},
      {"TIGENERICARCPOINT", TI_GENERICPOINT}, {"TIGISTIN", TI_GISTIN}, {"TIGISRASTER", TI_GISRASTER},
      {"TIGISCAD", TI_GISCAD}, {"TISHAPEPOLY", TI_SHAPEPOLY}, {"TISHAPEARC", TI_SHAPEARC},
      {"TISHAPEPOINT", TI_SHAPEPOINT}, {"TIMESH2D", TI_MESH2D}, {"TIGRID2D", TI_GRID2D},
      {"TIMESH3D", TI_MESH3D}, {"TIGRID3D", TI_GRID3D}, {"TICONMOD", TI_CONMOD}, {"TIIMAGE", TI_IMAGE},
      {"TIIMAGEFOLDER", TI_IMAGEFOLDER}, {"TICADLAYER", TI_CADLAYER}, {"TICADFOLDER", TI_CADFOLDER},
      {"TIPARTSET", TI_PARTSET}, {"TIPARTFOLDER", TI_PARTFOLDER}, {"TIBHXSECTFOLDER", TI_BHXSECTFOLDER},
      {"TIXSECT", TI_XSECT}, {"TIREGXSECTFOLDER", TI_REGXSECTFOLDER}, {"TIREGXSECT", TI_REGXSECT},
      {"TI_ROOT", TI_ROOT}, {"Root", TI_ROOT}, {"TIGIS", TI_GIS}, {"TIMAP", TI_MAP},
      {"TIMODFLOW", TI_MODFLOW}, {"TIPACK", TI_PACK}, {"TIARRAY", TI_ARRAY}, {"TISTOFOLDER", TI_STOFOLDER},
      {"TI_DISPLAY_THEME", TI_DISPLAY_THEME}, {"TI_DISPLAY_TEMPLATES_FOLDER", TI_DISPLAY_TEMPLATES_FOLDER},
      {"TIGRIDFRAME", TI_GRIDFRAME}, {"TISUBDOMAIN", TI_SUBDOMAIN}, {"TISUBDOMAINFOLDER", TI_SUBDOMAINFOLDER},
  };
  return table;
}

// Returns false once a second data kind ends the scan.
bool scanBelow(const ETreeItem* node, KindScan& scan) {
  for (ETreeItem* c = ptGetFirstChildItem(node); c; c = ptGetNextSiblingItem(c)) {
    if (ptIsDataObjectKind(c->GetKind())) {
      scan.found = true;
      // The marker doubles as "none met yet". That is unambiguous because a second kind ends the
      // scan at once: with TIN, TIN, solid, the kind becomes 6, stays 6, then returns to the
      // marker.
      if (scan.kind == TI_NO_SINGLE_KIND) {
        scan.kind = c->GetKind();
      } else if (scan.kind != c->GetKind()) {
        scan.kind = TI_NO_SINGLE_KIND;
        scan.uniform = false;
        return false;
      }
    }
    // The false has to pass up through the levels, or a later sibling would take the marker for an
    // unset kind and start over.
    if (!scanBelow(c, scan)) return false;
  }
  return true;
}
}  // namespace

int ptKindFromTypeTag(const std::string& tag) {
  auto it = tagTable().find(tag);
  return it == tagTable().end() ? TI_FOLDER : it->second;
}

int ptGetRootIndex(int moduleKind) {
  // The map module, 9, gets slot 10 and GIS, 10, gets 11. The 1D mesh, 11, cannot follow the rule
  // because slot 12 holds the images.
  if (moduleKind >= MK_TIN && moduleKind <= MK_GIS) return moduleKind + 1;
  return moduleKind == MK_MESH1D ? SLOT_MESH1D : SLOT_DISPLAY_THEMES;
}

bool ptIsDataObjectKind(int kind) {
  // Relies on the enum's order: kinds 6 to 10 and 31 to 34. A kind numbered inside either range
  // becomes a data object.
  return (kind >= TI_TIN && kind <= TI_SCAT3D) || (kind >= TI_MESH2D && kind <= TI_GRID3D);
}

KindScan ptScanObjectKinds(const ETreeItem* node) {
  KindScan scan;
  scanBelow(node, scan);
  if (!scan.single()) scan.kind = TI_NO_SINGLE_KIND;
  return scan;
}
