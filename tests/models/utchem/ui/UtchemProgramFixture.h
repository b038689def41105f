#pragma once
// The running program with the UTCHEM menu: its items found with their submenus brought up to date,
// and the simulation deleted after each test.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ModflowProgramFixture.h"
#include "models/utchem/UtchemSimulation.h"

class UtchemProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    chDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  // The UTCHEM menu's item with its submenus brought up to date, once the program takes commands.
  QAction* utchemItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "UTCHEM") {
          app->frame()->actions().updateMenu(menu->menu());
          for (QAction* sub : menu->menu()->actions())
            if (sub->menu()) app->frame()->actions().updateMenu(sub->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && commandsAccepted();
    });
    return item;
  }
};
