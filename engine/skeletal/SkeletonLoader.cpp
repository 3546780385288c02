/*
 * Loads a skeleton and its atlas into shared, read-only data, or logs the reason and returns null.
 * Both texts are read first, then the atlas is parsed, then the JSON is walked section by section.
 * The order matters because names are resolved to indices or region pointers on the spot, against
 * what is already in the data. Checks happen here, so that later code can index bones, vertices
 * and regions without repeating them. The reader shares one error string among its methods, and
 * the first refusal ends the whole load.
 */
#include "engine/skeletal/SkeletonLoader.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonReader.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

namespace {

using Value = rapidjson::Value;

// Reads one file's JSON into skeleton data; every refusal leaves its reason in `error`.
class JsonSkeletonReader {
public:
    // Holds references, so the data and the error string must outlive the reader. The data must
    // already own its atlas, and the string must be empty, because the section readers take any
    // text in it as a failure.
    JsonSkeletonReader(SkeletonData& data, float scale, std::string& error)
        : data_(data), scale_(scale), error_(error) {}

    // The sections are read in order of dependence, whatever their order in the file: slots name
    // bones, skins name slots and weight bones, and animations name bones, slots, events and
    // attachments of skins. The && chain stops at the first failure, so a later reader can count
    // on complete earlier lists.
    bool read(const Value& root) {
        return keysAllowed(root, {"bones", "slots", "skins", "events", "animations"}, "the file") &&
               readBones(root) && readSlots(root) && readSkins(root) && readEvents(root) &&
               readAnimations(root);
    }

private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }

