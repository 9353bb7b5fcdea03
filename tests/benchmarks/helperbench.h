#ifndef HELPERBENCH_H
#define HELPERBENCH_H

// What the benchmarks that run inside a real HelperApplication share: the
// application is built with standard input replaced by a pipe that is never
// written to, so no secret arrives and no connection is tried.
#include "helperapplication.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cstdlib>
#include <functional>
#include <unistd.h>

// Builds the application with makeApplication (from a command line of the
// program's name and a port), runs prepare, then the benchmarks, and ends
// the process: the reader thread is still blocked on its pipe.
inline int runBenchmarksInHelper(int argc, char **argv,
                                 const std::function<HelperApplication *(int &, char **)> &makeApplication,
                                 const std::function<void()> &prepare = std::function<void()>())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        return 1;
    ::close(fds[0]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static int appArgc = 2;
    static char port[] = "1";
    static char *appArgv[] = {argv[0], port, nullptr};
    HelperApplication *application = makeApplication(appArgc, appArgv);
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    (void)application;
    std::_Exit(0);
}

#endif
