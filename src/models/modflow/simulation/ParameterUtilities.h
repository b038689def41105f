#pragma once
// Small routines of the parameter side shared by the estimation writers and the particle tracker.

// The binomial coefficient C(n, k).
double mfBinomial(int n, int k);
// The head given to dry cells by the flow package in use: the LPF/BCF record's under LPF or
// without HUF, else the HUF record's; -888 when that record does not exist.
double mfGetDryCellHead();
