#pragma once
// Cross-section tests start and end with no boreholes, no sections and an empty explorer. Boreholes
// are vertical, with contacts given top down as (elevation, HGU ID, horizon ID).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/prefs/Preferences.h"
#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"

struct ContactSpec {
  double z;
  int hgu;
  int horizon;
};

class XSectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    bhInstallBoreholeTreeItems();
    bxResetXSects();
    bhDeleteAllBoreholes();
    prefsrec().boreholes = BoreholePreferences{};
    prefsrec().boreholes.xsectVertexSpacing = 1;
    bxVertexSpacing() = 0.0;
  }
  void TearDown() override {
    bxResetXSects();
    bhDeleteAllBoreholes();
    ptResetTree();
  }

  static boreholerec* hole(const std::string& name, double x, double y, std::initializer_list<ContactSpec> contacts,
                           bool withNode = false) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, withNode, nullptr, nullptr, false);
    b->SetName(name, false);
    for (const ContactSpec& c : contacts) bhAddContact(b, x, y, c.z, c.hgu, c.hgu, c.horizon);
    bhSetEndPoints(b);
    return b;
  }
  // Three contacts 100, 50, 0 of HGU 1, 2, 3 and horizons 1, 2, 3.
  static boreholerec* plainHole(const std::string& name, double x, double y, bool withNode = false) {
    return hole(name, x, y, {{100, 1, 1}, {50, 2, 2}, {0, 3, 3}}, withNode);
  }
  // A committed blank section between the two boreholes.
  static bhxsectrec* section(boreholerec* left, boreholerec* right) {
    bhxsectlist pending;
    bxNewXSect(pending.emplace_back(), left, right);
    bxCommitNewXSects(pending, false);
    return &bxGetXSectList().back();
  }
  static int countRole(const bhxsectrec& r, int role) {
    int n = 0;
    for (const farcrec* a = r.panel->arcs.head; a; a = a->next) n += a->props.values[1] == role;
    return n;
  }

  RecordingUserInterface ui;
};
