#pragma once
// The "Data" group of the cell shading and layer-contour options: the source of the values (the active
// dataset or a model's array), the array, species and stress period, and the range of the values.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "geom/grid/DataSource.h"

class CComboBoxZELT;
class CEditZELTInt;
class CRadioButtonZELT;
class QVBoxLayout;

class CGridDataSourceGroup : public QGroupBox {
 public:
  enum {
    IDC_DATASET = 7,
    IDC_MODFLOW = 8,
    IDC_MODPATH = 9,
    IDC_TRANSPORT = 10,
    IDC_ARRAY = 12,
    IDC_STRESS_PERIOD = 14,
    IDC_MIN = 55,
    IDC_MAX = 56,
    IDC_SPECIES = 58,
    IDC_SPECIES_LABEL = 2034,
  };

  // source: the dialog's copy, edited in place; wholeNumbers: the range shown rounded.
  CGridDataSourceGroup(datasourcerec& source, bool wholeNumbers, QWidget* parent);

  // Offers the sources whose models exist (an unknown or vanished source starts over) and fills the pickers.
  void Init();
  // Lists the source's arrays, computes the display values and shows their range.
  void Fill();
  // The stress period entered, into the copy, when the array has stress periods.
  void TakeStressPeriod();
  QVBoxLayout* Layout() const { return m_layout; }

  // After a change of source, array, species or stress period has refilled the pickers.
  std::function<void()> onChanged;

 private:
  bool arrayOffersStressPeriod() const;
  bool arrayOffersSpecies() const;
  void fillSpecies();
  void onSource(int source);
  void onArray();
  void onSpecies();
  void onStressPeriod();

  datasourcerec& m_source;
  bool m_wholeNumbers;
  QVBoxLayout* m_layout;
  CRadioButtonZELT* m_sources[4];
  CComboBoxZELT* m_array;
  CComboBoxZELT* m_species;
  CEditZELTInt* m_stressPeriod;
  std::vector<int> m_arrayCodes;
  bool m_filling = false;
};
