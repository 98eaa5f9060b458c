// The demonstration's archive mode: writes a small project file and reads it back.
#pragma once

// Returns the program's exit status.
int RunArchiveDemo();
