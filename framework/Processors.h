// How many processors the system lets this process run on.
#pragma once

// The processors of the process's affinity where the system has one (Linux, Windows), the
// logical processors otherwise; 1 where no thread can be started (a page without shared
// memory). At least 1.
int ProcessorsOfProcess();
