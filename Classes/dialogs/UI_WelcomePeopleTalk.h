#pragma once

#include "salon/GR_WelcomePeopleTalkBase.h"

class UI_WelcomePeopleTalkDelegate;

// The dialogs' talk pop-up: the salon's customer line with the bubble at another point of the
// portrait, telling its own delegate.
//
//   UI_WelcomePeopleTalk* talk = UI_WelcomePeopleTalk::create(customer, true, false);
//   talk->setWelcomePlepleTalkDelegate(this);
//   addChild(talk, 20);
//
// The delegate is not owned.
class UI_WelcomePeopleTalk : public GR_WelcomePeopleTalkBase {
public:
    UI_WelcomePeopleTalk() = default;
    static UI_WelcomePeopleTalk* create(int customer, bool unlocked, bool afterUnlock);
    virtual bool init(int customer, bool unlocked, bool afterUnlock);

    void setWelcomePlepleTalkDelegate(UI_WelcomePeopleTalkDelegate* newDelegate) { delegate = newDelegate; }

protected:
    void tellClosed() override;

private:
    UI_WelcomePeopleTalkDelegate* delegate = nullptr;
};
