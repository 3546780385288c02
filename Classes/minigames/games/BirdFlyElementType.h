#pragma once

// What a bird-fly element is: the pick-ups fly on the game layer, the scenery on the scenery
// layer.
enum BirdFlyElementType {
    Heart = 0,           // "xin.png": more time
    BonusBalloon = 1,    // "qiqiu1.png": a throw up and a second more
    PenaltyBalloon = 2,  // "qiqiu2.png": a throw up and three seconds less
    StormCloud = 3,      // "wuyun.png": stuns the bird
    SceneryCloud = 4,    // "yun%d.png"
    SceneryGrass = 5     // "bj%d.png"
};
