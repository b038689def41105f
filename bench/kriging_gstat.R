# Ordinary kriging of the bench's data with gstat: reads data.csv and grid.csv from the folder given,
# times krige() the given number of rounds and writes the median seconds, then the estimates, to
# gstat.txt in that folder.
args <- commandArgs(trailingOnly = TRUE)
folder <- args[1]
rounds <- as.integer(args[2])
suppressPackageStartupMessages(library(gstat))
data <- read.csv(file.path(folder, "data.csv"))
grid <- read.csv(file.path(folder, "grid.csv"))
model <- vgm(psill = as.numeric(args[3]), model = "Sph", range = as.numeric(args[4]), nugget = 0)
seconds <- numeric(rounds)
for (i in seq_len(rounds)) {
  seconds[i] <- system.time(
    estimates <- krige(z ~ 1, locations = ~ x + y, data = data, newdata = grid, model = model,
                       nmax = as.integer(args[5]), debug.level = 0))[["elapsed"]]
}
writeLines(c(format(median(seconds), digits = 17), format(estimates$var1.pred, digits = 17)),
           file.path(folder, "gstat.txt"))
