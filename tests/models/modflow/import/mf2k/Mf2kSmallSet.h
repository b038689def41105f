#pragma once
// A small MODFLOW-2000 set of 3 x 3 cells on 3 layers (DIS, MULT, ZONE, BAS6, LPF with an HK
// parameter, PCG, OC) as file name and text, the name file "m.mfn".
#include <map>
#include <string>

inline std::map<std::string, std::string> mf2kSmallSet() {
  return {
      {"m.mfn", "# name file\nlist 6 m.lst\nDIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\n"
                "LPF 15 m.lpf\nPCG 16 m.pcg\nOC 17 m.oc\nDATA(BINARY) 30 m.hed\n"},
      {"m.dis", "# dis\n3 3 3 1 4 2\n0 0 0\nCONSTANT 1.0\nINTERNAL 1.0 (FREE) 0\n1 2 3\nCONSTANT 10.0\n"
                "CONSTANT 0.0\nCONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n"},
      {"m.mlt", "2\nM1\nCONSTANT 2.0\nM2 FUNCTION\nM1 * M1 + M1\n"},
      {"m.zon", "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n0 0 0\n"},
      {"m.ba6", "#Model A\nFREE\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n-999.0\nCONSTANT 5.0\nCONSTANT 5.0\n"
                "CONSTANT 5.0\n"},
      {"m.lpf", "0 -888.0 1\n0 0 0\n0 0 0\n1 2.5 -1\n0 0 0\n0 0 0\nHK_4 HK 3.0 2\n1 NONE Z1 4\n2 NONE Z1 9\n"
                "0\nCONSTANT 0.1\n0\nCONSTANT 0.1\n0\nCONSTANT 0.5\nCONSTANT 0.1\n"},
      {"m.pcg", "20 30 1\n0.001 0.001 1.0 2 1 0 1.0\n"},
      {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n"},
  };
}

// A MODFLOW-88/96 model of 5 x 6 cells on 2 layers (BAS, BCF, WEL, RIV, PCG2) with its super file
// "model.mfs" and a name file "model.nam" of the older file types.
inline std::map<std::string, std::string> mf96SmallSet() {
  std::string iunit = " 11  2  0  4";
  for (int field = 5; field <= 26; ++field) iunit += field == 13 ? "  1" : "  0";
  return {
      {"model.bas", "imported\nmodel\n         2         5         6         1         4\n" + iunit +
                        "\n         0         0\n         0         1\n         0         1\n-999\n"
                        "         0      10.0\n         0      10.0\n       1.0         1       1.0\n"},
      {"model.bcf", "         1         0\n 0 0\n         0       1.0\n         0      10.0\n         0      10.0\n"
                    "         0     100.0\n         0     0.001\n         0     100.0\n"},
      {"model.wel", "         1         0\n         1\n         1         3         3     -50.0\n"},
      {"model.riv", "         1         0\n         1\n         1         1         1       9.0     100.0       8.0\n"},
      {"model.pcg", "        20        30         1\n     0.001     0.001       1.0         0         1         0"
                    "       1.0\n"},
      {"model.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nWEL1 2 model.wel\nRIV1 4 model.riv\n"
                    "PCG2 19 model.pcg\n"},
      {"model.nam", "BAS 1 model.bas\nBCF 11 model.bcf\nWEL 2 model.wel\n"},
  };
}
