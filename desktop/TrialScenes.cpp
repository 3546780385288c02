/*
 * Maps scene names to factory functions through one constant table that the lookup, the listing
 * and the creation all read. has and create share makerFor, so they agree on which names are
 * known.
 */
#include "TrialScenes.h"

#include <utility>

#include "devscenes/HelloWorld.h"
#include "devscenes/HelloWorld2.h"
#include "devscenes/LabelTest.h"
#include "devscenes/SpineTestA.h"
#include "devscenes/SpineTestB.h"
#include "devscenes/SpineTestC.h"
#include "devscenes/SpineTestD.h"
#include "devscenes/SpineTestE.h"

namespace {

using SceneMaker = engine::Scene* (*)();

// A new row is enough for has, names and create to know a scene; names lists the rows in this
// order.
const std::pair<const char*, SceneMaker> kScenes[] = {
    {"HelloWorld", &HelloWorld::createScene}, {"HelloWorld2", &HelloWorld2::createScene},
    {"LabelTest", &LabelTest::createScene},   {"SpineTestA", &SpineTestA::createScene},
    {"SpineTestB", &SpineTestB::createScene}, {"SpineTestC", &SpineTestC::createScene},
    {"SpineTestD", &SpineTestD::createScene}, {"SpineTestE", &SpineTestE::createScene},
};

SceneMaker makerFor(const std::string& name) {
    for (const auto& scene : kScenes) {
        // Compares the text, not the pointers; the match is exact and case-sensitive.
        if (name == scene.first)
            return scene.second;
    }
    return nullptr;
}

}  // namespace

bool TrialScenes::has(const std::string& name) {
    return makerFor(name) != nullptr;
}

std::string TrialScenes::names() {
    std::string all;
    for (const auto& scene : kScenes)
        all += (all.empty() ? "" : ", ") + std::string(scene.first);
    return all;
}

engine::Scene* TrialScenes::create(const std::string& name) {
    SceneMaker maker = makerFor(name);
    return maker ? maker() : nullptr;
}
