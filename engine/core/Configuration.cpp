/*
 * Creates the shared configuration on the first call and returns it thereafter.
 */
#include "engine/core/Configuration.h"

namespace engine {

Configuration* Configuration::getInstance() {
    static Configuration* configuration = new Configuration();
    return configuration;
}

}  // namespace engine
