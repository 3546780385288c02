#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A node that emits textured particles from its origin, configured by a property-list file.
//
//   ParticleSystem* pop = ParticleSystem::create("pop.plist");   // null when the file is unusable
//   pop->setPosition(Vec2(320, 480));
//   layer->addChild(pop, 10);      // a finite emitter removes itself once it is done
//
// Particles advance in the node's per-frame update, so they pause with the node, and draw
// their randomness from RandomSource::internal(), never from the game's source. A particle
// born in an update starts ageing in the next one; a finite emitter removes itself from its
// parent (with cleanup) in the update in which its duration has passed and its last particle
// died. A continuous emitter never finishes.
//
// File format: a dict with the keys below; every key but "texture" may be left out. Numbers
// are <real> or <integer>; points, seconds and degrees; colours are 0–1 per channel. A value
// with a variance is drawn uniformly from value ± variance, once per particle at its birth.
//
//   key                             meaning                                     default
//   duration                        seconds it emits; -1 = forever, else > 0    -1
//   maxParticles                    <integer> >= 1: most alive at once; births
//                                   beyond it are dropped                       100
//   emissionRate                    particles per second, >= 0                  maxParticles / life
//   life, lifeVariance              seconds a particle lives (life > 0)         1, 0
//   angle, angleVariance            direction of travel; 0 = +x, 90 = up        90, 0
//   speed, speedVariance            points per second                           0, 0
//   gravity                         dict {x, y}: points per second²             0, 0
//   sourceVariance                  dict {x, y}: birth offset, ± on each axis   0, 0
//   startSize, startSizeVariance    width of the picture's longer side          16, 0
//   endSize, endSizeVariance        size at death, reached linearly             startSize, 0
//   startColor, startColorVariance  dict {r, g, b, a}; channels left out are
//                                   1 in a colour and 0 in a variance           1 each, 0 each
//   endColor, endColorVariance      colour at death, reached linearly           startColor, 0 each
//   texture                         <string>: the picture every particle shows  required
//   blending                        <string> "normal" or "additive"             "normal"
//   positionMode                    <string> "follow": particles move with the
//                                   emitter; "free": they stay where born       "follow"
//
// A missing file gives null and one log line. An unknown key (so typing mistakes do not pass
// silently) or a value of the wrong type or out of range gives null, a line naming the key and
// the file's failed load. A picture that cannot be loaded leaves the emitter working but
// invisible. docs/particles.md has an example.
//
// Ownership: factories return autoreleased systems; a system retains its texture.
class ParticleSystem : public Node {
public:
    enum class PositionMode { Follow, Free };
    using Blending = Renderer::BlendMode;

    // What a file says, with the defaults above filled in.
    struct Varying {
        float value = 0.0f;
        float variance = 0.0f;
    };
    struct VaryingColor {
        Color4F value;
        Color4F variance{0.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Settings {
        double duration = -1.0;
        int maxParticles = 100;
        double emissionRate = 100.0;
        Varying life{1.0f, 0.0f};
        Varying angle{90.0f, 0.0f};
        Varying speed;
        Vec2 gravity;
        Vec2 sourceVariance;
        Varying startSize{16.0f, 0.0f};
        Varying endSize{16.0f, 0.0f};
        VaryingColor startColor;
        VaryingColor endColor;
        std::string texture;
        Blending blending = Blending::Normal;
        PositionMode positionMode = PositionMode::Follow;
    };

    static ParticleSystem* create(const std::string& file);
    bool initWithFile(const std::string& file);
    ~ParticleSystem() override;

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

    std::size_t getParticleCount() const { return particles_.size(); }
    // Still emitting.
    bool isActive() const { return active_; }
    // Done emitting with no particle left; never true for a continuous emitter.
    bool isFinished() const;
    bool isContinuous() const;
    const Settings& getSettings() const { return settings_; }
    Texture2D* getTexture() const { return texture_; }

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    ParticleSystem() = default;

private:
    struct Particle {
        // From the emitter's origin, in node space.
        Vec2 offset;
        Vec2 velocity;
        // Where the emitter's origin was in world space at birth (free mode).
        Vec2 birthOrigin;
        double age = 0.0;
        double life = 0.0;
        float startSize = 0.0f;
        float endSize = 0.0f;
        Color4F startColor;
        Color4F endColor;
    };

    void ageParticles(double dt);
    void emitDueParticles(double dt);
    Particle newParticle(const Vec2& birthOrigin) const;
    Vec2 localPosition(const Particle& particle, const AffineTransform& worldToNode) const;
    void drawParticle(Renderer* renderer, const AffineTransform& worldTransform, const Particle& particle,
                      const Vec2& position) const;

    std::string file_;
    Settings settings_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    double elapsed_ = 0.0;
    uint64_t birthsDue_ = 0;
    bool active_ = true;
};

}  // namespace engine
