#pragma once
// Attributes of ZOPA groups and datasets: one-dimensional int, float, double and single-string
// attributes. Integer attributes are overwritten when present; the others are created once and a
// second write of the same name fails with HDF5's value.
#include <hdf5.h>

#include <string>

int xfiWriteIntAttribute(hid_t loc, const char* name, int n, const int* values);
int xfiWriteFloatAttribute(hid_t loc, const char* name, int n, const float* values);
int xfiWriteDoubleAttribute(hid_t loc, const char* name, int n, const double* values);
// A fixed-length null-terminated string of the text's length + 1 in a dataspace [1].
int xfiWriteStringAttribute(hid_t loc, const char* name, const std::string& text);

// Readers require the class (-4201), a simple one-dimensional dataspace (-4101) and exactly n
// elements (-4301).
int xfiReadIntAttribute(hid_t loc, const char* name, int n, int* values);
int xfiReadFloatAttribute(hid_t loc, const char* name, int n, float* values);
int xfiReadDoubleAttribute(hid_t loc, const char* name, int n, double* values);
// Reads a one-element string attribute; the open is a probe, so a missing attribute adds no message.
int xfiReadStringAttribute(hid_t loc, const char* name, std::string* text);

// One-value forms of the writers and readers above.
int xfiWriteIntValue(hid_t loc, const char* name, int value);
int xfiReadIntValue(hid_t loc, const char* name, int* value);
int xfiWriteDoubleValue(hid_t loc, const char* name, double value);
int xfiReadDoubleValue(hid_t loc, const char* name, double* value);

// Always 1; the flag tells whether the attribute exists (probe).
int xfiAttributeExists(hid_t loc, const char* name, bool* exists);