    // Refuses an unknown key instead of skipping it, so a misspelt or unsupported setting stops
    // the load rather than changing the picture silently. It also proves that the value is an
    // object, which RapidJSON requires before members are looked up; call it before the field
    // readers.
    bool keysAllowed(const Value& object, std::initializer_list<const char*> allowed,
                     const std::string& where) {
        if (!object.IsObject())
            return fail(where + " is not an object");
        for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
            bool known = false;
            for (const char* key : allowed)
                known = known || member->name.GetString() == std::string(key);
            if (!known)
                return fail("unsupported \"" + std::string(member->name.GetString()) + "\" in " + where);
        }
        return true;
    }

    // An absent key gives the fallback, but a null is present and not a number, so it is refused.
    bool number(const Value& object, const char* key, float fallback, float& out, const std::string& where) {
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd()) {
            out = fallback;
            return true;
        }
        if (!member->value.IsNumber())
            return fail("\"" + std::string(key) + "\" of " + where + " is not a number");
        out = member->value.GetFloat();
        return true;
    }

    // For required texts: absent, null and other types are refused, while an empty text passes.
    bool text(const Value& object, const char* key, std::string& out, const std::string& where) {
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd() || !member->value.IsString())
            return fail(where + " needs the text \"" + key + "\"");
        out = member->value.GetString();
        return true;
    }

    // Absent or null gives none.
    bool optionalText(const Value& object, const char* key, std::optional<std::string>& out,
                      const std::string& where) {
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd() || member->value.IsNull()) {
            out.reset();
            return true;
        }
        if (!member->value.IsString())
            return fail("\"" + std::string(key) + "\" of " + where + " is not a text");
        out = std::string(member->value.GetString());
        return true;
    }

    bool colour(const Value& object, const char* key, Color4F& out, const std::string& where) {
        std::optional<std::string> hex;
        if (!optionalText(object, key, hex, where))
            return false;
        // Leaves `out` untouched when the colour is absent or null, so the caller's initial value
        // acts as the default.
        if (!hex)
            return true;
        if (hex->size() != 8 || hex->find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return fail("\"" + std::string(key) + "\" of " + where + " is not RRGGBBAA");
        // Two hex digits per channel, divided by 255: "ff8000ff" gives 1, about 0.502, 0 and 1.
        // The digits were checked above because strtol would stop quietly at a bad one.
        float channels[4];
        for (int i = 0; i < 4; ++i)
            channels[i] = std::strtol(hex->substr(2 * i, 2).c_str(), nullptr, 16) / 255.0f;
        out = Color4F(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }

    // Appends to `out` without clearing it, so callers pass an empty vector. The factor applies to
    // each item; lists that mix positions with indices or weights must pass 1 and scale later.
    bool numbers(const Value& object, const char* key, std::vector<float>& out, float factor,
                 const std::string& where) {
        const auto member = object.FindMember(key);
        if (member == object.MemberEnd() || !member->value.IsArray())
            return fail(where + " needs the list \"" + key + "\"");
        for (const Value& item : member->value.GetArray()) {
            if (!item.IsNumber())
                return fail("\"" + std::string(key) + "\" of " + where + " holds a non-number");
            out.push_back(item.GetFloat() * factor);
        }
        return true;
    }

    // Has three outcomes: null with no error for an absent section, the value for a good one, and
    // the value with the error set for a wrong type. The pointer alone can't tell the last two
    // apart, so callers check error_ before using it.
    const Value* section(const Value& root, const char* name, bool wantArray) {
        const auto member = root.FindMember(name);
        if (member == root.MemberEnd())
            return nullptr;
        if (wantArray ? !member->value.IsArray() : !member->value.IsObject()) {
            fail(std::string("\"") + name + "\" is not " + (wantArray ? "a list" : "an object"));
            return &member->value;
        }
        return &member->value;
    }

    bool readBones(const Value& root) {
        const Value* bones = section(root, "bones", true);
        if (!error_.empty())
            return false;
        if (!bones || bones->Empty())
            return fail("a skeleton needs at least one bone");
        for (const Value& item : bones->GetArray()) {
            SkeletonData::Bone bone;
            const std::string where = "a bone";
            if (!keysAllowed(item, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"},
                             where) ||
                !text(item, "name", bone.name, where))
                return false;
            std::optional<std::string> parent;
            if (!optionalText(item, "parent", parent, where))
                return false;
            if (parent) {
                // The lookup sees just the bones read before this one, so a parent must come first
                // in the file. A parent index is therefore always lower than its child's, which
                // rules out cycles and lets one forward pass update the world transforms. The same
                // lookup refuses a parent on the first bone, as the list is still empty.
                bone.parent = data_.findBoneIndex(*parent);
                if (bone.parent < 0)
                    return fail("bone \"" + bone.name + "\" names the unknown parent \"" + *parent + "\"");
            } else if (!data_.bones.empty()) {
                return fail("bone \"" + bone.name + "\" has no parent; only the first bone may be the root");
            }
            SkeletonBone::Local& setup = bone.setup;
            if (!number(item, "length", 0, bone.length, where) || !number(item, "x", 0, setup.x, where) ||
                !number(item, "y", 0, setup.y, where) ||
                !number(item, "rotation", 0, setup.rotation, where) ||
                !number(item, "scaleX", 1, setup.scaleX, where) ||
                !number(item, "scaleY", 1, setup.scaleY, where))
                return false;
            // The data scale applies to lengths and positions; rotation and scale factors have no
            // length unit and stay as read. With scale 0.5, a bone at x 40 with scaleX 2 is stored
            // at x 20, still with scaleX 2.
            bone.length *= scale_;
            setup.x *= scale_;
            setup.y *= scale_;
            data_.bones.push_back(bone);
        }
        return true;
    }

    bool readSlots(const Value& root) {
        const Value* slots = section(root, "slots", true);
        if (!error_.empty())
            return false;
        if (!slots)
            return true;
        for (const Value& item : slots->GetArray()) {
            SkeletonData::Slot slot;
            std::string bone;
            const std::string where = "a slot";
            if (!keysAllowed(item, {"name", "bone", "attachment", "color"}, where) ||
                !text(item, "name", slot.name, where) || !text(item, "bone", bone, where) ||
                !optionalText(item, "attachment", slot.attachment, where) ||
                !colour(item, "color", slot.color, where))
                return false;
            // Stores the index in place of the name, so the bone list must keep its order from
            // here on.
            slot.bone = data_.findBoneIndex(bone);
            if (slot.bone < 0)
                return fail("slot \"" + slot.name + "\" is on the unknown bone \"" + bone + "\"");
            data_.slots.push_back(slot);
        }
        return true;
    }

    bool readSkins(const Value& root) {
        const Value* skins = section(root, "skins", false);
        if (!error_.empty())
            return false;
        if (!skins)
            return true;
        for (auto skinMember = skins->MemberBegin(); skinMember != skins->MemberEnd(); ++skinMember) {
            SkeletonSkin skin(skinMember->name.GetString());
            const std::string where = "skin \"" + skin.getName() + "\"";
            if (!skinMember->value.IsObject())
                return fail(where + " is not an object");
            for (auto slotMember = skinMember->value.MemberBegin();
                 slotMember != skinMember->value.MemberEnd(); ++slotMember) {
                // Skin entries are keyed by slot name in the file but stored by slot index, hence
                // the need for a complete slot list.
                const int slot = data_.findSlotIndex(slotMember->name.GetString());
                if (slot < 0)
                    return fail(where + " names the unknown slot \"" + slotMember->name.GetString() + "\"");
                if (!slotMember->value.IsObject())
                    return fail(where + " has a slot entry that is not an object");
                for (auto entry = slotMember->value.MemberBegin(); entry != slotMember->value.MemberEnd();
                     ++entry) {
                    if (!readAttachment(skin, slot, entry->name.GetString(), entry->value))
                        return false;
                }
            }
            // A skin joins the data once all its attachments are read. The move leaves `skin`
            // spent, and the next turn builds a new one.
            data_.skins.push_back(std::move(skin));
        }
        return true;
    }

    // The pointer leads into the atlas that the data owns, so attachments holding it depend on
    // that atlas staying in place. Null comes with the error already set, so callers just return
    // false.
    const SkeletonAtlas::Region* region(const std::string& path) {
        const SkeletonAtlas::Region* found = data_.atlas->findRegion(path);
        if (!found)
            fail("the atlas has no region \"" + path + "\"");
        return found;
    }

    bool readAttachment(SkeletonSkin& skin, int slot, const std::string& name, const Value& item) {
        const std::string where = "attachment \"" + name + "\"";
        if (!item.IsObject())
            return fail(where + " is not an object");
        // An entry without "type" is a region, and one without "path" uses its own name to find
        // the atlas picture. HasMember guards both reads because text() refuses an absent key.
        std::string type = "region";
        if (item.HasMember("type") && !text(item, "type", type, where))
            return false;
        std::string path = name;
        if (item.HasMember("path") && !text(item, "path", path, where))
            return false;
        if (type == "region")
            return readRegion(skin, slot, name, path, item, where);
        if (type == "boundingbox") {
            std::vector<float> vertices;
            if (!keysAllowed(item, {"type", "vertices"}, where) ||
                !numbers(item, "vertices", vertices, scale_, where))
                return false;
            // Three corners of two floats make the minimum of 6; the even count ensures that no x
            // is left without its y.
            if (vertices.size() < 6 || vertices.size() % 2 != 0)
                return fail(where + " needs at least three x, y pairs");
            skin.add(slot, SkeletonAttachment::makeBoundingBox(name, std::move(vertices)));
            return true;
        }
        if (type == "mesh" || type == "skinnedmesh")
            return readMesh(skin, slot, name, path, item, where, type == "skinnedmesh");
        return fail(where + " has the unsupported type \"" + type + "\"");
    }

    bool readRegion(SkeletonSkin& skin, int slot, const std::string& name, const std::string& path,
                    const Value& item, const std::string& where) {
        SkeletonAttachment::RegionBox box;
        if (!keysAllowed(item, {"type", "path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"},
                         where) ||
            !number(item, "x", 0, box.x, where) || !number(item, "y", 0, box.y, where) ||
            !number(item, "rotation", 0, box.rotation, where) ||
            !number(item, "scaleX", 1, box.scaleX, where) || !number(item, "scaleY", 1, box.scaleY, where) ||
            !number(item, "width", 0, box.width, where) || !number(item, "height", 0, box.height, where))
            return false;
        // Width and height fall back to 0 above, so this check also makes both keys mandatory.
        if (box.width <= 0 || box.height <= 0)
            return fail(where + " needs a positive width and height");
        // Only the position and size take the data scale. The box's own scaleX and scaleY are
        // applied when the corners are built, and scaling them here too would count the data scale
        // twice.
        box.x *= scale_;
        box.y *= scale_;
        box.width *= scale_;
        box.height *= scale_;
        const SkeletonAtlas::Region* found = region(path);
        if (!found)
            return false;
        skin.add(slot, SkeletonAttachment::makeRegion(name, path, box, found));
        return true;
    }

    bool readMesh(SkeletonSkin& skin, int slot, const std::string& name, const std::string& path,
                  const Value& item, const std::string& where, bool skinned) {
        std::vector<float> vertices, uvs, triangleValues;
        if (!keysAllowed(item, {"type", "path", "vertices", "uvs", "triangles"}, where) ||
            !numbers(item, "vertices", vertices, 1.0f, where) || !numbers(item, "uvs", uvs, 1.0f, where) ||
            !numbers(item, "triangles", triangleValues, 1.0f, where))
            return false;
        // The u, v pairs set the vertex count for both mesh kinds; the vertex list and the
        // triangle corners are checked against it. Vertices are read with factor 1 above, because
        // a skinned list also carries counts, bone indices and weights.
        const std::size_t count = uvs.size() / 2;
        if (count < 3 || uvs.size() % 2 != 0)
            return fail(where + " needs at least three u, v pairs");
        if (!(skinned ? scaleWeighted(vertices, count, where) : scalePlain(vertices, count, where)))
            return false;
        std::vector<int> triangles;
        for (float value : triangleValues) {
            // Triangle corners arrive as floats. Converting back and comparing refuses fractions:
            // 1.5 becomes 1, which differs from 1.5. With 4 vertices, the accepted values are 0 to
            // 3.
            const int index = static_cast<int>(value);
            if (index < 0 || static_cast<std::size_t>(index) >= count || static_cast<float>(index) != value)
                return fail(where + " has a triangle corner that is not one of its vertices");
            triangles.push_back(index);
        }
        // Checked after the corners, so a bad index is reported before an incomplete triangle.
        if (triangles.empty() || triangles.size() % 3 != 0)
            return fail(where + " needs whole triangles");
        const SkeletonAtlas::Region* found = region(path);
        if (!found)
            return false;
        skin.add(slot, skinned
                           ? SkeletonAttachment::makeSkinnedMesh(name, path, std::move(vertices),
                                                                 std::move(uvs), std::move(triangles), found)
                           : SkeletonAttachment::makeMesh(name, path, std::move(vertices), std::move(uvs),
                                                          std::move(triangles), found));
        return true;
    }

    bool scalePlain(std::vector<float>& vertices, std::size_t count, const std::string& where) {
        // Both lists must agree, since drawing pairs each vertex with the texture point of the
        // same index.
        if (vertices.size() != count * 2)
            return fail(where + " needs one x, y pair per u, v pair");
        for (float& value : vertices)
            value *= scale_;
        return true;
    }

    // Per vertex: n, then n × (bone, x, y, weight).
    bool scaleWeighted(std::vector<float>& weighted, std::size_t count, const std::string& where) {
        // Walks the list just as computeWorldVertices does later without checks, so a change of
        // layout must be made in both. Two vertices with one and two bones take (1 + 4) + (1 + 8)
        // = 14 floats, and `at` must end on 14.
        std::size_t at = 0;
        for (std::size_t vertex = 0; vertex < count; ++vertex) {
            // Reaching the end of the list early counts as zero influences and is refused. The
            // size test covers the count and all its groups of four, so the reads in the inner
            // loop stay within the list.
            const int influences = at < weighted.size() ? static_cast<int>(weighted[at]) : 0;
            if (influences < 1 || at + 1 + 4 * static_cast<std::size_t>(influences) > weighted.size())
                return fail(where + " has a vertex without whole bone weights");
            ++at;
            for (int k = 0; k < influences; ++k, at += 4) {
                const int bone = static_cast<int>(weighted[at]);
                if (bone < 0 || static_cast<std::size_t>(bone) >= data_.bones.size())
                    return fail(where + " weights an unknown bone");
                // Only x and y are lengths; scaling the bone index or the weight would break the
                // skinning.
                weighted[at + 1] *= scale_;
                weighted[at + 2] *= scale_;
            }
        }
        // Leftover floats mean that the list and the u, v pairs disagree on the number of
        // vertices.
        if (at != weighted.size())
            return fail(where + " has more weights than vertices");
        return true;
    }

    bool readEvents(const Value& root) {
        const Value* events = section(root, "events", false);
        if (!error_.empty())
            return false;
        if (!events)
            return true;
        for (auto member = events->MemberBegin(); member != events->MemberEnd(); ++member) {
            SkeletonData::Event event;
            event.name = member->name.GetString();
            const std::string where = "event \"" + event.name + "\"";
            // number() writes floats, so the integer goes through a local and is cut toward zero:
            // 2.9 is stored as 2.
            float intValue = 0;
            if (!keysAllowed(member->value, {"int", "float", "string"}, where) ||
                !number(member->value, "int", 0, intValue, where) ||
                !number(member->value, "float", 0, event.floatValue, where) ||
                !optionalText(member->value, "string", event.stringValue, where))
                return false;
            // These values become the defaults for animation keys that fire the event.
            event.intValue = static_cast<int>(intValue);
            data_.events.push_back(event);
        }
        return true;
    }

    bool readAnimations(const Value& root) {
        const Value* animations = section(root, "animations", false);
        if (!error_.empty())
            return false;
        if (!animations)
            return true;
        for (auto member = animations->MemberBegin(); member != animations->MemberEnd(); ++member) {
            const std::string name = member->name.GetString();
            const std::string where = "animation \"" + name + "\"";
            // Bone and slot timelines share one list, bones first; each timeline carries its kind
            // and target index.
            std::vector<SkeletalTimeline> timelines;
            std::vector<SkeletalAnimation::EventKey> events;
            if (!keysAllowed(member->value, {"bones", "slots", "events"}, where) ||
                !readBoneTimelines(member->value, timelines, where) ||
                !readSlotTimelines(member->value, timelines, where) ||
                !readEventKeys(member->value, events, where))
                return false;
            data_.animations.emplace_back(name, std::move(timelines), std::move(events));
        }
        return true;
    }

    // Walks the two levels of a section, target name and then timeline name, and hands each key
    // list to `each`. An absent section counts as success, and the first false from `each` stops
    // the walk. The list check here is what lets readKeys call GetArray directly.
    template <class Each>
    bool forEachTarget(const Value& animation, const char* section, const std::string& where, Each each) {
        const auto member = animation.FindMember(section);
        if (member == animation.MemberEnd())
            return true;
        if (!member->value.IsObject())
            return fail("\"" + std::string(section) + "\" of " + where + " is not an object");
        for (auto target = member->value.MemberBegin(); target != member->value.MemberEnd(); ++target) {
            if (!target->value.IsObject())
                return fail(where + " keys \"" + target->name.GetString() +
                            "\" with something not an object");
            for (auto line = target->value.MemberBegin(); line != target->value.MemberEnd(); ++line) {
                if (!line->value.IsArray())
                    return fail(where + " has a timeline that is not a list");
                if (!each(std::string(target->name.GetString()), std::string(line->name.GetString()),
                          line->value))
                    return false;
            }
        }
        return true;
    }

    bool readBoneTimelines(const Value& animation, std::vector<SkeletalTimeline>& timelines,
                           const std::string& where) {
        return forEachTarget(
            animation, "bones", where,
            [&](const std::string& bone, const std::string& kind, const Value& keys) {
                const int index = data_.findBoneIndex(bone);
                if (index < 0)
                    return fail(where + " keys the unknown bone \"" + bone + "\"");
                // Gets its value in one of the three branches; the last else returns, so the
                // variable is never used unset.
                SkeletalTimeline::Kind timelineKind;
                if (kind == "rotate")
                    timelineKind = SkeletalTimeline::Kind::Rotate;
                else if (kind == "translate")
                    timelineKind = SkeletalTimeline::Kind::Translate;
                else if (kind == "scale")
                    timelineKind = SkeletalTimeline::Kind::Scale;
                else
                    return fail(where + " has the unsupported bone timeline \"" + kind + "\"");
                // The timeline is added first and filled in place. The reference from back() stays
                // good during readKeys, which adds keys to that timeline but none to the outer
                // vector.
                timelines.emplace_back(timelineKind, index);
                return readKeys(keys, timelines.back(), where + " " + kind + " of \"" + bone + "\"");
            });
    }

    bool readSlotTimelines(const Value& animation, std::vector<SkeletalTimeline>& timelines,
                           const std::string& where) {
        return forEachTarget(
            animation, "slots", where,
            [&](const std::string& slot, const std::string& kind, const Value& keys) {
                const int index = data_.findSlotIndex(slot);
                if (index < 0)
                    return fail(where + " keys the unknown slot \"" + slot + "\"");
                // Checked before the timeline is added, so the choice below can treat anything
                // that isn't "color" as an attachment.
                if (kind != "attachment" && kind != "color")
                    return fail(where + " has the unsupported slot timeline \"" + kind + "\"");
                timelines.emplace_back(
                    kind == "color" ? SkeletalTimeline::Kind::Color : SkeletalTimeline::Kind::Attachment,
                    index);
                return readKeys(keys, timelines.back(), where + " " + kind + " of \"" + slot + "\"");
            });
    }

    bool readKeys(const Value& keys, SkeletalTimeline& timeline, const std::string& where) {
        const SkeletalTimeline::Kind kind = timeline.getKind();
        for (const Value& item : keys.GetArray()) {
            SkeletalTimeline::Key key;
            float time = 0;
            if (!number(item, "time", 0, time, where))
                return false;
            key.time = time;
            // Keys must not go back in time, but equal times pass: 0, 0.5, 0.5 is accepted, while
            // 0.5 followed by 0.4 is refused.
            if (!timeline.getKeys().empty() && key.time < timeline.getKeys().back().time)
                return fail(where + " has keys out of time order");
            if (!readCurve(item, key, where) || !readKeyValues(item, kind, timeline.getTarget(), key, where))
                return false;
            timeline.addKey(key);
        }
        return true;
    }

    // An absent or null curve means the same as "linear". Anything else but "stepped" is refused,
    // so an unsupported easing isn't played as a straight line.
    bool readCurve(const Value& item, SkeletalTimeline::Key& key, const std::string& where) {
        std::optional<std::string> curve;
        if (!optionalText(item, "curve", curve, where))
            return false;
        if (curve && *curve != "linear" && *curve != "stepped")
            return fail(where + " has the unsupported curve \"" + *curve + "\"");
        key.stepped = curve && *curve == "stepped";
        return true;
    }

    bool readKeyValues(const Value& item, SkeletalTimeline::Kind kind, int target, SkeletalTimeline::Key& key,
                       const std::string& where) {
        // The allowed keys depend on the kind, so a rotate key with "x" is refused. An attachment
        // key can't carry a "curve", even though readCurve has accepted it by then.
        switch (kind) {
            case SkeletalTimeline::Kind::Rotate:
                return keysAllowed(item, {"time", "angle", "curve"}, where) &&
                       number(item, "angle", 0, key.values[0], where);
            case SkeletalTimeline::Kind::Translate:
            case SkeletalTimeline::Kind::Scale: {
                // A missing axis takes the neutral value: 1 for scale, 0 for translation. A scale
                // key with just x 2 therefore means (2, 1).
                const float fallback = kind == SkeletalTimeline::Kind::Scale ? 1.0f : 0.0f;
                if (!keysAllowed(item, {"time", "x", "y", "curve"}, where) ||
                    !number(item, "x", fallback, key.values[0], where) ||
                    !number(item, "y", fallback, key.values[1], where))
                    return false;
                // Translations are lengths and take the data scale, matching the bones' setup
                // positions; scale factors stay as they are.
                if (kind == SkeletalTimeline::Kind::Translate) {
                    key.values[0] *= scale_;
                    key.values[1] *= scale_;
                }
                return true;
            }
            case SkeletalTimeline::Kind::Color: {
                Color4F value;
                if (!keysAllowed(item, {"time", "color", "curve"}, where) ||
                    !colour(item, "color", value, where))
                    return false;
                key.values[0] = value.r;
                key.values[1] = value.g;
                key.values[2] = value.b;
                key.values[3] = value.a;
                return true;
            }
            case SkeletalTimeline::Kind::Attachment:
                if (!keysAllowed(item, {"time", "name"}, where) ||
                    !optionalText(item, "name", key.attachment, where))
                    return false;
                // An absent or null name passes as no attachment. A name has to exist for this
                // slot in at least one skin, not in each of them, so a lookup in one particular
                // skin can still find nothing.
                if (key.attachment && !inAnySkin(target, *key.attachment))
                    return fail(where + " shows \"" + *key.attachment + "\", which no skin has for the slot");
                return true;
        }
        return false;
    }

    bool inAnySkin(int slot, const std::string& name) const {
        for (const SkeletonSkin& skin : data_.skins) {
            if (skin.find(slot, name))
                return true;
        }
        return false;
    }

    bool readEventKeys(const Value& animation, std::vector<SkeletalAnimation::EventKey>& keys,
                       const std::string& where) {
        const auto member = animation.FindMember("events");
        if (member == animation.MemberEnd())
            return true;
        if (!member->value.IsArray())
            return fail("\"events\" of " + where + " is not a list");
        for (const Value& item : member->value.GetArray()) {
            std::string name;
            if (!keysAllowed(item, {"time", "name", "int", "float", "string"}, where) ||
                !text(item, "name", name, where))
                return false;
            SkeletalAnimation::EventKey key;
            key.event = data_.findEventIndex(name);
            if (key.event < 0)
                return fail(where + " fires the unknown event \"" + name + "\"");
            // The reference is good for this loop, since the event list is complete and no longer
            // grows.
            const SkeletonData::Event& defaults = data_.events[static_cast<std::size_t>(key.event)];
            float time = 0, intValue = 0;
            // Starts from the event's own text, which the key may replace below.
            key.stringValue = defaults.stringValue;
            if (!number(item, "time", 0, time, where) ||
                !number(item, "int", static_cast<float>(defaults.intValue), intValue, where) ||
                !number(item, "float", defaults.floatValue, key.floatValue, where))
                return false;
            // The HasMember test keeps two cases apart: an absent "string" leaves the default,
            // while an explicit null clears it. Without the test, optionalText would clear the
            // default for absent keys too.
            if (item.HasMember("string") && !optionalText(item, "string", key.stringValue, where))
                return false;
            key.time = time;
            key.intValue = static_cast<int>(intValue);
            keys.push_back(key);
        }
        return true;
    }

    SkeletonData& data_;
    float scale_;
    std::string& error_;
};

// Keeps the trailing slash that the atlas parser expects: "armature/a.atlas" gives "armature/",
// and a bare "a.atlas" gives an empty folder.
std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// The whole file, or false (reported as a failed load) when it is missing or unreadable.
bool readWhole(const std::string& file, std::string& text) {
    FileUtils* files = FileUtils::getInstance();
    text = files->isFileExist(file) ? files->getStringFromFile(file) : "";
    // An empty file ends up here as well, and is reported like a missing one.
    if (text.empty()) {
        FailedLoads::getInstance().report("skeleton", file);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLoader::load(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    std::string json, atlasText;
    // The || stops after a failed skeleton file, so the atlas is then neither read nor reported.
    if (!readWhole(skeletonFile, json) || !readWhole(atlasFile, atlasText))
        return nullptr;
    auto data = std::make_shared<SkeletonData>();
    std::string error;
    // The atlas comes before the JSON because region and mesh attachments look up their pictures
    // while they are read. Page pictures are searched for beside the atlas file, not beside the
    // skeleton file.
    data->atlas = SkeletonAtlas::parse(atlasText, folderOf(atlasFile), &error);
    if (!data->atlas) {
        log("engine: skeleton atlas \"%s\" refused: %s", atlasFile.c_str(), error.c_str());
        return nullptr;
    }
    rapidjson::Document document;
    if (!JsonReader::parse(json, document, &error)) {
        log("engine: skeleton \"%s\" refused: not JSON (%s)", skeletonFile.c_str(), error.c_str());
        return nullptr;
    }
    JsonSkeletonReader reader(*data, scale, error);
    // A refusal can leave the data half filled. It is still held only by this function, so
    // returning null destroys it together with its atlas, and callers never see a partial
    // skeleton.
    if (!reader.read(document)) {
        log("engine: skeleton \"%s\" refused: %s", skeletonFile.c_str(), error.c_str());
        return nullptr;
    }
    return data;
}

}  // namespace engine
