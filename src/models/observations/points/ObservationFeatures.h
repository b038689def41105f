#pragma once
// What the observations of single features hold: names, the observed-value column of a measurement
// (a value, or the id of a time series for a transient one), the observed series as plots draw them,
// and the calibration targets of all observations of a coverage. A feature's row in its coverage's
// table is the one of its attribute id; absent values give the neutral answers.
#include <string>
#include <vector>

class coveragerec;
struct farcrec;
struct fpointrec;

// The point-table columns of a measurement: "Obs. <M>", "Obs. <M> interval", "Obs. <M> std. dev".
std::string obObservedColumn(const std::string& measurement);
std::string obIntervalColumn(const std::string& measurement);
std::string obStdDevColumn(const std::string& measurement);
// "Computed <M>": the measurement's value in the solution, kept up to date on activation.
std::string obComputedColumn(const std::string& measurement);

// "Name" of the feature in its table; empty when missing.
std::string obGetPointName(const fpointrec* point);
std::string obGetArcName(const farcrec* arc);
// The current measurement is transient and the point names a series for it.
bool obHasObservedSeries(const fpointrec* point);
void obGetSeriesValues(int series, std::vector<double>& times, std::vector<double>& values);
// The observed data of the point for measurement i (-1: the current measurement) as parallel vectors:
// a steady value at the time -1.0, a transient series, or a flow observation's rate. Nothing changes
// without an attribute set; the vectors stay empty for a plain point.
void obGetObservedSeries(const coveragerec* coverage, const fpointrec* point, std::vector<double>& times,
                         std::vector<double>& values, int measurement);
// One interval and one standard deviation per "obs. pt" point of the coverage's current measurement,
// in point order; nothing without an attribute set or a current measurement.
void obGetObservationPointIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                                    std::vector<double>& stdDevs);
// One interval and one standard deviation per observation of the coverage: the observation points
// of the current measurement, then the flow observations of arcs, arc groups (and, for MODFLOW,
// points and polygons), each kind in list order.
void obGetObservationIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                               std::vector<double>& stdDevs);
