// The desktop runner: the game in a window (or headless), driven by the mouse, the keyboard
// or an event script.
#include <cstdio>
#include <string>
#include <vector>

#include "Runner.h"
#include "RunnerOptions.h"
#include "core/SalonApp.h"
#include "engine/core/Application.h"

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
    // The game's one application, alive for the whole run; the engine knows it from then on.
    SalonApp game;
    return Runner(options, *engine::Application::getInstance()).run();
}
