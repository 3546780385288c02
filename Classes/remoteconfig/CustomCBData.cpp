#include "remoteconfig/CustomCBData.h"

#include <utility>

namespace {

CustomCBData::InstalledChecker& installedChecker() {
    static CustomCBData::InstalledChecker checker;
    return checker;
}

}  // namespace

void CustomCBData::setInstalledChecker(InstalledChecker checker) {
    installedChecker() = std::move(checker);
}

const CustomCBData::InstalledChecker& CustomCBData::getInstalledChecker() {
    return installedChecker();
}
