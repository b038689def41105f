#pragma once
// "Surfactant/Cosolvent Phase Behavior Data": five pages over one copy of the phase-behaviour
// record. Each page enables only the parameters of the components used in the calculation;
// disabled fields keep and return their values.
#include <array>
#include <span>

#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

// A row of a phase page: its caption and the edit and value of alcohol 1 and of alcohol 2 (id 0:
// no field of that alcohol).
struct chphaserow {
  const char* caption;
  int alcohol1Id;
  double chphaserec::*alcohol1;
  int alcohol2Id;
  double chphaserec::*alcohol2;
};

// The common page: the rows in two alcohol columns, exchanged with the shared copy.
class CUtPhasePage : public CPropertyPageZELT {
 public:
  CUtPhasePage(int templateId, const char* title, std::span<const chphaserow> rows, chphaserec& record,
               const std::array<bool, 8>& used, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Disables the fields of the components that are not used.
  virtual void enableFields() = 0;
  bool used(int kind) const { return m_used[kind]; }
  chphaserec& m_record;

 private:
  std::span<const chphaserow> m_rows;
  std::array<bool, 8> m_used;
};

class CDlgUtPhaseBinodalCurve : public CUtPhasePage {
 public:
  CDlgUtPhaseBinodalCurve(chphaserec& record, const std::array<bool, 8>& used);

 protected:
  void enableFields() override;
};

class CDlgUtPhaseSalinity : public CUtPhasePage {
 public:
  CDlgUtPhaseSalinity(chphaserec& record, const std::array<bool, 8>& used);

 protected:
  void enableFields() override;
};

class CDlgUtPhasePartitionCoeffs : public CUtPhasePage {
 public:
  CDlgUtPhasePartitionCoeffs(chphaserec& record, const std::array<bool, 8>& used);

 protected:
  void enableFields() override;
};

class CDlgUtPhaseAlcoholPart : public CUtPhasePage {
 public:
  CDlgUtPhaseAlcoholPart(chphaserec& record, const std::array<bool, 8>& used);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void enableFields() override;
};

class CDlgUtPhaseConcentrations : public CUtPhasePage {
 public:
  CDlgUtPhaseConcentrations(chphaserec& record, const std::array<bool, 8>& used);

 protected:
  void enableFields() override;
};

class CDlgUtPhaseBehavior : public CPropertySheetZELT {
 public:
  // used: the used flags of the eight standard components.
  CDlgUtPhaseBehavior(const chphaserec& phase, const std::array<bool, 8>& used, QWidget* parent = nullptr);

  // The working copy all pages edit; after OK it holds the result.
  chphaserec record;

 private:
  CDlgUtPhaseBinodalCurve m_binodal;
  CDlgUtPhaseSalinity m_salinity;
  CDlgUtPhasePartitionCoeffs m_partition;
  CDlgUtPhaseAlcoholPart m_alcohol;
  CDlgUtPhaseConcentrations m_concentrations;
};

// UTCHEM > Physical Properties > Phase Behavior...: true on OK, the project marked modified.
bool chPhaseBehaviorCommand();
