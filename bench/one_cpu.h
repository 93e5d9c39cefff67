// `--cpu N` on a link benchmark's command line: the benchmark, and the
// vfd-sim it starts, run on CPU N only. On a virtual machine, waking a
// thread that sleeps on another CPU costs an exit to the hypervisor, tens
// of microseconds that a real machine does not pay; on one CPU the figures
// show the link's own cost. Taken out of the arguments; the rest keep their
// places.
#pragma once

#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Returns the CPU pinned to, or -1 when the arguments name none.
inline int pinToCpuFromArguments(int &argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--cpu") != 0)
            continue;
        const int cpu = std::atoi(argv[i + 1]);
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        // Threads and processes started from now on inherit it.
        if (sched_setaffinity(0, sizeof set, &set) != 0) {
            std::perror("sched_setaffinity");
            std::exit(1);
        }
        return cpu;
    }
    return -1;
}
