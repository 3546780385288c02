/*
 * Delays a configuration refresh with a one-shot timer on the engine's scheduler, and answers the
 * installed-app question through a static function that needs no instance.
 */
#include "core/WeakListener.h"

#include "engine/core/Director.h"
#include "platform/KMSpread.h"
#include "remoteconfig/AppConfig.h"
#include "remoteconfig/CustomCBData.h"

namespace {

constexpr float kRefreshDelaySeconds = 0.4f;

}  // namespace

WeakListener* WeakListener::create() {
    return engine::createAutoreleased<WeakListener>();
}

bool WeakListener::init() {
    return Node::init();
}

void WeakListener::refreshConfig() {
    // Interval and repeat count are zero, so the 0.4 s delay leads to one call. The object is the
    // timer's target and must stay alive until then.
    engine::Director::getInstance()->getScheduler()->schedule(timer_selector(WeakListener::doRefreshConfig),
                                                              this, 0.0f, 0, kRefreshDelaySeconds, false);
}

void WeakListener::doRefreshConfig(float) {
    AppConfig::getInstance()->refreshConfig();
}

bool WeakListener::checkAppIsInstall(const CustomCBData& entry) {
    return KMSpread::isAppInstalled(entry.bundleId.c_str());
}
