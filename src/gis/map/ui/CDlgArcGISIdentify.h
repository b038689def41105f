#pragma once
// "Identify Results": the features found at the point, one entry per feature (its layer and id)
// with its fields and values beneath.
#include <vector>

#include "gis/map/GisLayer.h"
#include "uikit/ui/DialogZELT.h"

class QTreeWidget;

class CDlgArcGISIdentify : public CDialogZELT {
 public:
  explicit CDlgArcGISIdentify(const std::vector<aoIdentifiedFeature>& features, QWidget* parent = nullptr);
  QTreeWidget* Results() const { return m_results; }

 private:
  QTreeWidget* m_results;
};

// Shows the window modally on the UI thread.
void giShowIdentifyResults(const std::vector<aoIdentifiedFeature>& features);
