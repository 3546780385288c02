#pragma once

namespace engine {

// What the graphics back end supports, as the game may ask. The desktop answers with SDL2's
// renderer: non-power-of-two textures yes, PVRTC compressed textures no. Hosts and tests may
// change either answer. Game-loop thread only.
//
//   if (Configuration::getInstance()->supportsPVRTC()) useCompressedArt();
class Configuration {
public:
    static Configuration* getInstance();

    bool supportsNPOT() const { return supportsNPOT_; }
    bool supportsPVRTC() const { return supportsPVRTC_; }
    void setSupportsNPOT(bool supported) { supportsNPOT_ = supported; }
    void setSupportsPVRTC(bool supported) { supportsPVRTC_ = supported; }

    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

private:
    Configuration() = default;

    bool supportsNPOT_ = true;
    bool supportsPVRTC_ = false;
};

}  // namespace engine
