#pragma once
// The whole life of the process, once the platform is installed (and, in development builds,
// the crash log armed). Answers the exit code.
int principal();
// Ends the process with that code once no write of the data file is under way. Workers are
// never joined and may still be using the process's objects: nothing is destroyed under them.
[[noreturn]] void terminer(int code);
