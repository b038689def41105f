#pragma once
// Cross-section tests start and end with no sections, TINs or explorer nodes, in plan view at one
// pixel per unit with y growing down the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/view/ViewRecord.h"
#include "app/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/TriList.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/XSectGroups.h"
#include "geom/xsect/items/XSectTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"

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
  // Writes every section to the "XSects" group of a new project file, deletes them all and reads
  // them back.
  static void saveAndReload(const std::string& path) {
    hid_t file = -1;
    zqCreateFile(path, &file, true);
    hid_t group = -1;
    zqCreateGenericGroup(file, "XSects", &group);
    EXPECT_TRUE(daiWriteHdf5XSects(group, 1));
    H5Gclose(group);
    zqCloseFile(file);
    xsDeleteAllXSections();
    zqOpenFile(path, &file, true);
    H5Handle read(H5Gopen2(file, "XSects", H5P_DEFAULT), H5Gclose);
    EXPECT_TRUE(daiReadHdf5XSects(read.get()));
    read.close();
    zqCloseFile(file);
  }
};

class XSectTest : public ::testing::Test {
 protected:
  static IntPoint2d screenOf(double x, double y) { return XSectScene::screenOf(x, y); }
  static int layerCount(const xsectrec* section) { return XSectScene::layerCount(section); }
  static void saveAndReload(const std::string& path) { XSectScene::saveAndReload(path); }

  XSectScene scene;

  RecordingUserInterface ui;
};
