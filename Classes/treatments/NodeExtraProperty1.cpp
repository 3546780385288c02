/*
 * Makes the marker through the engine's factory, with hideOnChange still false.
 */
#include "treatments/NodeExtraProperty1.h"

NodeExtraProperty1* NodeExtraProperty1::create() {
    return engine::createAutoreleased<NodeExtraProperty1>();
}
