#pragma once
// A layer over a GDAL raster: its extent from the geotransform, drawn as grey cells of its first band
// over a grid of at most kRasterDrawCells a side.
#include <memory>
#include <vector>

#include "gis/map/GisLayer.h"

class aoGdalSource;

constexpr int kRasterDrawCells = 200;

class aoRasterLayer : public aoLayer {
 public:
  explicit aoRasterLayer(std::shared_ptr<aoGdalSource> source);

  aoLayerKind Kind() const override { return aoLayerKind::Raster; }
  bool GetExtent(aoEnvelope& extent) const override;
  void Draw() const override;
  std::string GetSource() const override;
  std::string GetSpatialReference() const override;
  // The raster data set the layer reads.
  const std::shared_ptr<aoGdalSource>& Source() const { return m_source; }

 private:
  // The sampled cells of band 1, scaled to 0..1 (negative: no data), read once.
  const std::vector<float>& Cells(int& columns, int& rows) const;

  std::shared_ptr<aoGdalSource> m_source;
  mutable std::vector<float> m_cells;
  mutable int m_columns = 0, m_rows = 0;
};
