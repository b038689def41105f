#pragma once
// Binary searches in sorted arrays.

// Ascending array: the first index whose element is not below value; count - 1 when value is above
// all; 0 for an empty array.
int gnSearchAscending(double value, const double* array, int count);
int gnSearchAscending(float value, const float* array, int count);
int gnSearchAscending(int value, const int* array, int count);
// Descending array: the first index whose element is not above value; otherwise as above.
int gnSearchDescending(double value, const double* array, int count);
int gnSearchDescending(float value, const float* array, int count);
int gnSearchDescending(int value, const int* array, int count);
