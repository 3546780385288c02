#pragma once

#include <cstdint>

#include "engine/base/Size.h"
#include "engine/core/Application.h"

class WeakListener;

// The design size fixed at launch (640 x 960 before): salon scenes and dialogs lay out in
// kSizeDevice, the mini games in kMiniGameSizeDevice. Both hold the same value.
extern engine::Size kSizeDevice;
extern engine::Size kMiniGameSizeDevice;

// The game's application. The host creates exactly one before launch; the engine learns it
// from the base constructor and calls launch, background and foreground on the game loop.
//
//   SalonApp app;                                           // the start hook
//   engine::Application::getInstance()->applicationDidFinishLaunching();
//
// The base is private so that no host treats the game as a plain engine application.
class SalonApp : private engine::Application {
public:
    SalonApp();
    ~SalonApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Offers the home-screen shortcut when more than 45 s passed since the last background.
    void showAddShortcutDialog();

private:
    void startRemoteServices();
    void prepareView();
    void fixDesignSize();
    void chooseArtResolution();
    void installNotificationRoot();
    void startSound();

    // Whole seconds since the epoch; 64 bits so the 45 s rule survives 2038.
    int64_t backgroundTime = 0;
    bool isInBackground = false;
    // Retained at launch; it lives as long as the application, that is until the process ends.
    WeakListener* weakListener = nullptr;
};
