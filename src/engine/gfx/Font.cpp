/*
 * Finds a font through Fontconfig, opens it with FreeType and makes glyphs on demand. GetGlyph
 * answers from its cache; on a miss it either has Render draw the character or enlarges the glyph
 * of a smaller size. Render copies the pixels to a place in the sheet that Reserve hands out, and
 * that place is not given out again.
 */
#include "engine/gfx/Font.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Owned.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Zen Hei Sharp";
constexpr int kSmallestBitmap = 12, kLargestBitmap = 16;
/// Rich text can ask for any size.
constexpr int kLargestSize = 128;
constexpr int2 kFirstSheetSize{512, 128};
/// Empty pixels round each glyph, for text that is filtered because it stands in the world.
constexpr int kPadding = 1;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// Lists the family rather than matching it: a match would settle for a font without Chinese.
FontFile FindInstalled(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), fields.get()));

    FcChar8* path = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        throw Error("the font \"{}\" is not installed", family);
    // The path belongs to the font set, which is freed on return, so it is copied into a string.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

/// The whole number by which a bitmap size enlarges to `size`; 1 when there is none and the outline has to do.
int EnlargementOf(int size) {
    // Larger bitmaps are tried first: 48 becomes 3 times 16, not 4 times 12. 28 becomes 2 times
    // 14, and 17 finds none.
    for (int bitmap = kLargestBitmap; bitmap >= kSmallestBitmap; --bitmap)
        if (size % bitmap == 0)
            return size / bitmap;
    return 1;
}

bool IsInked(const FT_Bitmap& bitmap, int x, int row) {
    const unsigned char* bytes = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
    // One-bit bitmaps pack eight pixels to a byte, the leftmost in the highest bit: x = 10 is byte
    // 1, mask 0x20. Others have a byte per pixel, cut at half.
    return bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (bytes[x / 8] & 0x80 >> x % 8) != 0 : bytes[x] > 127;
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the face that was opened with it.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)), texture_(Image(kFirstSheetSize)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& family) {
    const FontFile file = FindInstalled(family);
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.path.c_str(), file.faceIndex, &face->face))
        throw Error("{}: is not a font that can be read", file.path);
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font& Font::Default() {
    return AssetStore::Get().Load<Font>(kDefaultFamily);
}

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(face_->face, character) != 0;
}

const Glyph& Font::GetGlyph(char32_t character, int size) {
    size = std::clamp(size, 1, kLargestSize);
    // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
    const std::uint64_t key = std::uint64_t(size) << 32 | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;

    const int times = EnlargementOf(size);
    // The inner call gets a size from 12 to 16, whose own enlargement is 1, so it goes no deeper.
    // Only bounds and advance grow; both sizes share the same source pixels.
    Glyph glyph = times == 1 ? Render(character, size) : GetGlyph(character, size / times);
    glyph.bounds = {glyph.bounds.min * float(times), glyph.bounds.size * float(times)};
    glyph.advance *= float(times);
    // An unordered_map does not move its elements, so references handed out earlier survive this
    // insertion. An empty glyph from a failed Render is cached too.
    return glyphs_[key] = glyph;
}

Glyph Font::Render(char32_t character, int size) {
    FT_Face face = face_->face;
    // All sizes share one face, so the size is set before each load.
    if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
        return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    const int2 extent(slot.bitmap.width, slot.bitmap.rows);
    // The place includes padding on both sides; adding it once more steps to the first pixel
    // inside.
    const int2 corner = Reserve(extent + 2 * kPadding) + kPadding;

    // Bitmap rows are counted from the top but y goes up in the sheet, so in a glyph 10 high, y =
    // 0 reads row 9.
    Image& sheet = texture_.Edit();
    for (int y = 0; y < extent.y; ++y)
        for (int x = 0; x < extent.x; ++x)
            if (IsInked(slot.bitmap, x, extent.y - 1 - y))
                sheet.At(corner + int2(x, y)) = {255, 255, 255, 255};
    // The lower edge is the top less the height: top 9 and height 12 reach 3 below the baseline.
    // FreeType gives the advance in 64ths of a pixel.
    return {{float2(slot.bitmap_left, slot.bitmap_top - extent.y), extent},
            {corner, extent},
            std::round(float(slot.advance.x) / 64)};
}

int2 Font::Reserve(int2 size) {
    // A full shelf is closed, and the next begins above its tallest glyph.
    if (shelf_.x + size.x > texture_.Size().x)
        shelf_ = {0, shelf_.y + std::exchange(shelfHeight_, 0)};
    shelfHeight_ = std::max(shelfHeight_, size.y);
    // Sources are pixels, not fractions of the sheet, so a taller sheet leaves the earlier ones
    // valid.
    while (shelf_.y + size.y > texture_.Size().y)
        texture_.Edit().SetHeight(2 * texture_.Size().y);
    return std::exchange(shelf_, shelf_ + int2(size.x, 0));
}

} // namespace Engine
