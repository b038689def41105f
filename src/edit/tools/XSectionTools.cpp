// The "Select Cross Sections" tools of the solids, the 3D mesh and the 3D grid: a click toggles the
// section under the cursor, a box takes the sections lying wholly inside it.
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/XSectionPicking.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"

namespace {

constexpr int kMenuXSections = 695;

SelectKind sectionKind() {
  SelectKind kind;
  kind.available = xsGetFirstXSection() != nullptr;
  kind.pick = [](int x, int y) -> void* {
    xsectrec* section = nullptr;
    bool found = false;
    seFindXSection(x, y, &section, &found);
    return found ? section : nullptr;
  };
  kind.isSelected = [](void* s) { return (static_cast<xsectrec*>(s)->flags & XSECT_SELECTED) != 0; };
  kind.toggle = [](void* s, bool mayUnselect) {
    seInsertXSectionIntoSelectedXSections(static_cast<xsectrec*>(s), mayUnselect);
  };
  kind.clear = [] { seClearSelectedXSections(true); };
  kind.dragSelect = [](int x, int y) { return !seDragSelectXSections(x, y); };
  kind.count = [] { return static_cast<int>(seSelectedXSects().size()); };
  kind.menu = kind.menuSeveral = kMenuXSections;
  return kind;
}

}  // namespace

void edSelectXSectionsTool(MouseToolEvent event, int x, int y) { edRunSelectTool(sectionKind(), event, x, y); }
