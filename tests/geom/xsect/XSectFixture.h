#pragma once
// Cross-section tests start and end with no sections, TINs or explorer nodes, in plan view at one
// pixel per unit with y growing down the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "app/view/ViewRecord.h"
#include "app/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/TriList.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/items/XSectTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"

// The empty modules and the plan view, for as long as it lives; fixtures of other modules hold one.
struct XSectScene {
  XSectScene() {
    ptResetTree();
    xsResetXSectionModule();
    tnResetTinModule();
    xsInstallXSectTreeItems();
    maResetViewRecord();
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    maSetViewAngles(0, 90);
  }
  ~XSectScene() {
    xsResetXSectionModule();
    tnResetTinModule();
    ptResetTree();
  }
  XSectScene(const XSectScene&) = delete;
  XSectScene& operator=(const XSectScene&) = delete;

  // The window pixel of a world point of the plan.
  static IntPoint2d screenOf(double x, double y) {
    double sx = 0, sy = 0;
    maWorldToScreen({x, y, 0}, &sx, &sy);
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  static int layerCount(const xsectrec* section) {
    int n = 0;
    for (const xlayerrec* l = section->layers; l; l = l->next) ++n;
    return n;
  }
};

class XSectTest : public ::testing::Test {
 protected:
  static IntPoint2d screenOf(double x, double y) { return XSectScene::screenOf(x, y); }
  static int layerCount(const xsectrec* section) { return XSectScene::layerCount(section); }

  XSectScene scene;

  RecordingUserInterface ui;
};
