SEEPSUP
SEEP	"untitled.s2d"
ODAT	"untitled.out"
DSET	"untitled.ssl"
BSMT  -1
