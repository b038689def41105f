#pragma once
// Playing the film of the last recording in the program's player window.

// Display > Play Animation... and the end of every recording: plays flFilmFileName. Before any
// recording in this run the name is empty and the player reports that it cannot open it.
void flPlayFilmLoop();
