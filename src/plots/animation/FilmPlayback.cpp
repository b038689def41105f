/*
 * Passes the shared film name to the player without checking it.
 */
#include "plots/animation/FilmPlayback.h"

#include "plots/animation/AnimationState.h"
#include "wingui/output/FilmPlayer.h"

void flPlayFilmLoop() { drPlayFilmLoopFile(flFilmFileName, false); }
