#pragma once
// "Attributes" of a raster layer of the GIS map: the attribute table of the raster's first band, one
// column per field and one row per record. The table is read once, while the window initialises;
// the window is modeless and deletes itself when closed.
#include <memory>

#include "gis/shapefile/ui/CDlgAttributeGrid.h"

class aoLayer;

class CDlgRasterGISTable : public CDlgAttributeGrid {
 public:
  explicit CDlgRasterGISTable(std::shared_ptr<aoLayer> layer, QWidget* parent = nullptr);

  bool HasAttributeTable() const;
  // Fills the grid from the table when refill is set; an empty grid when the table has no field.
  void FillTable(bool refill);

 protected:
  bool OnInitDialog() override;

 private:
  std::shared_ptr<aoLayer> m_layer;
};

// The layer's "Attribute Table...": the window shown, or none when the first band has no table.
void aoShowRasterTableWindow(std::shared_ptr<aoLayer> layer);
