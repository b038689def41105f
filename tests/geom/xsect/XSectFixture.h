#pragma once
// Cross-section tests start and end with no sections, TINs or explorer nodes, in plan view at one
// pixel per unit with y growing down the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "app/view/ViewRecord.h"
#include "app/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/Primitives.h"
#include "geom/solid/TriList.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/items/XSectTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"

class XSectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    xsResetXSectionModule();
    tnResetTinModule();
    xsInstallXSectTreeItems();
    maResetViewRecord();
    maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
    maSetViewAngles(0, 90);
  }
  void TearDown() override {
    xsResetXSectionModule();
    tnResetTinModule();
    ptResetTree();
  }

  // The closed box from the origin with the given edge lengths.
  static trilistrec* boxList(double dx, double dy, double dz) {
    primitiverec p;
    p.ppiped.e1 = {dx, 0, 0}, p.ppiped.e2 = {0, dy, 0}, p.ppiped.e3 = {0, 0, dz};
    prSetupPrimitive(p, PR_PPIPED);
    trilistrec* list = nullptr;
    prPrimitiveToTriList(PR_PPIPED, p, list, 2, 0, 0, 0);
    return list;
  }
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

  RecordingUserInterface ui;
};
