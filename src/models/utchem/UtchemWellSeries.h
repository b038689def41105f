#pragma once
// The schedule series of the wells and boundaries: one point per injection-period boundary time,
// kept in step with the periods, the wells and the species.
#include <vector>

#include "models/utchem/UtchemRecord.h"

// 0, then the running sums of the period durations: one time more than there are periods.
std::vector<double> chGetInjectionTimes(const chtimerec& time);
// Puts a series on the times: at least two points keep their leading values, are cut or extended
// with copies of the former last value, and the last point repeats the one before it (the end time
// carries the last period's value); fewer than two points become zeros. No series: nothing.
void chFitSeriesToTimes(const std::vector<double>& times, int series);
// A new schedule series on the times with the value at every point.
int chNewScheduleSeries(const std::vector<double>& times, double value);
// Gives the well at position p of n wells its pressure and three rate series and every species its
// injected series for that well in each phase (brought to one entry per well first); missing series
// are made, existing ones refitted.
void chAddWellSeries(chwellrec& well, int n, int p, const std::vector<chspeciesrec*>& species,
                     const std::vector<double>& times);
// Removes the injected series of the well at position p from every phase list of every species.
void chRemoveWellSeries(const std::vector<chspeciesrec*>& species, int p);
// Every id below 0 of the ten boundary series gets a zero series; the others are refitted.
void chFitBoundarySeries(chboundrec& boundaries, const std::vector<double>& times);
// Puts every well, species and boundary series of the simulation on its injection-period times.
void chSyncWellSeries(chsimrec& sim);
// The series of a species for a well and phase; -1 when the list holds no entry for that well.
int chInjectedSeries(const chspeciesrec& species, int phase, int well);

// "Use dates/times" of the simulation; false without one.
bool chUseDatesTimes();
// A simulation exists and has more than one injection period.
bool chHasMultipleInjectionPeriods();
