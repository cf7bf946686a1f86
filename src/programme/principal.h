#pragma once
// The whole life of the process, once the platform is installed. Answers the exit code.
int principal();
