#pragma once

// Told by the talk pop-up (GR_WelcomePeopleTalk) once it is tapped away, just before it
// removes itself.
class GR_WelcomePeopleTalkDelegate {
public:
    virtual void closeLevelTipAlert() = 0;

protected:
    // The owner is never deleted through this interface.
    ~GR_WelcomePeopleTalkDelegate() = default;
};
