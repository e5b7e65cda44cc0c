/*
 * Turns the sprites of an atlas into clip tables. `CreateAnimData` parses each sprite name and
 * adds its rectangle, then `ParseInfos` groups the entries by picture, sorts each group by frame
 * and appends it to the shared list of rectangles.
 */
#include "game/render/AnimDataHelper.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace QEL::inline Other::AnimDataHelper {
namespace {

/// Takes the last "_" and what follows it off `text`, and returns the latter.
std::string TakeLastPart(std::string& text) {
    // The text must contain a "_", which `ParsePngName` makes sure of by counting them; without
    // one, `erase` would throw.
    const std::size_t mark = text.rfind('_');
    std::string part = text.substr(mark + 1);
    text.erase(mark);
    return part;
}

std::vector<std::vector<PngInfo>> GroupByPicture(std::span<const PngInfo> entries) {
    std::vector<std::vector<PngInfo>> groups;
    std::map<std::string, std::size_t> groupOf;
    std::set<std::string> names;
    for (const PngInfo& entry : entries) {
        if (!names.insert(entry.name).second)
            throw Error("there are two frames \"{}\"", entry.name);
        // The index is that of the group about to be added. `emplace` succeeds only for a new
        // picture, so a known one keeps its group.
        if (groupOf.emplace(entry.picture, groups.size()).second)
            groups.emplace_back();
        groups[groupOf[entry.picture]].push_back(entry);
    }
    return groups;
}

} // namespace

AnimData CreateAnimData(const SpriteAtlas& atlas) {
    try {
        std::vector<PngInfo> entries;
        for (const Sprite& sprite : atlas.Sprites())
            entries.emplace_back(ParsePngName(sprite.name)).uv = GetAtlasSpriteUV(sprite);
        return ParseInfos(entries);
    } catch (const Error& error) {
        throw Error("{}: {}", atlas.Key(), error.what());
    }
}

PngInfo ParsePngName(std::string name) {
    constexpr std::string_view kCopyMark = "(Clone)";
    // The search resumes where the mark was cut out, so marks that follow each other directly are
    // all removed.
    for (std::size_t at = name.find(kCopyMark); at != std::string::npos; at = name.find(kCopyMark, at))
        name.erase(at, kCopyMark.size());
    if (std::ranges::count(name, '_') < 2) {
        Log::Error("文件命名格式错误: {}, 命名格式为*(图片名)_*(动画名)_*(帧数).png", name);
        // Picture and anim stay empty, so `ParseInfos` gathers all such names in one clip with the
        // key "-".
        return {name};
    }

    PngInfo info{.name = name, .picture = name};
    const std::string frame = TakeLastPart(info.picture);
    info.anim = TakeLastPart(info.picture);
    std::erase(info.picture, '_');

    // The whole part has to be a number: "01" gives 1, while "1a" stops early and raises the
    // error.
    const char* last = frame.data() + frame.size();
    if (const auto [end, failure] = std::from_chars(frame.data(), last, info.frame);
        failure != std::errc() || end != last)
        throw Error("\"{}\" does not end in a frame number", name);
    return info;
}

AnimData ParseInfos(std::span<const PngInfo> entries) {
    AnimData data;
    for (std::vector<PngInfo>& frames : GroupByPicture(entries)) {
        std::ranges::stable_sort(frames, {}, &PngInfo::frame);
        // The anim comes from the lowest frame alone. Different pairs can still meet in one key:
        // "a-b" with "c" and "a" with "b-c" both give "a-b-c".
        const std::string key = frames.front().picture + "-" + frames.front().anim;
        if (!data.animMaps.emplace(key, int(data.animInfos.size())).second)
            throw Error("there are two clips \"{}\"", key);
        // Taken before the frames are appended, so the size is the place of the first one: clips
        // of 4 and 6 frames get the indices 0 and 4.
        data.animInfos.push_back({int(data.uvs.size()), int(frames.size()), float(frames.size()) / FPS});
        for (const PngInfo& frame : frames)
            data.uvs.push_back(frame.uv);
    }
    return data;
}

} // namespace QEL::inline Other::AnimDataHelper
