#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The runner's command line. Every valued option may also be written --name=VALUE; a later
// option overrides an earlier one, so scripts can put their defaults first.
//
//   RunnerOptions options;
//   std::string error;
//   if (!RunnerOptions::parse({"--headless", "--frames", "120"}, options, error)) { ... }
class RunnerOptions {
public:
    static constexpr int DEFAULT_FRAME_WIDTH = 720;
    static constexpr int DEFAULT_FRAME_HEIGHT = 1280;

    // False, with one line in `error`, for an unknown option or a missing or malformed value.
    static bool parse(const std::vector<std::string>& arguments, RunnerOptions& options, std::string& error);
    static std::string usage();

    bool help = false;
    bool headless = false;
    bool noJvm = false;
    bool drawEveryFrame = false;
    bool noVideo = false;
    bool declineExit = false;
    int frameWidth = DEFAULT_FRAME_WIDTH;
    int frameHeight = DEFAULT_FRAME_HEIGHT;
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;
    std::string assets;
    std::string writable;
    std::string screenshot;
    std::string events;
    std::string dumpScene;
    std::string javaLog;
    std::string configBase;
    std::string promoBase;
    // A trial scene to open in place of the title, by class name.
    std::string scene;

private:
    bool applyValue(const std::string& name, const std::string& value, std::string& error);
    bool applyFrameSize(const std::string& value, std::string& error);
};
