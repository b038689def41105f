#pragma once
// What the scatter display lists hold: each set's points as symbols, and their names, numbers and
// values as labels at screen-pixel offsets (scaled for print and image output) so that the three
// label kinds never overlap. Kind 5 takes the 2D display options, any other kind the 3D options.
class EDispAttFontKVX;
class EDispAttSymbol;
struct scatterrec;

// The range of the data colours: the specified one, else the active dataset's range over all its
// steps, else the points' own values.
void scGetDataColorRange(const scatterrec& set, int kind, double& low, double& high);
// Active points in the symbol's colour, the ramp colour of their value or their material's colour;
// then, when "Inactive Point" is on, the inactive points in its colour. True when a point was drawn.
bool dpDrawScatterSymbols(const scatterrec& set, const EDispAttSymbol& symbol, int kind);
// Each returns true when it wrote a label. Shown points are the active ones, or every point while
// inactive points are drawn.
bool dpDrawScatterNames(const scatterrec& set, const EDispAttFontKVX& labels, int kind);
bool dpDrawScatterNumbers(const scatterrec& set, int kind);
bool dpDrawScatterValues(const scatterrec& set, const EDispAttFontKVX& labels, int kind);

// The pixel offsets of the three label kinds at output scale 1, "up" positive.
struct ScatterLabelOffsets {
  int nameDy, numberDy, valueDy;
};
ScatterLabelOffsets scLabelOffsets(bool namesOn, bool numbersOn, bool valuesOn);
