#pragma once

#include "engine/base/RefFactory.h"
#include "salon/GR_WelcomePeopleTalkBase.h"

class GR_WelcomePeopleTalkDelegate;

// The salon's talk pop-up: the customer's line with the bubble by her head.
//
//   GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(customer, true, true);
//   talk->setWelcomePlepleTalkDelegate(this);
//   addChild(talk, 20);
//
// The delegate is not owned.
class GR_WelcomePeopleTalk : public GR_WelcomePeopleTalkBase {
public:
    // Empty until init; create() is the way to make one.
    GR_WelcomePeopleTalk() = default;
    static GR_WelcomePeopleTalk* create(int customer, bool unlocked, bool afterUnlock);
    virtual bool init(int customer, bool unlocked, bool afterUnlock);

    void setWelcomePlepleTalkDelegate(GR_WelcomePeopleTalkDelegate* delegate) { this->delegate = delegate; }

protected:
    void tellClosed() override;

private:
    GR_WelcomePeopleTalkDelegate* delegate = nullptr;
};
