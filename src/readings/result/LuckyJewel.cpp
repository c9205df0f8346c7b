/*
 * Turns a lucky colour's name into a jewel sprite. The name is looked up in a fixed table, two
 * further shades are mixed from the colour found, and all three are written into an SVG that
 * becomes the sprite. Sprites are kept by colour in a map shared by all callers, so the component
 * at the end and any other user of the same colour get the same picture.
 */
#include "readings/result/LuckyJewel.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "readings/result/ResultRecord.h"

namespace {

// One table entry, with the colour as 0xRRGGBB.
struct Named {
    std::string_view name;
    unsigned rgb;
};

// Every colour that the readings name.
constexpr std::array<Named, 44> kColours{{
    {"アイボリー", 0xF4ECCF},
    {"アクアブルー", 0x3FC6D9},
    {"アプリコット", 0xF5A66B},
    {"エメラルドグリーン", 0x1E9E6A},
    {"オリーブグリーン", 0x7A8A2E},
    {"オレンジ", 0xF28A1E},
    {"カーキ", 0x9C8E5A},
    {"クリムゾンレッド", 0xC0142E},
    {"グレージュ", 0xB3A999},
    {"コーラルピンク", 0xF57F7A},
    {"ゴールデンイエロー", 0xF5C11E},
    {"ゴールド", 0xD4A935},
    {"サンフラワーイエロー", 0xFFC91F},
    {"シャンパンゴールド", 0xE6CF9A},
    {"シルバー", 0xBFC4CC},
    {"スカイブルー", 0x6CB8EE},
    {"スモーキーブルー", 0x6E8AA6},
    {"スレートグレー", 0x66758A},
    {"ターコイズブルー", 0x1FB5B0},
    {"ダークグリーン", 0x1F5A3A},
    {"チャコールグレー", 0x464A50},
    {"ディープネイビー", 0x1B2552},
    {"バーガンディ", 0x7D1F35},
    {"パステルブルー", 0xA8CBF0},
    {"パールホワイト", 0xF6F3EC},
    {"ピーチベージュ", 0xF2C7A5},
    {"ブラック", 0x24222A},
    {"ブロンズ", 0xA8703A},
    {"ベージュ", 0xDCC6A0},
    {"ペールグリーン", 0xB8E2B0},
    {"ペールブルー", 0xBBD6F2},
    {"ホワイト", 0xFAFAF7},
    {"マリーゴールド", 0xF2A516},
    {"ミッドナイトブルー", 0x1D2A5E},
    {"ミルキーホワイト", 0xF3EFE6},
    {"ミントグリーン", 0x8ED9BE},
    {"モスグリーン", 0x5E7A3A},
    {"ライトグレー", 0xC9CBCF},
    {"ライラック", 0xC3A3DA},
    {"ラベンダー", 0xB6A2E2},
    {"ロイヤルパープル", 0x6A2C91},
    {"ロイヤルブルー", 0x2F4FC4},
    {"ローズピンク", 0xEE6F9A},
    {"ワインレッド", 0x8A1C32},
}};

// Mixes each channel separately towards the target. With 0xB6 (182), target 0xFF and 0.55 the sum
// is 222.15, which gives 222 or 0xDE. The share must stay between 0 and 1, or a channel could
// leave its eight bits and spill into its neighbour.
unsigned shade(unsigned rgb, float towards, unsigned target) {
    auto channel = [&](int shift) {
        // Converted to float before subtracting, because a target darker than the colour gives a
        // negative difference that unsigned arithmetic would wrap.
        float from = static_cast<float>((rgb >> shift) & 0xff), to = static_cast<float>((target >> shift) & 0xff);
        return static_cast<unsigned>(from + (to - from) * towards + 0.5f) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// The four colour arguments fill the placeholders in order: the three stops of gradient "a" from
// light to dark, then the end of gradient "b". The raw string needs its "~" delimiter because the
// SVG itself contains a closing parenthesis followed by a quote, which would end a plain one.
std::string jewelSvg(unsigned rgb) {
    unsigned light = shade(rgb, 0.55f, 0xFFFFFF), dark = shade(rgb, 0.45f, 0x10102A);
    return engine::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200"><defs>
<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FBEBB0"/>
<stop offset="0.45" stop-color="#D9B45A"/><stop offset="1" stop-color="#8A6424"/></linearGradient>
<linearGradient id="a" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#{:06X}"/>
<stop offset="0.5" stop-color="#{:06X}"/><stop offset="1" stop-color="#{:06X}"/></linearGradient>
<linearGradient id="b" x1="1" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>
<stop offset="1" stop-color="#{:06X}"/></linearGradient>
<radialGradient id="shine" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF8E4" stop-opacity="0.7"/>
<stop offset="1" stop-color="#FFF8E4" stop-opacity="0"/></radialGradient></defs>
<circle cx="100" cy="104" r="92" fill="url(#shine)"/>
<path d="M60 40 H140 L182 88 L100 176 L18 88 Z" fill="url(#a)" stroke="url(#gold)" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 40 L78 88 L100 40 L122 88 L140 40 M18 88 H182 M78 88 L100 176 L122 88" fill="none" stroke="#FFFFFF"
 stroke-opacity="0.75" stroke-width="3" stroke-linejoin="round"/>
<path d="M78 88 L100 40 L122 88 Z" fill="url(#b)" fill-opacity="0.8"/>
<path d="M150 30 L155 44 L169 49 L155 54 L150 68 L145 54 L131 49 L145 44 Z" fill="#FFF8E4"/></svg>)~",
        light, rgb, dark, light);
}

}  // namespace

// Only a whole, exact name matches; "ブルー" alone finds nothing, although several entries end with
// it.
std::optional<unsigned> LuckyColourRgb(std::string_view name) {
    auto found = std::find_if(kColours.begin(), kColours.end(), [&](const Named& c) { return c.name == name; });
    if (found == kColours.end()) return std::nullopt;
    return found->rgb;
}

engine::Sprite LuckyJewel(unsigned rgb) {
    static std::mutex mutex;
    static std::map<unsigned, engine::Sprite> made;
    // Held while the picture is made as well, so that two threads asking for a new colour do not
    // both build it.
    std::lock_guard lock(mutex);
    // Inserts an empty sprite only when the colour is new, and "added" tells whether it still has
    // to be filled.
    auto [at, added] = made.try_emplace(rgb);
    if (added)
        at->second = engine::Sprite::fromSvg(engine::format("lucky_jewel_{:06X}", rgb), jewelSvg(rgb), {200, 200});
    return at->second;
}

engine::Sprite LuckyJewel() {
    // The same value as the table's "ラベンダー", so both share one cached sprite.
    return LuckyJewel(0xB6A2E2);
}

void SetFortuneColorJewel::Start() {
    const auto* record = SceneFortuneRecord(engine());
    auto* image = object().get<engine::Image>();
    if (!record || !image) return;
    if (auto rgb = LuckyColourRgb(record->result.color)) image->sprite = LuckyJewel(*rgb);
}
