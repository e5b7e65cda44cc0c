/*
 * Reads a figure from JSON and turns the names in it into indices and sprite pointers, so that
 * posing needs no lookup by name. `Load` goes from the atlas to bones, slots and clips, because
 * each step looks up names from those before it. A name that cannot be found is reported at the
 * JSON value that holds it.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/assets/AssetStore.h"

#include <algorithm>

namespace Engine {
namespace {

/// -1 when nothing in the list has the name.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : int(found - list.begin());
}

// For names that must exist: `where` is the value blamed in the message. If several entries share
// a name, the first is used.
template <class Named>
int RequireIndex(const std::vector<Named>& list, std::string_view name, const Json& where) {
    const int index = IndexOf(list, name);
    if (index < 0)
        where.Fail(fmt::format("\"{}\" has not been defined", name));
    return index;
}

// Converts pixels to world units with the scale of a default sprite, not that of any sprite in the
// atlas. The zero stands when no position is given.
float2 ReadPosition(const Json& json) {
    float2 pixels{};
    json.Read("position", pixels);
    return pixels / Sprite().pixelsPerUnit;
}

// An empty or absent name is a valid way to show nothing and gives null. Only a name that the
// atlas does not know is an error.
const Sprite* ReadAttachment(const Json& json, const SpriteAtlas& atlas) {
    std::string name;
    json.Read("attachment", name);
    const Sprite* sprite = atlas.Find(name);
    if (!sprite && !name.empty())
        json["attachment"].Fail(fmt::format("the atlas has no sprite \"{}\"", name));
    return sprite;
}

/// The tracks in `field` of a clip, by the index of the bone or slot that each one names.
template <class Key, class Named, class ReadKey>
std::vector<std::vector<Key>> ReadTracks(const Json& clip, std::string_view field, const std::vector<Named>& targets,
                                         ReadKey readKey) {
    // Every bone or slot gets a track, left empty if the clip does not mention it, so `Skeleton`
    // can index by bone or slot without a check.
    std::vector<std::vector<Key>> tracks(targets.size());
    if (!clip.Has(field))
        return tracks;
    for (const auto& [name, keys] : clip[field].Members()) {
        std::vector<Key>& track = tracks[RequireIndex(targets, name, keys)];
        for (const Json& key : keys.Items())
            track.push_back(readKey(key));
        // `Skeleton` searches bone keys by halving and takes the last slot key reached, and both
        // need this order. Equal times are allowed.
        if (!std::ranges::is_sorted(track, {}, &Key::time))
            keys.Fail("the keys are not in the order of time");
    }
    return tracks;
}

// `data` must already hold its atlas, bones and slots, as the tracks are matched against them.
SkeletonData::Clip ReadClip(const Json& json, const SkeletonData& data) {
    SkeletonData::Clip clip{json["name"].As<std::string>(), json["length"].As<float>()};
    // A looping animator takes the time modulo the length, which needs a length above zero.
    if (clip.length <= 0)
        json["length"].Fail("must be more than zero");
    json.Read("loop", clip.loop);
    clip.boneKeys = ReadTracks<SkeletonData::BoneKey>(json, "bones", data.bones, [](const Json& key) {
        SkeletonData::BoneKey read{key["time"].As<float>(), ReadPosition(key)};
        key.Read("rotation", read.rotation);
        return read;
    });
    clip.slotKeys = ReadTracks<SkeletonData::AttachmentKey>(json, "slots", data.slots, [&](const Json& key) {
        return SkeletonData::AttachmentKey{key["time"].As<float>(), ReadAttachment(key, *data.atlas)};
    });
    return clip;
}

} // namespace

std::unique_ptr<SkeletonData> SkeletonData::Load(const std::string& key) {
    const Json json = AssetStore::Get().ReadJson(key);
    auto data = std::make_unique<SkeletonData>();
    // Searches only the bones read so far.
    const auto boneIn = [&](const Json& field) { return RequireIndex(data->bones, field.As<std::string>(), field); };

    data->atlas = &AssetStore::Get().Resolve<SpriteAtlas>(json["atlas"]);
    // A parent must stand earlier in the file than its children, or the lookup fails. So a
    // parent's index is always below the child's, as `Skeleton::Pose` requires: with "body" at 0,
    // an "arm" listed next gets parent 0, and a bone without a parent gets -1.
    for (const Json& bone : json["bones"].Items())
        data->bones.push_back(
            {bone["name"].As<std::string>(), bone.Has("parent") ? boneIn(bone["parent"]) : -1, ReadPosition(bone)});
    for (const Json& slot : json["slots"].Items())
        data->slots.push_back(
            {slot["name"].As<std::string>(), boneIn(slot["bone"]), ReadAttachment(slot, *data->atlas)});
    for (const Json& clip : json.Items("clips"))
        data->clips.push_back(ReadClip(clip, *data));
    return data;
}

int SkeletonData::SlotIndex(std::string_view name) const {
    const int index = IndexOf(slots, name);
    if (index < 0)
        throw Error("{}: has no slot \"{}\"", Key(), name);
    return index;
}

// Returns a reference into `clips`, which `Skeleton` keeps while it plays. The list must therefore
// not change after loading.
const SkeletonData::Clip& SkeletonData::GetClip(std::string_view name) const {
    const int index = IndexOf(clips, name);
    if (index < 0)
        throw Error("{}: has no clip \"{}\"", Key(), name);
    return clips[index];
}

} // namespace Engine
