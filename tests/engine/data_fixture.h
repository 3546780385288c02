#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogSink.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

namespace datatest {

// A fresh temporary folder per test: "assets/" is the asset root, "writable/" the writable
// path (not created yet). Engine log lines are captured from the start of the test.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
        std::filesystem::create_directory(assets());
        engine::FileUtils::getInstance()->setAssetRoot(assets());
        engine::FileUtils::getInstance()->setWritablePath(writable());
        engine::LogSink::instance().clear();
        liveAtStart_ = engine::Ref::liveCount();
    }

    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        std::filesystem::remove_all(folder_);
    }

    std::string folder() const { return folder_; }
    std::string assets() const { return folder_ + "assets/"; }
    std::string writable() const { return folder_ + "writable/"; }
    engine::FileUtils* files() const { return engine::FileUtils::getInstance(); }

    // Writes `content` at `path` (absolute), creating its folders.
    static void makeFile(const std::string& path, const std::string& content = "x") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::vector<std::string> engineLines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::LogSink::instance().lines()) {
            if (!line.isAndroid && line.text.rfind("engine: ", 0) == 0)
                lines.push_back(line.text);
        }
        return lines;
    }

    // Objects created during the test and still alive once the pool is drained.
    std::ptrdiff_t leakedObjects() const {
        engine::AutoreleasePool::instance().drain();
        return static_cast<std::ptrdiff_t>(engine::Ref::liveCount()) -
               static_cast<std::ptrdiff_t>(liveAtStart_);
    }

private:
    std::string folder_;
    std::size_t liveAtStart_ = 0;
};

}  // namespace datatest
