/*
 * Makes card records and returns them to undealt, without a picture.
 */
#include "minigames/games/CarTpye.h"

CarTpye* CarTpye::create() {
    return engine::createAutoreleased<CarTpye>();
}

void CarTpye::reset() {
    cardPicType = kNoPicture;
    isDealt = false;
}
