/*
 * Turns a property-list file into checked settings, then runs and draws the particles they
 * describe. SettingsReader copies the file's entries over the defaults in settings_, and
 * initWithFile stops at the first entry it refuses. From then on update drives everything: it ages
 * and moves the living in particles_, adds the births now due, and takes a finished emitter out of
 * its parent. Each particle gets its random values once, in newParticle; draw derives the current
 * size, colour and place from its age without changing it.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

using Settings = ParticleSystem::Settings;

// Same tolerance as timers, so a life or duration of n/60 s ends after exactly n frames.
constexpr double TIME_TOLERANCE = 1e-6;
// No finite number is below this, so fields that use it accept negative values. A negative
// variance gives practically the same range as a positive one, because the draw runs both ways
// from the value.
constexpr double NO_MINIMUM = -std::numeric_limits<double>::infinity();

struct NumberField {
    const char* key;
    double minimum;
    void (*assign)(Settings&, double);
};

// The values are stored as float, emissionRate apart. Life may be 0 as far as this table goes;
// fillDefaults refuses it later, on the stored float, so a value too small for a float is caught
// as well.
const NumberField NUMBER_FIELDS[] = {
    {"emissionRate", 0.0, [](Settings& s, double v) { s.emissionRate = v; }},
    {"life", 0.0, [](Settings& s, double v) { s.life.value = static_cast<float>(v); }},
    {"lifeVariance", NO_MINIMUM, [](Settings& s, double v) { s.life.variance = static_cast<float>(v); }},
    {"angle", NO_MINIMUM, [](Settings& s, double v) { s.angle.value = static_cast<float>(v); }},
    {"angleVariance", NO_MINIMUM, [](Settings& s, double v) { s.angle.variance = static_cast<float>(v); }},
    {"speed", NO_MINIMUM, [](Settings& s, double v) { s.speed.value = static_cast<float>(v); }},
    {"speedVariance", NO_MINIMUM, [](Settings& s, double v) { s.speed.variance = static_cast<float>(v); }},
    {"startSize", 0.0, [](Settings& s, double v) { s.startSize.value = static_cast<float>(v); }},
    {"startSizeVariance", NO_MINIMUM,
     [](Settings& s, double v) { s.startSize.variance = static_cast<float>(v); }},
    {"endSize", 0.0, [](Settings& s, double v) { s.endSize.value = static_cast<float>(v); }},
    {"endSizeVariance", NO_MINIMUM,
     [](Settings& s, double v) { s.endSize.variance = static_cast<float>(v); }},
};

struct VectorField {
    const char* key;
    Vec2 Settings::*member;
};

const VectorField VECTOR_FIELDS[] = {{"gravity", &Settings::gravity},
                                     {"sourceVariance", &Settings::sourceVariance}};

struct ColorField {
    const char* key;
    Color4F& (*target)(Settings&);
};

const ColorField COLOR_FIELDS[] = {
    {"startColor", [](Settings& s) -> Color4F& { return s.startColor.value; }},
    {"startColorVariance", [](Settings& s) -> Color4F& { return s.startColor.variance; }},
    {"endColor", [](Settings& s) -> Color4F& { return s.endColor.value; }},
    {"endColorVariance", [](Settings& s) -> Color4F& { return s.endColor.variance; }},
};

// Accepts both number classes, so a file may write 2 or 2.0. A null or other object fails both
// casts and gives false.
bool readNumber(const Ref* value, double* out) {
    if (auto* real = dynamic_cast<const Double*>(value)) {
        *out = real->getValue();
        // NaN must stop here: it compares false with every minimum, so the range checks of the
        // callers would let it through.
        return std::isfinite(*out);
    }
    if (auto* integer = dynamic_cast<const Integer*>(value)) {
        *out = integer->getValue();
        return true;
    }
    return false;
}

// Reads the sub-keys of a dict of numbers; sub-keys left out keep their value.
bool readNumbers(const Ref* value, const std::vector<std::pair<const char*, float*>>& parts) {
    // An empty dict succeeds and changes nothing. Parts are written as they are met, so a failure
    // can leave some already changed; that does no harm while a failed read makes initWithFile
    // give up the whole system.
    auto* dict = dynamic_cast<const Dictionary*>(value);
    if (!dict)
        return false;
    for (const Dictionary::Entry& entry : *dict) {
        auto part =
            std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return entry.key == p.first; });
        double number = 0.0;
        // An unknown sub-key is refused like a bad number, so a mistyped "X" is not silently
        // ignored.
        if (part == parts.end() || !readNumber(entry.object, &number))
            return false;
        *part->second = static_cast<float>(number);
    }
    return true;
}

// Fills settings from a file's dict; the first problem found is kept as a message.
class SettingsReader {
public:
    // Works in two steps because entries may come in any order: endSize can only be copied from
    // startSize once every entry has been seen. One reader serves one file, since given_ is never
    // emptied.
    bool read(const Dictionary& file, Settings* settings) {
        for (const Dictionary::Entry& entry : file) {
            if (!readEntry(entry.key, entry.object, *settings))
                return false;
            given_.insert(entry.key);
        }
        return fillDefaults(*settings);
    }

    const std::string& problem() const { return problem_; }

private:
    // Looks the key up in the three tables first, then among the keys with rules of their own. A
    // new plain number, vector or colour setting needs only a table row here.
    bool readEntry(const std::string& key, const Ref* value, Settings& s) {
        for (const NumberField& field : NUMBER_FIELDS) {
            if (key == field.key)
                return readBoundedNumber(field, value, s);
        }
        for (const VectorField& field : VECTOR_FIELDS) {
            if (key == field.key) {
                Vec2& target = s.*field.member;
                // fail returns false, so the whole expression is true after a good read and
                // otherwise false with the message stored.
                return readNumbers(value, {{"x", &target.x}, {"y", &target.y}}) ||
                       fail(key, "must be a dict of x and y numbers");
            }
        }
        for (const ColorField& field : COLOR_FIELDS) {
            if (key == field.key) {
                Color4F& c = field.target(s);
                return readNumbers(value, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}) ||
                       fail(key, "must be a dict of r, g, b and a numbers");
            }
        }
        if (key == "duration")
            return readDuration(value, s);
        if (key == "maxParticles")
            return readMaxParticles(value, s);
        if (key == "texture")
            return readTexture(value, s);
        if (key == "blending")
            return readChoice(key, value, {"normal", "additive"}, [&](bool second) {
                s.blending = second ? ParticleSystem::Blending::Additive : ParticleSystem::Blending::Normal;
            });
        if (key == "positionMode")
            return readChoice(key, value, {"follow", "free"}, [&](bool second) {
                s.positionMode =
                    second ? ParticleSystem::PositionMode::Free : ParticleSystem::PositionMode::Follow;
            });
        return fail(key, "is not a particle setting");
    }

    bool readBoundedNumber(const NumberField& field, const Ref* value, Settings& s) {
        double number = 0.0;
        // The minimum also picks the message, which knows only the bounds 0 and none; a row with
        // another minimum would need its own wording.
        if (!readNumber(value, &number) || number < field.minimum)
            return fail(field.key, field.minimum == 0.0 ? "must be a number >= 0" : "must be a number");
        field.assign(s, number);
        return true;
    }

    bool readDuration(const Ref* value, Settings& s) {
        double number = 0.0;
        // Only exactly -1 means forever. Other negatives and 0 are refused, which lets
        // isContinuous test just the sign.
        if (!readNumber(value, &number) || (number != -1.0 && number <= 0.0))
            return fail("duration", "must be -1 or a number > 0");
        s.duration = number;
        return true;
    }

    bool readMaxParticles(const Ref* value, Settings& s) {
        // Only an Integer will do: a real 100.0 is refused. The lower bound of 1 also keeps the
        // later casts to unsigned types from wrapping.
        auto* integer = dynamic_cast<const Integer*>(value);
        if (!integer || integer->getValue() < 1)
            return fail("maxParticles", "must be an integer >= 1");
        s.maxParticles = integer->getValue();
        return true;
    }

    bool readTexture(const Ref* value, Settings& s) {
        auto* name = dynamic_cast<const String*>(value);
        if (!name || name->length() == 0)
            return fail("texture", "must be a picture name");
        s.texture = name->getString();
        return true;
    }

    // Calls choose only on a match, with false for the first name and true for the second, so the
    // order of the names must agree with what the caller's lambda does.
    template <class Choose>
    bool readChoice(const std::string& key, const Ref* value,
                    const std::pair<const char*, const char*>& names, Choose choose) {
        auto* text = dynamic_cast<const String*>(value);
        if (text && (text->getString() == names.first || text->getString() == names.second)) {
            choose(text->getString() == names.second);
            return true;
        }
        return fail(key, std::string("must be \"") + names.first + "\" or \"" + names.second + "\"");
    }

    bool fillDefaults(Settings& s) {
        if (!given("texture"))
            return fail("texture", "is missing");
        // Must come before the emissionRate default below, which divides by life.
        if (s.life.value <= 0.0f)
            return fail("life", "must be > 0");
        // Only the value is copied, not the variance: with startSize 20 and no endSize, particles
        // head for 20, give or take endSizeVariance.
        if (!given("endSize"))
            s.endSize.value = s.startSize.value;
        // An endColor with only some channels counts as given, so its other channels do not come
        // from startColor.
        if (!given("endColor"))
            s.endColor.value = s.startColor.value;
        // This rate just keeps the system full: 50 particles living 2 s give 25 births per second.
        if (!given("emissionRate"))
            s.emissionRate = s.maxParticles / static_cast<double>(s.life.value);
        return true;
    }

    bool given(const std::string& key) const { return given_.count(key) > 0; }

    bool fail(const std::string& key, const std::string& why) {
        problem_ = "\"" + key + "\" " + why;
        return false;
    }

    std::set<std::string> given_;
    std::string problem_;
};

// A uniform draw in [-1, 1) from the engine's own generator.
float spread() {
    return RandomSource::internal().uniform() * 2.0f - 1.0f;
}

// With value 1 and variance 0.2 the result lies between 0.8 and 1.2. It can fall below zero, so
// callers that need a size or a life clamp it.
float varied(const ParticleSystem::Varying& varying) {
    return varying.value + varying.variance * spread();
}

float channel(float value, float variance) {
    return std::clamp(value + variance * spread(), 0.0f, 1.0f);
}

// Each channel has its own draw, so a variance on r, g and b shifts the hue as well as the
// brightness.
Color4F varied(const ParticleSystem::VaryingColor& color) {
    const Color4F& v = color.value;
    const Color4F& d = color.variance;
    return Color4F(channel(v.r, d.r), channel(v.g, d.g), channel(v.b, d.b), channel(v.a, d.a));
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Expects unit in 0 to 1, so the result never exceeds by and fits the byte. It rounds to nearest:
// 0.5 of 255 is 127.5 and becomes 128.
uint8_t tinted(float unit, uint8_t by) {
    return static_cast<uint8_t>(std::lround(unit * by));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return createAutoreleasedWith<ParticleSystem>(
        [&](ParticleSystem& system) { return system.initWithFile(file); });
}

bool ParticleSystem::initWithFile(const std::string& file) {
    if (!Node::init())
        return false;
    Dictionary* contents = PlistReader::readFile(file);
    if (!contents)
        return false;
    SettingsReader reader;
    // The settings are checked before the texture is asked for, so a refused file loads no
    // picture.
    if (!reader.read(*contents, &settings_)) {
        log("engine: particle file \"%s\": %s", file.c_str(), reader.problem().c_str());
        FailedLoads::getInstance().report("particle system", file);
        return false;
    }
    file_ = file;
    texture_ = Director::getInstance()->getTextureCache()->addImage(settings_.texture);
    // A missing picture is not a failure: the system still ages and emits, and draw returns early.
    // The retain is paired with the release in the destructor.
    if (texture_)
        texture_->retain();
    // emitDueParticles never goes past maxParticles, so this one allocation lasts for the system's
    // life.
    particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
    scheduleUpdate();
    return true;
}

ParticleSystem::~ParticleSystem() {
    if (texture_)
        texture_->release();
}

bool ParticleSystem::isContinuous() const {
    return settings_.duration < 0.0;
}

// Being inactive is not enough: the particles born last must also have died, or they would vanish
// with the node.
bool ParticleSystem::isFinished() const {
    return !isContinuous() && !active_ && particles_.empty();
}

// Ageing comes first so that the dead make room for births in the same update, and the newborn
// keep age 0 until the next one. Removal comes last, because the parent may hold the last
// reference to this system.
void ParticleSystem::update(float dt) {
    ageParticles(dt);
    emitDueParticles(dt);
    if (isFinished())
        removeFromParentAndCleanup(true);
}

void ParticleSystem::ageParticles(double dt) {
    auto dead = [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.life - TIME_TOLERANCE;
    };
    // The survivors keep their order, so particles_ runs from oldest to youngest and the youngest
    // are drawn on top.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), dead), particles_.end());
    for (Particle& p : particles_) {
        // Velocity changes before the offset uses it: from rest, with gravity y of -100 and dt
        // 0.1, velocity becomes -10 and the offset moves by -1 in this same step.
        p.velocity += settings_.gravity * static_cast<float>(dt);
        p.offset += p.velocity * static_cast<float>(dt);
    }
}

// Births are counted from the start, so rounding never drifts: by time t, floor(rate · t)
// particles are due. Those that find the system full are dropped, not saved up.
void ParticleSystem::emitDueParticles(double dt) {
    if (!active_)
        return;
    elapsed_ += dt;
    // A long last frame must not emit beyond the duration: with a duration of 1 s and elapsed_ at
    // 1.3, births are still counted for 1 s.
    const double emittingTime = isContinuous() ? elapsed_ : std::min(elapsed_, settings_.duration);
    const auto due =
        static_cast<uint64_t>(std::floor(settings_.emissionRate * (emittingTime + TIME_TOLERANCE)));
    // At 10 per second and updates of 0.25 s, due goes from 2 to 5, so 2 and then 3 are born. The
    // time never runs back, which keeps this unsigned difference from wrapping.
    const uint64_t fresh = due - birthsDue_;
    birthsDue_ = due;
    // particles_ never holds more than maxParticles, so this cannot wrap either.
    const auto room = static_cast<uint64_t>(settings_.maxParticles) - particles_.size();
    const uint64_t births = std::min(fresh, room);
    // Found once for all births of this update, and not at all when there are none.
    const Vec2 birthOrigin = births > 0 ? convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
    for (uint64_t i = 0; i < births; ++i)
        particles_.push_back(newParticle(birthOrigin));
    // Tested after the births, so those due at the very end still appear. From here on only
    // ageParticles changes the system, until isFinished holds.
    if (!isContinuous() && elapsed_ >= settings_.duration - TIME_TOLERANCE)
        active_ = false;
}

ParticleSystem::Particle ParticleSystem::newParticle(const Vec2& birthOrigin) const {
    Particle p;
    p.birthOrigin = birthOrigin;
    p.offset = Vec2(settings_.sourceVariance.x * spread(), settings_.sourceVariance.y * spread());
    // An angle of 90 gives the direction (0, 1), so the particle goes up; a negative speed sends
    // it the opposite way.
    const float radians = degreesToRadians(varied(settings_.angle));
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * varied(settings_.speed);
    // A variance larger than the life can draw a negative one; as 0 it ends at the next ageing.
    p.life = std::max(0.0f, varied(settings_.life));
    p.startSize = std::max(0.0f, varied(settings_.startSize));
    p.endSize = std::max(0.0f, varied(settings_.endSize));
    p.startColor = varied(settings_.startColor);
    p.endColor = varied(settings_.endColor);
    return p;
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!renderer || !texture_ || particles_.empty())
        return;
    // Inverted once here rather than for each particle; only free particles use it.
    const AffineTransform worldToNode = worldTransform.inverted();
    renderer->setBlendMode(settings_.blending);
    for (const Particle& p : particles_)
        drawParticle(renderer, worldTransform, p, localPosition(p, worldToNode));
    // The blend mode belongs to the shared renderer, so it is put back for whatever is drawn next.
    renderer->setBlendMode(Renderer::BlendMode::Normal);
}

// Free particles keep their birth place in the world: the emitter's travel since is undone.
Vec2 ParticleSystem::localPosition(const Particle& particle, const AffineTransform& worldToNode) const {
    if (settings_.positionMode == PositionMode::Follow)
        return particle.offset;
    // A particle born with the emitter at world x 100, now at 130, gets -30 plus its offset, and
    // the world transform brings it back to 100 plus the offset. The offset itself stays in node
    // space, so turning or scaling the emitter still affects it.
    return worldToNode.apply(particle.birthOrigin) + particle.offset;
}

void ParticleSystem::drawParticle(Renderer* renderer, const AffineTransform& worldTransform,
                                  const Particle& particle, const Vec2& position) const {
    // Share of the life that has passed, 0 at birth and at most 1. The lower bound on life avoids
    // dividing by zero for a particle whose life was clamped to 0.
    const float t = static_cast<float>(std::min(1.0, particle.age / std::max(particle.life, TIME_TOLERANCE)));
    const float size = lerp(particle.startSize, particle.endSize, t);
    const Size& picture = texture_->getContentSize();
    const float longerSide = std::max(picture.width, picture.height);
    // Also guards the division by longerSide just below.
    if (size <= 0.0f || longerSide <= 0.0f)
        return;
    // Size sets the longer side and the shape is kept: a 64 by 32 picture at size 16 is drawn 16
    // by 8.
    const Size quad = picture * (size / longerSide);
    const Color4F c(lerp(particle.startColor.r, particle.endColor.r, t),
                    lerp(particle.startColor.g, particle.endColor.g, t),
                    lerp(particle.startColor.b, particle.endColor.b, t),
                    lerp(particle.startColor.a, particle.endColor.a, t));
    // The node's displayed colour and opacity scale each particle's own, so fading the node fades
    // its particles.
    const Color4B tint(tinted(c.r, displayedColor_.r), tinted(c.g, displayedColor_.g),
                       tinted(c.b, displayedColor_.b), tinted(c.a, displayedOpacity_));
    // Shifts by half the quad so that the particle's position is its centre; as size changes it
    // grows or shrinks evenly around that point.
    const AffineTransform centred = worldTransform.concat(
        AffineTransform::translation(position.x - quad.width * 0.5f, position.y - quad.height * 0.5f));
    renderer->drawTexturedQuad(texture_, Rect(Vec2::ZERO, picture), quad, centred, tint);
}

std::string ParticleSystem::getDescription() const {
    return "ParticleSystem \"" + file_ + "\"";
}

}  // namespace engine
