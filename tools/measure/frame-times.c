/* Preloaded into the desktop program by scripts/measure-desktop; the program itself carries
 * no counter. Appends one line per frame to the file named by AQUABOX_FRAME_TIMES:
 *   start_s start_cpu_s end_s end_cpu_s
 * monotonic time and the main thread's processor time, in seconds, at the frame's start and
 * after its buffer swap. A frame starts by reading the keys, so its start is the first
 * key map query after the last swap. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct _XDisplay Display;
typedef void (*SwapBuffersFn)(void*, unsigned long);
typedef int (*QueryKeymapFn)(Display*, char*);

static int g_fd = -2;
static int g_inFrame;
static double g_start, g_startCpu;

static double Seconds(clockid_t clock)
{
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

int XQueryKeymap(Display* display, char keys[32])
{
    static QueryKeymapFn real;
    if (real == NULL)
        real = (QueryKeymapFn)dlsym(RTLD_NEXT, "XQueryKeymap");
    if (!g_inFrame) {
        g_inFrame = 1;
        g_start = Seconds(CLOCK_MONOTONIC);
        g_startCpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    }
    return real(display, keys);
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapBuffersFn real;
    if (real == NULL)
        real = (SwapBuffersFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);

    if (g_fd == -2) {
        const char* path = getenv("AQUABOX_FRAME_TIMES");
        g_fd = path != NULL ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (g_fd >= 0 && g_inFrame) {
        char line[128];
        const int n = snprintf(line, sizeof line, "%.6f %.6f %.6f %.6f\n", g_start, g_startCpu,
                               Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_THREAD_CPUTIME_ID));
        if (write(g_fd, line, (size_t)n) != n)
            g_fd = -1;
    }
    g_inFrame = 0;
}
