/*
 * Wires cross sections into the program by calling the install function of each part and
 * registering callbacks for highlighting, material use and the options command. The vector
 * invalidation is guarded by a local static; the other steps run on every call and rely on what
 * they call to cope with repeats, as xsInstallXSectCommands does with its own guard.
 */
#include "app/xsect/ui/XSectModuleInstall.h"

#include "app/xsect/XSectCommands.h"
#include "app/xsect/XSectExtents.h"
#include "app/xsect/XSectionVisibility.h"
#include "core/commands/CommandRouter.h"
#include "data/materials/MaterialClients.h"
#include "display/ui/DlgDisplayOptions.h"
#include "display/ui/VectorOptionsCommand.h"
#include "edit/selection/XSectionPicking.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/items/XSectTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "geom/xsect/ui/CDlgXSectionOpts.h"

namespace {

constexpr int kCrossSectionOptionsItems[] = {37827, 37218, 37194};
constexpr int kCrossSectionsOptionsKind = 12;

}  // namespace

void xsInstallXSectionModule() {
  static const bool registered = [] {
    // New vector options: every cross section builds its arrows again.
    arAddVectorListInvalidation([] {
      for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) s->displayFlags |= XSECT_VECTORS_LIST;
    });
    return true;
  }();
  (void)registered;
  xsInstallXSectTreeItems();
  xsInstallXSectionDisplay();
  xsRegisterXSectionExtents();
  xsInstallXSectCommands();
  xsInstallXSectionVisibility();
  seSetXSectionHighlightDrawing([](xsectrec& section, unsigned char setSelectionState) {
    xsDrawXSectionHighlight(section, setSelectionState);
  });
  seInstallXSectionSelectionHighlights();
  xsRegisterXSectionOptionsPage();
  // Tells whether a material is in use. The first layer with the id ends the search, so the whole
  // list is walked only when no section uses it.
  mlRegisterMaterialUser(ML_CROSS_SECTIONS, [](int id) {
    for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next)
      for (const xlayerrec* face = s->layers; face; face = face->next)
        if (face->materialId == id) return true;
    return false;
  });
  // All the listed menu items share one handler, which opens the display options for the
  // cross-section kind.
  for (int id : kCrossSectionOptionsItems)
    cmSetCommandHandler(id, [] { dpDisplayOptions(kCrossSectionsOptionsKind, 0); });
}
