#pragma once
// A 3D cell's transport record: its ICBUND, the layer-array values of the basic-transport package
// with one starting concentration per species, the dispersivity, the RT3D cell reaction
// parameters, the sorption and reaction values (one per species), and the cell's SEAM3D values:
// immobile populations, maximum utilization rates, the two dechlorinator populations and, when the
// cell is a NAPL source, its initial concentration and dissolution rate. A new record is sized for
// the current species by the transport model (mtNewCellRecord); this one is empty.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The lists of a transport cell, held apart from its scalars: a grid holds up to millions of cells,
// and a cell of a simulation without species then costs little more than its scalar fields.
struct mtcelllists {
  std::vector<double> sconc, reactionParams, srconc, sp1, sp2, rc1, rc2, populations, acceptors;
};

struct mtcellrec {
  double dz = 0.0, htop = 0.0, prsity = 0.0, al = 0.0;
  double rhob = 0.0, prsity2 = 0.0;
  double dechlorinators[2] = {0.0, 0.0};
  std::optional<std::array<double, 2>> napl;  // initial concentration, dissolution rate
  int32_t icbund = 1;  // 0 inactive, 1 active, -1 constant concentration

  // The lists, empty while the cell holds none; a list written to is made on first use.
  const std::vector<double>& sconc() const { return List(&mtcelllists::sconc); }
  std::vector<double>& sconc() { return List(&mtcelllists::sconc); }
  const std::vector<double>& reactionParams() const { return List(&mtcelllists::reactionParams); }
  std::vector<double>& reactionParams() { return List(&mtcelllists::reactionParams); }
  const std::vector<double>& srconc() const { return List(&mtcelllists::srconc); }
  std::vector<double>& srconc() { return List(&mtcelllists::srconc); }
  const std::vector<double>& sp1() const { return List(&mtcelllists::sp1); }
  std::vector<double>& sp1() { return List(&mtcelllists::sp1); }
  const std::vector<double>& sp2() const { return List(&mtcelllists::sp2); }
  std::vector<double>& sp2() { return List(&mtcelllists::sp2); }
  const std::vector<double>& rc1() const { return List(&mtcelllists::rc1); }
  std::vector<double>& rc1() { return List(&mtcelllists::rc1); }
  const std::vector<double>& rc2() const { return List(&mtcelllists::rc2); }
  std::vector<double>& rc2() { return List(&mtcelllists::rc2); }
  const std::vector<double>& populations() const { return List(&mtcelllists::populations); }
  std::vector<double>& populations() { return List(&mtcelllists::populations); }
  const std::vector<double>& acceptors() const { return List(&mtcelllists::acceptors); }
  std::vector<double>& acceptors() { return List(&mtcelllists::acceptors); }

 private:
  const std::vector<double>& List(std::vector<double> mtcelllists::*list) const;
  std::vector<double>& List(std::vector<double> mtcelllists::*list);
  std::unique_ptr<mtcelllists> lists_;
};
