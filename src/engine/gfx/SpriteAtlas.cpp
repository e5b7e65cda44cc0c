/*
 * Packs pictures into one texture and finds the sprites in it by name. `Load` first gathers
 * cuttings, from a manifest or a single PNG file, then packs a box for each, and finally pastes
 * the pixels and points each sprite at its new place. Until that last step a sprite's `rect`
 * refers to its source picture.
 */
#include "engine/gfx/SpriteAtlas.h"

#include "engine/assets/AssetStore.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

#include <filesystem>

namespace Engine {
namespace {

/// Each sprite's edge pixels are repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int kExtrusion = 1;
constexpr int kSmallestSide = 64, kLargestSide = 4096;

/// A sprite whose `rect` still refers to the picture that it was cut from.
struct Cutting {
    Sprite sprite;
    // Shared, because the frames of a strip are all cut from the same picture.
    std::shared_ptr<const Image> picture;
};

// Counts from 1 with at least two digits: index 0 of "walk" is "walk_01", index 99 is "walk_100".
std::string FrameName(std::string_view strip, std::size_t index) {
    return fmt::format("{}_{:02}", strip, index + 1);
}

Cutting WholePicture(std::string name, const std::string& key) {
    auto picture = std::make_shared<const Image>(Image::Read(key));
    const float2 size = picture->Size();
    return {{.name = std::move(name), .rect = {{}, size}, .pivot = size / 2.0f}, std::move(picture)};
}

// Adds one cutting for each frame, left to right. The shape is worked out once and copied, so the
// frames share pivot, border and outline.
void ReadEntry(const Json& entry, const std::string& folder, std::vector<Cutting>& cuttings) {
    const auto name = entry["name"].As<std::string>();
    Cutting cutting = WholePicture(name, fmt::format("{}/{}.png", folder, name));
    Sprite& sprite = cutting.sprite;

    int frames = 1;
    entry.Read("frames", frames);
    // The test for less than 1 must stay in front, as it keeps zero out of the remainder.
    if (frames < 1 || cutting.picture->Size().x % frames != 0)
        entry["frames"].Fail("the picture does not divide into that many frames");
    // A picture of 64 x 16 with 4 frames gives frames of 16 x 16 and a default pivot of (8, 8).
    sprite.rect.size.x /= float(frames);
    sprite.pivot = sprite.rect.size / 2.0f;
    entry.Read("pivot", sprite.pivot);
    entry.Read("border", sprite.border);
    // Needs the final pivot, so it comes after that is read. With a pivot of (8, 8) and 16 pixels
    // to the unit, the point (16, 8) becomes (0.5, 0).
    for (const Json& point : entry.Items("outline"))
        sprite.outline.push_back((point.As<float2>() - sprite.pivot) / sprite.pixelsPerUnit);

    for (int frame = 0; frame < frames; ++frame) {
        // Decided by the presence of the field, not the count: a strip with one frame still gets
        // "_01".
        if (entry.Has("frames"))
            sprite.name = FrameName(name, frame);
        sprite.rect.min.x = float(frame) * sprite.rect.size.x;
        cuttings.push_back(cutting);
    }
}

std::vector<Cutting> ReadCuttings(const std::string& key) {
    if (key.ends_with(".png"))
        return {WholePicture(std::filesystem::path(key).stem(), key)};
    const Json manifest = AssetStore::Get().ReadJson(key);
    std::vector<Cutting> cuttings;
    for (const Json& entry : manifest["sprites"].Items())
        ReadEntry(entry, manifest["folder"].As<std::string>(), cuttings);
    return cuttings;
}

/// Places the boxes in the smallest square that takes them, and returns the part of it that they use.
int2 Pack(std::vector<stbrp_rect>& boxes, const std::string& key) {
    for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
        // With as many nodes as the square is wide, the packer cannot run out of them.
        std::vector<stbrp_node> nodes(side);
        stbrp_context packer;
        stbrp_init_target(&packer, side, side, nodes.data(), side);
        if (!boxes.empty() && !stbrp_pack_rects(&packer, boxes.data(), int(boxes.size())))
            continue;
        // Starts at 1, so that a manifest without sprites still gets a sheet of one pixel.
        int2 used{1};
        for (const stbrp_rect& box : boxes)
            used = glm::max(used, int2(box.x + box.w, box.y + box.h));
        return used;
    }
    throw Error("{}: the sprites do not fit into {} x {} pixels", key, kLargestSide, kLargestSide);
}

// `corner` is where the sprite proper begins, so there must be room for the extrusion around it.
// Clamping fills that border: x = -1 reads column 0, and x = size.x reads column size.x - 1.
void Paste(const Cutting& cutting, int2 corner, Image& sheet) {
    const int2 source = cutting.sprite.rect.min, size = cutting.sprite.rect.size;
    for (int y = -kExtrusion; y < size.y + kExtrusion; ++y)
        for (int x = -kExtrusion; x < size.x + kExtrusion; ++x)
            sheet.At(corner + int2(x, y)) = cutting.picture->At(source + glm::clamp(int2(x, y), int2(0), size - 1));
}

} // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& key) {
    const std::vector<Cutting> cuttings = ReadCuttings(key);
    std::vector<stbrp_rect> boxes;
    for (const Cutting& cutting : cuttings) {
        // The border counts on both sides: a 16 x 16 sprite takes a box of 18 x 18.
        const int2 size = int2(cutting.sprite.rect.size) + 2 * kExtrusion;
        boxes.push_back({.w = size.x, .h = size.y});
    }

    auto atlas = std::make_unique<SpriteAtlas>();
    Image& sheet = atlas->texture_.Edit() = Image(Pack(boxes, key));
    // The packer gives the boxes back in the order it got them, so box `i` still belongs to
    // cutting `i`.
    for (std::size_t i = 0; i < cuttings.size(); ++i) {
        const int2 corner = int2(boxes[i].x, boxes[i].y) + kExtrusion;
        Paste(cuttings[i], corner, sheet);
        Sprite& sprite = atlas->sprites_.emplace_back(cuttings[i].sprite);
        // The atlas is on the heap already, so this address holds after the pointer to it is
        // returned.
        sprite.texture = &atlas->texture_;
        sprite.rect.min = corner;
        if (!atlas->indices_.emplace(sprite.name, i).second)
            throw Error("{}: there are two sprites \"{}\"", key, sprite.name);
    }
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? nullptr : &sprites_[found->second];
}

const Sprite& SpriteAtlas::Get(std::string_view name) const {
    if (const Sprite* sprite = Find(name))
        return *sprite;
    throw Error("{}: there is no sprite \"{}\"", Key(), name);
}

// The first frame must exist, or `Get` raises an error; after that the first gap in the numbers
// ends the strip. The count so far is the index of the next frame: after one frame it asks for
// "_02".
std::vector<const Sprite*> SpriteAtlas::Frames(std::string_view strip) const {
    std::vector frames{&Get(FrameName(strip, 0))};
    while (const Sprite* next = Find(FrameName(strip, frames.size())))
        frames.push_back(next);
    return frames;
}

} // namespace Engine
