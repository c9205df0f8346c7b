/*
 * Lays out mostly Japanese texts over ranges of widths, boxes, scales and styles, and checks the
 * lines, carets, sizes and pixels that come back. Line starts, line ends and reveal counts are
 * indexes of code points in the shown text, so tests that look up characters decode the UTF-8
 * first. Layout coordinates have y pointing up, with a rect's `y` at its bottom edge, while bitmap
 * rows count down from the top. Pixel checks go from layout to picture to bitmap through `render`,
 * which shares one bitmap cache between tests. Many tests also assert that their sample really
 * shows the effect, so that a loop cannot pass with nothing to check.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One cache for the whole test program, built on the first call. Results from one test can still
// be in it when another runs, so a test must not count on finding it empty.
BitmapCache& cache() {
    static BitmapCache cache(1 << 20);
    return cache;
}

// Pixels of a layout at `scale` pixels to the unit.
SharedBitmap render(const TextLayout& layout, float scale, std::size_t reveal = static_cast<std::size_t>(-1)) {
    // The size comes from the ink of the whole text, whatever `reveal` is, so a partly revealed
    // picture has the same size as the full one and can be compared with it pixel by pixel. The
    // default `reveal` is the largest `std::size_t`, meaning all characters.
    Rect ink = layout.inkBounds();
    auto picture = layout.picture(reveal);
    // Rounded up so that the last fraction of a pixel is not cut off: ink 10.2 units wide at scale
    // 1.5 needs 15.3 pixels and gets 16. The exact 1.5 is passed on as the density, since 16 /
    // 10.2 would be a slightly different scale.
    PixelSize pixels{static_cast<int>(std::ceil(ink.width * scale)), static_cast<int>(std::ceil(ink.height * scale))};
    return picture->rasterise({.units = ink.size(), .pixels = pixels, .cache = cache(), .density = scale});
}

// Writes a bitmap over a grey-blue ground, where light and dark text both show, when TEXT_SAMPLES names a folder.
void keep(const SharedBitmap& bitmap, const std::string& name) {
    const char* folder = std::getenv("TEXT_SAMPLES");
    if (!folder || !bitmap) return;
    // A copy, because the bitmap handed in is shared and must keep its own pixels.
    Bitmap shown = *bitmap;
    for (std::uint32_t& p : shown.pixels) {
        // The colour channels are already multiplied by alpha, so the ground is only added in the
        // share the text leaves free: alpha 0 gives the plain ground, alpha 255 the text's colour.
        // As no channel exceeds its alpha, a sum stays within 255 and does not carry into the next
        // channel.
        std::uint32_t a = p >> 24, ground[3] = {0x8C, 0x99, 0xB3}, out = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            std::uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
            out |= (v + ground[c] * (255 - a) / 255) << (16 - 8 * c);
        }
        p = out;
    }
    writePng(shown, std::string(folder) + "/" + name + ".png");
}

// Gives one element per code point, so that an index taken from a line can be used directly on the
// result. The loop moves on by the byte count `decodeUtf8` reports, and would not end if that were
// zero.
std::u32string codePoints(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 0;
        result.push_back(decodeUtf8(text, i, &n));
        i += n;
    }
    return result;
}

// The coordinates are not checked here; callers keep them inside the bitmap's size.
std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.row(y)[x];
}

// Where a local point of the layout lands in a bitmap rendered at `scale`.
struct PixelMap {
    // Must be the ink bounds of the same layout that was rendered, as their top left corner is the
    // bitmap's pixel 0,0.
    Rect ink;
    float scale;
    int column(float x) const { return static_cast<int>((x - ink.x) * scale); }
    // Flips the axis: with the ink's top at 10 and a scale of 1.5, y = 4 lands in row (10 - 4) *
    // 1.5 = 9.
    int row(float y) const { return static_cast<int>((ink.top() - y) * scale); }
};

// Dense with characters that restrict breaks: closing brackets, small kana, long marks and full
// stops that may not begin a line, and opening brackets that may not end one. It holds no newline,
// so each line boundary in it comes from wrapping.
constexpr const char* kKinsokuText =
    "「今日は～」と言ったら、ちょっと待ってね～ーーって。シャッフル！カードを引いて（ください）。"
    "きゃっ、ぴょんぴょん跳ねるウサギ「よろしく」『お願い』します～。";

TEST(TextLayout, NoLineBeginsOrEndsWhereJapaneseRulesForbid) {
    std::u32string text = codePoints(kKinsokuText);
    for (bool words : {false, true}) {
        // At size 30 this runs from 5 to about 23 full-width characters a line, so the natural
        // break falls on many different places in the text.
        for (float width = 150; width <= 700; width += 7) {
            SCOPED_TRACE(testing::Message() << "width " << width << (words ? " by words" : ""));
            TextLayout layout(kKinsokuText, {.size = 30, .breakAtWords = words}, {width, 0});
            const auto& lines = layout.lines();
            ASSERT_GT(lines.size(), 1u);
            for (std::size_t l = 0; l < lines.size(); ++l) {
                // The half unit allows for rounding in the measured widths.
                EXPECT_LE(lines[l].rect.width, width + 0.5f);
                // The first line's start and the last line's end are the ends of the text, not
                // chosen breaks, so they are left out. `end` is exclusive, which is why the last
                // character of a line is at `end - 1`.
                if (l > 0) {
                    EXPECT_TRUE(mayBeginLine(text[lines[l].start])) << "line " << l << " begins badly";
                }
                if (l + 1 < lines.size()) {
                    EXPECT_TRUE(mayEndLine(text[lines[l].end - 1])) << "line " << l << " ends badly";
                }
            }
        }
    }
}

TEST(TextLayout, BreaksJapaneseOnlyBetweenWordsWhenAsked) {
    // Positions inside the words シャッフル, カード and ドラゴン, where a dictionary sees no word boundary.
    const std::string text = "シャッフルしてカードを引いてドラゴンを見る";
    // Indexes of code points. The words themselves start at 0, 7 and 14, which are missing from
    // the list because a line may begin there.
    const std::vector<std::size_t> inside{1, 2, 3, 4, 8, 9, 15, 16, 17};
    auto breaksInside = [&](const TextLayout& layout) {
        for (const auto& line : layout.lines())
            if (std::find(inside.begin(), inside.end(), line.start) != inside.end()) return true;
        return false;
    };
    int brokenInside = 0;
    // Starts just above 150 units, the width of the longest listed word, シャッフル, with five
    // characters of 30. In a narrower box even word breaking would have to split it.
    for (float width = 155; width <= 500; width += 5) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        EXPECT_FALSE(breaksInside(TextLayout(text, {.size = 30, .breakAtWords = true}, {width, 0})));
        // Counts the widths at which plain breaking does split a word. Without at least one, the
        // check above it would hold for any text and prove nothing.
        brokenInside += breaksInside(TextLayout(text, {.size = 30}, {width, 0}));
    }
    EXPECT_GT(brokenInside, 0) << "the text does not show the difference";

    // A word wider than the line is broken rather than spilling out of the box.
    TextLayout narrow(text, {.size = 30, .breakAtWords = true}, {70, 0});
    // At 70 units a line has room for two characters of 30, fewer than any of the three words has,
    // so only the width is checked here and not where the breaks fall.
    for (const auto& line : narrow.lines()) EXPECT_LE(line.rect.width, 70.5f);
}

TEST(LineBreaking, ALastLineOfAFewCharactersTakesSomeFromTheLineBefore) {
    // `previousStart` and `lastStart` are where the last two lines begin before mending, and
    // `expected` is where the last line should begin afterwards, all counted in code points.
    struct Case {
        const char* text;
        std::size_t previousStart, lastStart, expected;
    };
    // In the first text, of 27 characters, a last line from 24 holds only ます。, three characters;
    // starting at 23 it takes き as well and has four. In the fourth, 22 leaves two characters, 20
    // would begin with っ, and so the break goes back to 19. Where no better place exists,
    // `lastStart` comes back unchanged.
    const Case cases[] = {
        {"今日はよい一日になりそうです。あなたの願いが届きます。", 0, 24, 23},  // one more is enough
        {"今日はよい一日になりそうです。あなたの願いが届きます。", 0, 25, 23},
        {"今日はよい一日になりそうです。あなたの願いが届きます。", 0, 20, 20},  // long enough already
        {"今日はよい一日になりそうです。ちょっと待ってね。", 0, 22, 19},        // not before っ nor 。
        {"今日はよい一日になりそうです。「願い」。", 0, 17, 15},                // not after 「
        {"短い文です。", 0, 4, 4},                                              // the line before would be too short
        {"ーーーーーーーーーーー。", 0, 10, 10},                                // no break allowed at all
    };
    for (const Case& c : cases) {
        std::u32string text = codePoints(c.text);
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.lastStart);
        EXPECT_EQ(lastLineStart(text, c.previousStart, c.lastStart, text.size()), c.expected);
    }
    // Inside a word kept whole, the break moves to the word's start.
    std::u32string text = codePoints("今日はよい一日になりそうです。カードを引きます。");
    // One flag for each position where a line could start, including the one after the last
    // character. A set flag means no line may start there.
    std::vector<bool> joined(text.size() + 1, false);
    for (std::size_t i : {21u, 22u, 23u}) joined[i] = true;  // 引きます
    EXPECT_EQ(lastLineStart(text, 0, 22, text.size(), joined), 20u);
}

TEST(TextLayout, WrappedParagraphsEndOnMoreThanAFewCharacters) {
    const std::string text =
        "今日のあなたは、静かな場所で自分の気持ちと向き合うことで、思いがけない答えに出会えそうです。"
        "小さな約束を大切にすると、周りの人との絆が深まります。\n二つ目の段落も同じように整えます。";
    const std::u32string points = codePoints(text);
    int balanced = 0;
    for (bool words : {false, true}) {
        for (float width = 180; width <= 520; width += 6) {
            SCOPED_TRACE(testing::Message() << "width " << width << (words ? " by words" : ""));
            TextLayout layout(text, {.size = 24, .breakAtWords = words}, {width, 0});
            const auto& lines = layout.lines();
            // Newlines count as characters too. Equal lengths are what allow the line indexes to
            // be used on `points` below.
            ASSERT_EQ(layout.length(), points.size());
            for (std::size_t l = 0; l < lines.size(); ++l) {
                EXPECT_LE(lines[l].rect.width, width + 0.5f);
                // Two lines of one paragraph meet at the same index, while a newline between
                // paragraphs leaves a gap of one. So a gap after a line marks the end of its
                // paragraph, and no gap before it means that it was wrapped. A paragraph of a
                // single line may be as short as it likes.
                bool last = l + 1 == lines.size() || lines[l + 1].start != lines[l].end;
                bool wrapped = l > 0 && lines[l - 1].end == lines[l].start;
                if (last && wrapped) {
                    EXPECT_GE(lines[l].end - lines[l].start, kShortestLastLine) << "line " << l;
                    // Counts last lines that only just reach the minimum, less than twice its
                    // length, as a sign that the sample gets near the case under test.
                    balanced += lines[l].end - lines[l].start < 2 * kShortestLastLine;
                }
                if (wrapped) {
                    EXPECT_TRUE(mayBeginLine(points[lines[l].start])) << "line " << l;
                    // As the lines meet, the character before this line's start is the last one of
                    // the line above.
                    EXPECT_TRUE(mayEndLine(points[lines[l].start - 1])) << "line " << l;
                }
            }
        }
    }
    EXPECT_GT(balanced, 0) << "no width gives a short last line to mend";

    // The break that ends the line before takes no room of its own.
    TextLayout one("今日はよい一日になりそうですね。届きます。", {.size = 30}, {550, 0});
    ASSERT_EQ(one.lines().size(), 2u);
    EXPECT_EQ(one.lines()[1].start, 17u);  // "きます。" rather than "ます。"
    ASSERT_EQ(one.lines()[0].end, one.lines()[1].start);
    // The first line's characters are turned back into UTF-8 and measured as a text of their own.
    // If the moved break added any width to the line, the two widths would differ.
    std::u32string firstLine = codePoints("今日はよい一日になりそうですね。届きます。").substr(0, one.lines()[0].end);
    std::string firstText;
    for (char32_t c : firstLine) appendUtf8(firstText, c);
    EXPECT_NEAR(one.lines()[0].rect.width, TextLayout::measure(firstText, {.size = 30}).x, 0.5f);
}

TEST(TextLayout, RevealShowsTheFirstCharactersInTheirFinalPlaces) {
    TextLayout layout(kKinsokuText, {.size = 30, .outline = {kBlack, 2}}, {400, 0});
    ASSERT_GE(layout.lines().size(), 3u);
    const TextLine& second = layout.lines()[1];
    // Stops halfway along the second line, so that one picture has a line fully shown, a line
    // partly shown and lines still hidden.
    std::size_t reveal = second.start + (second.end - second.start) / 2;
    const float scale = 1.5f;
    SharedBitmap all = render(layout, scale), part = render(layout, scale, reveal);
    ASSERT_TRUE(all && part);
    ASSERT_EQ(all->size, part->size);
    PixelMap map{layout.inkBounds(), scale};

    // The caret before the first hidden character, which is where the shown part of the second
    // line ends.
    float cut = layout.caret(reveal).x;
    int revealedInk = 0;
    for (int y = 0; y < all->size.height; ++y) {
        for (int x = 0; x < all->size.width; ++x) {
            // Two rows around each line edge and three columns around the cut are left unchecked.
            // The outline, 2 units or 3 pixels at this scale, reaches past its glyph, so ink from
            // either side may lie there.
            bool firstLine = y < map.row(second.rect.top()) - 2;
            bool secondLine = y > map.row(second.rect.top()) + 2 && y < map.row(second.rect.y) - 2;
            bool later = y > map.row(second.rect.y) + 2;
            std::uint32_t p = pixelAt(*part, x, y), a = pixelAt(*all, x, y);
            if (firstLine || (secondLine && x < map.column(cut) - 3)) {
                ASSERT_EQ(p, a) << x << "," << y;
                revealedInk += p != 0;
            } else if (later || (secondLine && x > map.column(cut) + 3)) {
                ASSERT_EQ(p, 0u) << x << "," << y;
            }
        }
    }
    // Two blank bitmaps would also be equal, so a fair amount of ink must have been compared.
    EXPECT_GT(revealedInk, 1000);
    // With no character revealed there is no bitmap at all, rather than an empty one.
    EXPECT_EQ(render(layout, scale, 0), nullptr);
}

TEST(TextLayout, FitsItsBox) {
    const std::string text = "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。";
    TextStyle centred{.size = 32, .align = HAlign::Centre, .verticalAlign = VAlign::Middle};
    TextLayout layout(text, centred, {500, 400});
    EXPECT_EQ(layout.box(), (Vec2{500, 400}));
    // The box is centred on the origin: centred text has its middle at 0, and text at the top of a
    // box 400 high has its top at 200.
    for (const auto& line : layout.lines()) EXPECT_NEAR(line.rect.centre().x, 0, 0.5f);
    EXPECT_NEAR(layout.bounds().centre().y, 0, 0.5f);
    ASSERT_EQ(layout.lines().size(), 4u);  // the first paragraph wraps once
    // The first paragraph has 22 characters and the newline is at 22, so the second paragraph
    // begins at 23.
    EXPECT_EQ(layout.lines()[2].start, 23u);

    TextStyle top{.size = 32, .verticalAlign = VAlign::Top};
    EXPECT_NEAR(TextLayout(text, top, {500, 400}).bounds().top(), 200, 0.5f);

    // Measuring: the size the text takes, wrapped or on one line.
    Vec2 wrapped = TextLayout::measure(text, top, 500), oneLine = TextLayout::measure("ネットワーク", top);
    EXPECT_LE(wrapped.x, 500);
    // The measured style aligns to the top and the layout to the middle, but alignment only moves
    // the text and leaves its height alone.
    EXPECT_NEAR(wrapped.y, layout.bounds().height, 0.5f);
    EXPECT_NEAR(oneLine.x, 6 * 32, 1);
    // A width of 0 sets no limit, so the text is not wrapped.
    EXPECT_EQ(TextLayout("ネットワーク", top, {0, 0}).lines().size(), 1u);

    TextStyle shrink{.size = 60, .overflow = Overflow::Shrink};
    TextLayout shrunk(text, shrink, {300, 200});
    EXPECT_LT(shrunk.fittedSize(), 60);
    // Strictly above the minimum, which shows that a fitting size was found and the search did not
    // just end at its lower limit.
    EXPECT_GT(shrunk.fittedSize(), shrink.minSize);
    EXPECT_LE(shrunk.bounds().height, 200.5f);
    TextStyle oneLineShrink{.size = 60, .wrap = false, .overflow = Overflow::Shrink};
    // Without wrapping, the width of the single line is what forces the smaller size.
    EXPECT_LE(TextLayout("ネットワーク状態", oneLineShrink, {200, 100}).bounds().width, 200.5f);

    TextStyle truncate{.size = 60, .overflow = Overflow::Truncate};
    TextLayout cut(text, truncate, {300, 200});
    EXPECT_LE(cut.bounds().height, 200.5f);
    // The lines stop at the last character kept, while `length()` still counts the whole text.
    EXPECT_LT(cut.lines().back().end, cut.length());
}

TEST(TextLayout, AShrunkTextTakesTheLargestSizeThatFitsAndIsLaidOutAndRevealedAsAtThatSize) {
    struct Case {
        std::string text;
        Vec2 box;
        TextStyle style;
    };
    const TextStyle wrapped{.size = 60, .overflow = Overflow::Shrink};
    const TextStyle oneLine{.size = 60, .wrap = false, .overflow = Overflow::Shrink};
    // A talk balloon's: paragraphs, spaced lines, breaks between words.
    const TextStyle talk{.size = 42,
                         .verticalAlign = VAlign::Middle,
                         .lineSpacing = 1.2f,
                         .overflow = Overflow::Shrink,
                         .breakAtWords = true};
    const std::vector<Case> cases = {
        {"ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。", {300, 200}, wrapped},
        {"潮騒の月のあなたは、豊かな感受性と、人の心を映す鏡のような優しさを持っています。", {420, 130}, wrapped},
        {"パートナーにする", {339, 96}, wrapped},
        {"Lv.12", {96, 36}, oneLine},
        {"ネットワーク状態", {200, 100}, oneLine},
        {"泣かないで、僕の星。\n雲の向こうでも、星はちゃんと輝いているんだ。\n僕が、君の夜を照らしてあげる",
         {850, 210},
         talk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout shrunk(c.text, c.style, c.box);
        float fitted = shrunk.fittedSize();
        // A text that fitted at its full size would never have been shrunk, and the rest of the
        // loop would compare a layout with its equal.
        ASSERT_LT(fitted, c.style.size);
        EXPECT_LE(shrunk.bounds().width, c.box.x + 0.5f);
        EXPECT_LE(shrunk.bounds().height, c.box.y + 0.5f);

        // Laid out as if the style asked for that size, line for line, and each character shown in its turn.
        TextStyle at = c.style;
        at.size = fitted;
        // With `Visible` no search is made, so this layout uses exactly the size given.
        at.overflow = Overflow::Visible;
        TextLayout same(c.text, at, c.box);
        ASSERT_EQ(shrunk.lines().size(), same.lines().size());
        for (std::size_t l = 0; l < same.lines().size(); ++l) {
            EXPECT_EQ(shrunk.lines()[l].start, same.lines()[l].start);
            EXPECT_EQ(shrunk.lines()[l].end, same.lines()[l].end);
            EXPECT_NEAR(shrunk.lines()[l].rect.width, same.lines()[l].rect.width, 0.01f);
        }
        // Starts at 1 because revealing nothing gives a null bitmap.
        for (std::size_t reveal = 1; reveal < same.length(); ++reveal) {
            SharedBitmap a = render(shrunk, 1, reveal), b = render(same, 1, reveal);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->pixels, b->pixels) << "the first " << reveal << " characters";
        }
        // A step of the search larger (it halves the way from the smallest size eight times) no longer fits.
        at.size = fitted + (c.style.size - c.style.minSize) / 256;
        Vec2 larger = TextLayout(c.text, at, c.box).size();
        EXPECT_TRUE(larger.x > c.box.x + 0.5f || larger.y > c.box.y + 0.5f) << larger.x << " x " << larger.y;
    }
}

TEST(TextLayout, ATextLaidOutAgainTakesOnlyWhatChanged) {
    // Laid out once and then again, as on a screen entered twice: each variant keeps its own size, box and colour.
    const std::string text = "カードを引いてください。";
    TextStyle red{.size = 40, .color = Color::rgb(0xFF0000)};
    TextStyle blue = red, larger = red;
    blue.color = Color::rgb(0x0000FF);
    larger.size = 60;
    // The second round asks for the same texts and styles again, so a result reused under the
    // wrong size, box or colour would show here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TextLayout plain(text, red, {0, 0}), wrapped(text, red, {200, 0}), big(text, larger, {0, 0});
        EXPECT_EQ(plain.lines().size(), 1u);
        EXPECT_GT(wrapped.lines().size(), 1u);
        EXPECT_NEAR(big.bounds().width, plain.bounds().width * 1.5f, 2);
        // `shift` is the position of the style's own channel, 16 for red and 0 for blue, and `16 -
        // shift` is the position of the other.
        for (auto [style, shift] : {std::pair{red, 16}, std::pair{blue, 0}}) {
            SharedBitmap pixels = render(TextLayout(text, style, {0, 0}), 1);
            ASSERT_TRUE(pixels);
            // Finds the pixel with the most of the style's own colour. It must have nearly none of
            // the other, which it would if the layout of the other variant had been drawn.
            auto strongest = *std::max_element(pixels->pixels.begin(), pixels->pixels.end(), [&](auto a, auto b) {
                return (a >> shift & 0xff) < (b >> shift & 0xff);
            });
            EXPECT_GT(strongest >> shift & 0xff, 200u);
            EXPECT_LT(strongest >> (16 - shift) & 0xff, 40u);
        }
    }
}

TEST(TextLayout, ShowsTagsAndBrokenBytesSafely) {
    TextLayout tagged("<color=#00FF00>緑</color>", {.size = 40, .color = kBlack}, {0, 0});
    EXPECT_EQ(tagged.shownText(), "緑");
    SharedBitmap green = render(tagged, 1);
    ASSERT_TRUE(green);
    bool anyGreen = false;
    // Looks for one opaque pixel with full green and no blue. The style itself is black, so such a
    // pixel can only come from the tag.
    for (std::uint32_t p : green->pixels) anyGreen |= (p >> 24) == 0xFF && ((p >> 8) & 0xFF) == 0xFF && (p & 0xFF) == 0;
    EXPECT_TRUE(anyGreen);

    TextLayout typed("<color=#00FF00>緑</color>", {.richText = false}, {0, 0});
    EXPECT_EQ(typed.shownText(), "<color=#00FF00>緑</color>");

    // E3 81 begins a three-byte character that is cut short, and FF is not valid anywhere in
    // UTF-8. Each gives one replacement character, so the length is 2 + 2 + 2 = 6.
    TextLayout broken("名前\xE3\x81\xFFです", {}, {0, 0});
    EXPECT_EQ(broken.shownText(), "名前\uFFFD\uFFFDです");
    EXPECT_EQ(broken.length(), 6u);
    EXPECT_EQ(broken.lines().size(), 1u);
    EXPECT_TRUE(render(broken, 1));
}

TEST(TextLayout, LongTextsAreDrawnInBandsThatAddUpToTheWhole) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "第" + std::to_string(i) + "条　利用者は本サービスを利用するにあたり、規約に同意するものとします。\n";
    TextLayout layout(text, {.size = 40, .outline = {kBlack, 3}}, {900, 0});
    std::vector<TextBand> bands = layout.bands(200);
    ASSERT_GT(bands.size(), 4u);
    Rect ink = layout.inkBounds();
    // Bands run from the top down, so the first shares the ink's top and the last its bottom.
    EXPECT_EQ(bands.front().rect.top(), ink.top());
    EXPECT_NEAR(bands.back().rect.y, ink.y, 0.01f);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        EXPECT_LE(bands[b].rect.height, 200);
        EXPECT_EQ(bands[b].rect.width, ink.width);
        if (b > 0) {
            // `endLine` is exclusive. Each band starts with the line at which the one before
            // stopped, so every line belongs to exactly one band.
            EXPECT_EQ(bands[b].firstLine, bands[b - 1].endLine);
            EXPECT_NEAR(bands[b].rect.top(), bands[b - 1].rect.y, 0.01f);
        }
    }
    EXPECT_EQ(bands.back().endLine, layout.lines().size());

    // The same ink, band by band: nothing cut at the seams, nothing drawn twice.
    auto alpha = [](const Bitmap& bitmap) {
        double sum = 0;
        for (std::uint32_t p : bitmap.pixels) sum += p >> 24;
        return sum;
    };
    SharedBitmap whole = render(layout, 1);
    double inBands = 0;
    for (const TextBand& band : bands) {
        auto picture = layout.picture(Text::kAll, band);
        PixelSize pixels{static_cast<int>(std::ceil(band.rect.width)), static_cast<int>(std::ceil(band.rect.height))};
        SharedBitmap bitmap = picture->rasterise({.units = band.rect.size(), .pixels = pixels, .cache = cache()});
        ASSERT_TRUE(bitmap);
        inBands += alpha(*bitmap);
    }
    // Ink lost at a seam would push the ratio below 1, and lines drawn in two bands would push it
    // above. The 1% leaves room for edges that are smoothed differently where a band starts at a
    // fraction of a pixel.
    EXPECT_NEAR(inBands / alpha(*whole), 1, 0.01);
}

// Counts the opaque pixels of one colour.
int count(const Bitmap& bitmap, unsigned rgb) {
    int n = 0;
    // Only exact, fully opaque matches count, so the smoothed edges of glyphs are left out.
    for (std::uint32_t p : bitmap.pixels) n += p == (0xFF000000u | rgb);
    return n;
}

TEST(TextLayout, DrawsEachGlyphOverTheOutlinesOfAll) {
    TextStyle outlined{
        .font = "Noto Sans CJK JP", .size = 60, .color = kWhite, .bold = true, .outline = {Color::rgb(0x5E0E2C), 4}};
    TextLayout title("<color=#FBEBB0>【スタートダッシュ！】</color> MIRANOWA", outlined, {0, 0});
    SharedBitmap big = render(title, 1), small = render(title, 0.5);
    ASSERT_TRUE(big && small);
    // An outline drawn after its neighbour's glyph would cover part of that glyph's fill and lower
    // these counts.
    EXPECT_GT(count(*big, 0xFBEBB0), 3000);  // the tagged part
    EXPECT_GT(count(*big, 0xFFFFFF), 1000);  // the rest in the style's colour
    EXPECT_GT(count(*big, 0x5E0E2C), 3000);
    keep(big, "outlined");
    keep(small, "outlined-small");

    outlined.outline = {};
    // The same title without its outline has no pixel of that colour, so the ones counted above do
    // come from the outline.
    EXPECT_EQ(count(*render(TextLayout("【スタートダッシュ！】", outlined, {0, 0}), 1), 0x5E0E2C), 0);

    // Pictures to look at: body text in two sizes, and spaced Latin capitals beside Japanese.
    TextLayout body(
        "今日は占い日和だと思わないかい？シャッフルしてカードを引いてください。「ちょっと」待っててね～ "
        "<color=#F44>Lv.3</color>になった！",
        {.size = 40, .color = Color::rgb(0x740019)}, {600, 0});
    keep(render(body, 1), "body");
    keep(render(body, 2.5), "body-big");
    TextStyle latin{.font = "EB Garamond, Noto Serif CJK JP",
                    .size = 56,
                    .color = Color::rgb(0xD9B45A),
                    .letterSpacing = 8,
                    .outline = {Color::rgb(0x0B0A26), 2}};
    keep(render(TextLayout("THE STAR 直角 ミラノワ", latin, {0, 0}), 1), "garamond");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A thin bar stays a bar at the small sizes of name plates: 一 keeps a strong row of ink across its width.
// A word is drawn the same whatever follows it: each text is drawn at the screen's scale, not stretched by its own
// fraction of a pixel to the whole pixels of its bitmap.
TEST(TextLayout, AWordComesOutTheSameInTextsOfAnyLength) {
    TextStyle style{.size = 30, .color = kWhite};
    for (float scale : {0.5f, 0.77f, 1.5f}) {
        SCOPED_TRACE(scale);
        // The box is far wider than the longer text, eleven characters of 30, so neither text
        // wraps.
        TextLayout shorter("あかさ", style, {1000, 0}), longer("あかさあかさたなはまや", style, {1000, 0});
        // Both bitmaps begin at their layout's ink corner. Only if the corners agree does the same
        // pixel stand for the same point in both.
        ASSERT_EQ(shorter.inkBounds().x, longer.inkBounds().x);
        ASSERT_EQ(shorter.inkBounds().top(), longer.inkBounds().top());
        SharedBitmap a = render(shorter, scale), b = render(longer, scale);
        ASSERT_TRUE(a && b);
        // The columns of the first two characters, well inside the shorter text.
        int columns = a->size.width * 2 / 3, ink = 0;
        // The longer text may have taller ink and more rows, so only the rows both have are
        // compared.
        for (int y = 0; y < std::min(a->size.height, b->size.height); ++y)
            for (int x = 0; x < columns; ++x) {
                ASSERT_EQ(pixelAt(*a, x, y), pixelAt(*b, x, y)) << x << "," << y;
                ink += pixelAt(*a, x, y) != 0;
            }
        EXPECT_GT(ink, 50);
    }
}

TEST(TextLayout, ThinStrokesStayVisibleAtSmallSizes) {
    for (auto [scale, weight] : {std::pair{0.5f, 800}, {0.45f, 800}, {0.4f, 800}, {0.5f, 700}, {0.45f, 600}}) {
        SCOPED_TRACE(testing::Message() << scale << " " << weight);
        TextStyle style{.font = "Noto Serif CJK JP", .size = 27, .color = kWhite, .weight = weight};
        TextLayout layout("一", style, {0, 0});
        auto bitmap = render(layout, scale);
        ASSERT_TRUE(bitmap);
        keep(bitmap, "thin-bar");
        // The strongest row of the glyph's middle third.
        int strongest = 0;
        // Looks for a single row that is strong over nearly the whole middle third. A bar spread
        // over two rows would have paler pixels in both, and neither would pass the threshold.
        for (int y = 0; y < bitmap->size.height; ++y) {
            int covered = 0;
            for (int x = bitmap->size.width / 3; x < 2 * bitmap->size.width / 3; ++x)
                covered += (pixelAt(*bitmap, x, y) >> 24) > 0xA0;
            strongest = std::max(strongest, covered);
        }
        EXPECT_GE(strongest, bitmap->size.width / 3 - 1) << "the bar fades into grey rows";

        // And on the screen, where the renderer may make the picture a little larger than the place it fills.
        for (float x : {0.f, 0.3f, 0.6f}) {
            Painter painter;
            Rect ink = layout.inkBounds();
            // Moves the picture by fractions of a unit, by different amounts across and down, so
            // that the bar meets the pixel grid at several offsets.
            painter.picture(layout.picture(), Rect{ink.x + x, ink.y + x * 1.7f, ink.width, ink.height});
            auto renderer = Renderer::offscreen({54, 96});
            // The view is 54 / scale units wide on 54 pixels, so one unit covers `scale` pixels,
            // as in the bitmap above.
            renderer->render(painter, {54 / scale, 96 / scale});
            Bitmap shot = renderer->capture();
            int best = 0;
            for (int y = 0; y < shot.size.height; ++y) {
                int bright = 0;
                // The text is white, so one colour channel is enough to tell how bright a pixel
                // is.
                for (int c = 0; c < shot.size.width; ++c) bright += (shot.row(y)[c] & 0xFF) > 0xA0;
                best = std::max(best, bright);
            }
            EXPECT_GE(best, bitmap->size.width / 3) << "on the screen at offset " << x;
        }
    }
}

TEST(TextLayout, ComesOutTheSameOnWhicheverThreadLaysItOut) {
    // Mixed scripts and sizes, with a letter no font here covers, so that fallback fonts are looked for too; and
    // narrow lines of Japanese, whose breaks once came out otherwise after other texts were laid out at once.
    struct Case {
        std::string text;
        Vec2 box;
        float size;
    };
    const std::vector<Case> cases = {{"星は<size=60>静かに</size>巡る。Lv.12 ★ ꙮ and 10% — 運命の輪", {420, 0}, 36},
                                     {kKinsokuText, {178, 0}, 30},
                                     {"行1：星の巡りは静かに、しかし確かに変わってゆく。", {560, 90}, 30}};
    auto style = [&](std::size_t c, int k) {
        // The smallest size means nothing when the text may overflow, so each key is new and laid out anew.
        return TextStyle{.size = cases[c].size, .minSize = 1.f + static_cast<float>(k)};
    };
    // Made one after another on this thread, before any other is started, as the results the
    // threads must match.
    std::vector<TextLayout> references;
    std::vector<SharedBitmap> pixels;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        references.emplace_back(cases[c].text, style(c, 0), cases[c].box);
        pixels.push_back(render(references.back(), 1.5f));
        ASSERT_TRUE(pixels.back());
    }

    constexpr int kThreads = 4, kEach = 12;
    // All the slots exist before the threads start and the vector does not grow afterwards. Thread
    // `t` writes only the slots from `t * kEach` up to the next thread's first, so no lock is
    // needed.
    std::vector<std::optional<TextLayout>> made(kThreads * kEach);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();  // all at once
            for (int k = 0; k < kEach; ++k) {
                int i = t * kEach + k;
                std::size_t c = static_cast<std::size_t>(i) % cases.size();
                made[i].emplace(cases[c].text, style(c, 1 + i), cases[c].box);
            }
        });
    // The slots may be read only after every thread has finished.
    for (auto& thread : threads) thread.join();

    for (std::size_t i = 0; i < made.size(); ++i) {
        const TextLayout &layout = *made[i], &reference = references[i % cases.size()];
        SCOPED_TRACE(i);
        ASSERT_EQ(layout.lines().size(), reference.lines().size());
        for (std::size_t l = 0; l < reference.lines().size(); ++l) {
            // Compared exactly and without a tolerance, as the same input must give the same
            // numbers on any thread.
            EXPECT_EQ(layout.lines()[l].rect, reference.lines()[l].rect);
            EXPECT_EQ(layout.lines()[l].end, reference.lines()[l].end);
        }
        EXPECT_EQ(layout.inkBounds(), reference.inkBounds());
        for (std::size_t c = 0; c <= reference.length(); c += 3) EXPECT_EQ(layout.caret(c), reference.caret(c));
        SharedBitmap other = render(layout, 1.5f);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->pixels, pixels[i % cases.size()]->pixels);
    }
}

TEST(TextLayout, ATextMeasuredAndThenLaidOutInABoxOfAnotherHeightComesOutAsIfLaidOutAfresh) {
    // What Pango made for the measure is used again for the box; the box's height must still place every line, and a
    // box that shrinks or cuts the text must still do so.
    const std::string words = std::string(kKinsokuText) + "\n\n第二条　星の巡りは静かに、しかし確かに変わってゆく。";
    constexpr float kWidth = 300;
    // The height the text takes at this width, from which the cases build boxes that are roomier,
    // exact or half as high.
    float natural = TextLayout::measure(words, TextStyle{.size = 28}, kWidth).y;
    struct Case {
        VAlign vertical;
        HAlign horizontal;
        Overflow overflow;
        float height;
    };
    const std::vector<Case> cases = {
        {VAlign::Top, HAlign::Left, Overflow::Visible, natural + 20},
        {VAlign::Middle, HAlign::Centre, Overflow::Visible, natural + 57},
        {VAlign::Bottom, HAlign::Right, Overflow::Visible, natural},
        {VAlign::Middle, HAlign::Left, Overflow::Visible, natural / 2},  // lines go on past the box
        {VAlign::Top, HAlign::Left, Overflow::Shrink, natural + 20},
        {VAlign::Bottom, HAlign::Centre, Overflow::Shrink, natural / 2},  // made smaller
        {VAlign::Top, HAlign::Left, Overflow::Truncate, natural / 2},     // cut off with an ellipsis
        {VAlign::Top, HAlign::Left, Overflow::Truncate, natural + 20},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        auto style = [&] {
            return TextStyle{.size = 28,
                             .align = cases[c].horizontal,
                             .verticalAlign = cases[c].vertical,
                             .overflow = cases[c].overflow};
        };
        // The reference is laid out afresh and forgotten; the other after the text was measured at its width.
        Vec2 box{kWidth, cases[c].height};
        TextLayout reference(words, style(), box);
        // The order matters: forgetting this layout after the reference is made keeps the last one
        // from simply getting it back, and measuring next leaves the state that the last layout is
        // meant to start from. `reference` itself stays usable for the comparisons.
        TextLayout::forget(words, style(), box);
        TextLayout::measure(words, style(), kWidth);
        TextLayout after(words, style(), box);

        EXPECT_EQ(after.fittedSize(), reference.fittedSize());
        EXPECT_EQ(after.box(), reference.box());
        EXPECT_EQ(after.bounds(), reference.bounds());
        EXPECT_EQ(after.inkBounds(), reference.inkBounds());
        EXPECT_EQ(after.shownText(), reference.shownText());
        ASSERT_EQ(after.lines().size(), reference.lines().size());
        for (std::size_t l = 0; l < reference.lines().size(); ++l) {
            EXPECT_EQ(after.lines()[l].rect, reference.lines()[l].rect);
            EXPECT_EQ(after.lines()[l].end, reference.lines()[l].end);
        }
        // Includes the position after the last character, when the step lands on it.
        for (std::size_t i = 0; i <= reference.length(); i += 5) EXPECT_EQ(after.caret(i), reference.caret(i));
        SharedBitmap expected = render(reference, 1.5f), shown = render(after, 1.5f);
        ASSERT_TRUE(expected && shown);
        EXPECT_EQ(shown->pixels, expected->pixels);
    }
}

}  // namespace
}  // namespace engine
