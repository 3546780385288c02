/*
 * Hands out autoreleased prize records, so a caller that keeps one must retain it.
 */
#include "minigames/framework/MiniGamePropInfo.h"

MiniGamePropInfo* MiniGamePropInfo::create() {
    return engine::createAutoreleased<MiniGamePropInfo>();
}
