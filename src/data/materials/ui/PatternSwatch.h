#pragma once
// A material's fill pattern shown in a label of a dialog: the pattern's marks in the material's
// colour over the whole label, on the background of standard colour 0.
class QLabel;

void mlDrawPatternSwatch(QLabel& control, int pattern, unsigned char red, unsigned char green, unsigned char blue);
