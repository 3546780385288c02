#include "minigames/games/whackSelectState.h"

whackSelectState* whackSelectState::create() {
    return engine::createAutoreleased<whackSelectState>();
}
