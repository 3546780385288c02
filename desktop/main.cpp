// The desktop runner: the game in a window (or headless), driven by the mouse, the keyboard
// or an event script.
#include <cstdio>
#include <string>
#include <vector>

#include "DemoApplication.h"
#include "Runner.h"
#include "RunnerOptions.h"

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!RunnerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "salon: %s\n%s", error.c_str(), RunnerOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(RunnerOptions::usage().c_str(), stdout);
        return 0;
    }
    DemoApplication app;
    return Runner(options, app).run();
}
