#pragma once
// A new UTCHEM simulation on a 2 x 2 x 1 grid for the dialog tests, and the clicks and typing they use.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GridFixture.h"
#include "models/utchem/UtchemSimulation.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

class UtchemDialogFixture : public GridFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    GridFixture::SetUp();
    chInstallUtchem();
    build3D(2, 2, 1);
    ASSERT_TRUE(chNewSimulation(true));
  }
  void TearDown() override {
    chDeleteSimulation();
    GridFixture::TearDown();
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  // Typing into a number field as a user does: the field has the focus, its text is replaced key by key.
  static void type(QWidget* dialog, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(item(dialog, id));
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static chsimrec& sim() { return *chGetSimulation(); }
};
