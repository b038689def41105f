#pragma once
// "Attributes": the attribute table of one shapefile layer, one row per shape with the values of its
// dBase record and of any joined table. The window reads what it shows once, while it initialises,
// and deletes itself when closed.
#include "gis/shapefile/ui/CDlgAttributeGrid.h"

class EGenericDbase;
class EShapefile;

class CDlgGenericAttributeTable : public CDlgAttributeGrid {
 public:
  CDlgGenericAttributeTable(EShapefile& shapefile, EGenericDbase& table, QWidget* parent = nullptr);

  // Rebuilds the grid when refresh is set.
  void Fill(bool refresh);

 protected:
  bool OnInitDialog() override;

 private:
  EShapefile* m_shapefile;
  EGenericDbase* m_table;  // only while the window initialises
};

// The layer's "Attribute Table...": a table object with the joined data, the window made and shown.
void giShowAttributeTableWindow(EShapefile& shapefile);
