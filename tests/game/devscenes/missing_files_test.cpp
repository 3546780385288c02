/*
 * Checks that each listed scene's createScene returns null and logs its skeleton file's name once
 * when that file is absent. The test launches the game with the shipped assets, then for each case
 * switches to a temporary asset folder, fills it with the scene's other files and calls
 * createScene directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devscenes/HelloWorld2.h"
#include "devscenes/SpineTestA.h"
#include "devscenes/SpineTestB.h"
#include "devscenes/SpineTestC.h"
#include "devscenes/SpineTestD.h"
#include "devscenes/SpineTestE.h"
#include "game/devscenes/DevScenesTestSupport.h"

using devscenestest::TrialSceneTest;

namespace {

struct MissingSkeleton {
    const char* scene;
    engine::Scene* (*createScene)();
    // The file left out of the folder; its path is also what the log is searched for.
    const char* skeletonFile;
    // Copied in, so that a null scene points to the skeleton file rather than to one of these.
    std::vector<const char*> otherFiles;
};

using TrialSceneFiles = TrialSceneTest;

}  // namespace

TEST_F(TrialSceneFiles, WithoutItsSkeletonFileASceneIsNotMade) {
    const std::vector<MissingSkeleton> cases = {
        {"HelloWorld2",
         &HelloWorld2::createScene,
         "ipad/armature/tolvanne_1.json",
         {"ipad/armature/tolvanne_1.atlas", "StateChange.plist"}},
        {"SpineTestA",
         &SpineTestA::createScene,
         "ipad/armature/spineboy.json",
         {"ipad/armature/spineboy.atlas"}},
        {"SpineTestB",
         &SpineTestB::createScene,
         "Skeletal_animation/swim/skeleton.json",
         {"Skeletal_animation/swim/swim.atlas"}},
        {"SpineTestC",
         &SpineTestC::createScene,
         "ipad/armature/skeleton_2.json",
         {"ipad/armature/three.atlas"}},
        {"SpineTestD", &SpineTestD::createScene, "armature/spineboy.json", {"armature/spineboy.atlas"}},
        {"SpineTestE", &SpineTestE::createScene, "armature/spineboy.json", {"armature/spineboy.atlas"}},
    };
    launchWith(&SpineTestD::createScene);
    const std::string shipped = testsupport::TestHost::repositoryAssetRoot();
    for (const MissingSkeleton& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string root = host.useTemporaryAssetRoot();
        // Emptied for each case, so that a scene finds its own files and none from the case
        // before.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const char* file : c.otherFiles) {
            // copy_file does not create folders, so the file's parent has to exist first.
            std::filesystem::create_directories(std::filesystem::path(root + file).parent_path());
            std::filesystem::copy_file(shipped + file, root + file);
        }
        std::filesystem::copy_file(shipped + "picture-sizes.tsv", root + "picture-sizes.tsv");
        // Drops the lines logged so far, so the count below covers createScene alone.
        newGameLines();

        EXPECT_EQ(c.createScene(), nullptr);

        std::vector<std::string> naming;
        for (const std::string& line : newGameLines()) {
            if (line.find(c.skeletonFile) != std::string::npos)
                naming.push_back(line);
        }
        EXPECT_EQ(naming.size(), 1u);
    }
}
