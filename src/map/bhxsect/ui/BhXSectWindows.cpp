/*
 * Gives the command code its dialogs as callbacks, so that it needs no dialog headers.
 */
#include "map/bhxsect/ui/BhXSectWindows.h"

#include "map/bhxsect/BhXSectAutoFill.h"
#include "map/bhxsect/BhXSectSnap.h"
#include "map/bhxsect/BhXSectTreeItems.h"
#include "map/bhxsect/ui/CDlgAutoFill.h"
#include "map/bhxsect/ui/CDlgBHXSect.h"
#include "map/bhxsect/ui/CDlgSnapToTin.h"

void bxInstallBoreholeXSectWindows() {
  // The editor's result is dropped, since the hook returns nothing.
  bxSetXSectEditorRunner([](bhxsectrec* record) { bxRunXSectEditor(record); });
  bxSetAutoFillDialog(bxAskAutoFillMode);
  bxSetSnapDialog(bxAskSnapChoice);
}
