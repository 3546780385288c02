#pragma once

#include <functional>
#include <string>

// One entry of the cross-promotion list.
//
// The promotion list asks the installed-app test before it offers an entry; start-up installs
// that test. Placeholder until the promotion list lands: the entry carries only what the test
// reads.
class CustomCBData {
public:
    using InstalledChecker = std::function<bool(const CustomCBData&)>;

    std::string bundleId;

    static void setInstalledChecker(InstalledChecker checker);
    // Empty until start-up installs one.
    static const InstalledChecker& getInstalledChecker();
};
