MT3DSUP
BTN "site.btn"
FLO "site.hff"
ADV "site.adv"
DSP "site.dsp"
SSM "site.ssm"
RCT "site.rct"
GCG "site.gcg"
CHK Y
OUT "site.out"
CON "site.con"
DSS "site.dss"
SPC "tracer" 1 1
SPC "solute" 2 1
ORIG    0.0 0.0 0.0
ROTZ 0
STRSS 0
LAYER   0
     10.0000 
RUNOPTIONS 0 "Undefined"
MAT
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 2
 2
 1
 1
 1
 2
 2
 1
 1
 1
 2
 2
 1
 1
 1
 2
 2
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
 1
MTE 1 0 0
MTE 2 0 0
MTHK 1 0 0
MTHK 2 0 0
MPOR 1 1 0.3
MPOR 2 1 0.45
MLD 1 0 2.5
MLD 2 0 5
HTOPEQ1 1
REFTIME  s 0 1900 1 1 0 0 0
UNITS "ft"	"d"	"mg"	"lb"	"mg/l"
