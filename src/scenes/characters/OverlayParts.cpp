/*
 * Builds the pieces that the character overlays share: the canvas, the partner's pictures, the
 * list panel, and the templates for a list tile and a carousel cell. The functions lay out nodes
 * and hand the components bare pointers to the images, texts and objects they work on, so those
 * nodes must live as long as the components. Later siblings lie over earlier ones, which makes the
 * order of creation matter; two places reorder because a plate needs its picture to exist first.
 * Decorative images go through one helper that takes them out of raycasts.
 */
#include "scenes/characters/OverlayParts.h"

#include <memory>
#include <utility>

#include "characters/CharacterAssets.h"
#include "characters/CharacterIcon.h"
#include "characters/CharacterPlate.h"
#include "characters/CharacterProfileScroll.h"
#include "characters/CharacterSelectMain.h"
#include "characters/DummyCharaChange.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/Icons.h"

namespace overlay {
namespace {

constexpr Vec2 kPictureSize{1400, 2560};
constexpr float kAnchor = 700;  // the face's anchor, above the picture's centre
constexpr Vec2 kSmallFigureSize{480, 640};
constexpr Vec2 kFace{184, 184};

engine::Sprite shape(const engine::ShapeStyle& style, Vec2 size) {
    return kit::shapeSprite(style, size);
}

// With no sprite given, the image is either a plain colour, as in the veil, or left for a
// component to fill.
engine::Image& picture(kit::Node node, const engine::Sprite& sprite = {}) {
    auto& image = node.add<engine::Image>(sprite);
    image.raycastTarget = false;
    return image;
}

engine::TextStyle words(float size, engine::Color colour, int weight = 700, const char* font = theme::font::serif) {
    return theme::oneLine(theme::textStyle({.size = size, .color = colour, .weight = weight, .font = font}));
}

// A card-like plate with the arcanum's numeral and name on the character's colour.
void plate(kit::Node parent, Vec2 size, CharacterSource source, engine::Image* stood, bool titled) {
    // The numeral and title start as empty texts that the component reaches through its pointers.
    // The title pointer is assigned only on a titled plate.
    kit::Node made = kit::place(parent, "Plate", size, Vec2{});
    auto& component = made.add<CharacterPlate>();
    component.source = source;
    component.picture = stood;

    kit::Node ground = kit::place(made, "Ground", size, Vec2{});
    auto style = engine::looks::panel(kit::Tone::Navy);
    style.fill = {engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x8C8CA8)};
    // Corners scale with the width, so one function suits both uses: 184 wide gives about 14.7,
    // 540 wide gives 43.2.
    style.radius = size.x * 0.08f;
    style.hairline = engine::palette::goldLight;
    component.ground = &picture(ground, shape(style, size));

    kit::Node veil = kit::place(made, "Shade", size * 0.92f, Vec2{});
    picture(veil, shape(engine::looks::rounded(engine::Color::rgb(0x0B0A26, 0.35f), size.x * 0.06f), size * 0.92f));

    // A titled plate has a smaller numeral, raised to make room for the name: at 540 by 860 it is
    // about 140 high and sits 69 above the centre. On the 184 wide tile face it is about 66 and
    // centred.
    float numeralSize = size.x * (titled ? 0.26f : 0.36f);
    kit::Node numeral =
        kit::place(made, "Numeral", {size.x * 0.9f, numeralSize * 1.4f}, Vec2{0, titled ? size.y * 0.08f : 0});
    auto look = words(numeralSize, engine::palette::goldLight, 600, theme::font::latin);
    look.letterSpacing = numeralSize * 0.06f;
    look.outline = {engine::Color::rgb(0x0B0A26, 0.6f), 3};
    component.numeral = &numeral.add<engine::Text>("", look);
    if (titled) {
        kit::Node title = kit::place(made, "Title", {size.x * 0.84f, 60}, Vec2{0, -size.y * 0.22f});
        auto caption = words(34, engine::palette::goldLight, 600, theme::font::latin);
        caption.letterSpacing = 5;
        component.title = &title.add<engine::Text>("", caption);
    }
}

// The look of a carousel cell along the view: whole in the middle, smaller and faint towards the ends.
std::shared_ptr<const engine::AnimatorController> scrollLook() {
    // Built at the first call and then shared by the animators of all cells, so it must hold
    // nothing that belongs to a single cell.
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("scroll", 1.f);
        // The clip's time stands for the place along the view, with 0.5 as the middle. The alpha
        // is already down to 0.35 at 0.25 and 0.75, so a cell fades quickly once it leaves the
        // centre, while its scale never goes below 0.86.
        clip->custom("", {{0, 0.f}, {0.25f, 0.35f}, {0.5f, 1.f}, {0.75f, 0.35f}, {1, 0.f}}, kit::groupAlpha);
        // The track finds its node by name, so the child made in profileCell() must stay called
        // "Stand".
        clip->scale("Stand", {{0, {0.86f, 0.86f}}, {0.5f, {1, 1}}, {1, {0.86f, 0.86f}}});
        auto made = std::make_shared<engine::AnimatorController>();
        // The state takes its name from the cell's own constant, which keeps the two in step.
        made->state({.name = std::string(CharacterProfileCell::AnimatorHash::Scroll), .clip = clip});
        return made;
    }();
    return controller;
}

}  // namespace

// The canvas group starts at 0, so the contents stay invisible until something raises it.
// CharacterSelectMain sits on a separate child of the scene root, beside the canvas. A caller that
// needs it passes main; null skips that.
kit::Node canvas(engine::Scene& scene, CharacterSelectMain** main) {
    kit::Node made = scene.root().addChild("CanvasChar");
    made->transform.size = theme::size::canvas;
    made.add<engine::CanvasGroup>(0.f);
    kit::Node hall = kit::place(made, "Backdrop", theme::size::canvas, Vec2{});
    hall.add<engine::Image>(backdropSprite(Backdrop::Hall));
    auto& component = scene.root().addChild("Main").add<CharacterSelectMain>();
    if (main) *main = &component;
    return made;
}

kit::Node veil(kit::Node parent, float alpha) {
    kit::Node made = kit::place(parent, "Veil", theme::size::canvas, Vec2{});
    picture(made).color = engine::Color::rgb(0x05041A, alpha);
    return made;
}

// Places the picture by its face rather than its centre. The face lies 700 above the centre before
// scaling, so the centre goes down by 700 times the scale: with a face at y 400 and scale 0.5 the
// centre is at 50, and 50 + 350 is 400 again. The node keeps its full size and only the transform
// scales, which is why the offset must be scaled by hand.
engine::Image& standingPicture(kit::Node parent, std::string name, Stand stand) {
    kit::Node made =
        kit::place(parent, std::move(name), kPictureSize, Vec2{stand.face.x, stand.face.y - kAnchor * stand.scale});
    made->transform.scale = {stand.scale, stand.scale};
    made.add<HideIfBlank>();
    return picture(made);
}

// Wraps the picture in a node of its own for FaceAlign, so the face offset and the picture's own
// position can change without overwriting each other. The same scale goes to both.
engine::Image& alignedPicture(kit::Node parent, std::string name, Stand stand, CharacterSource source,
                              FaceAlign::Costume costume) {
    kit::Node align = kit::place(parent, name + "Align", theme::size::canvas, Vec2{});
    auto& shift = align.add<FaceAlign>();
    shift.source = source;
    shift.costume = costume;
    shift.scale = stand.scale;
    // The name is moved only here, after the wrapper's name has been built from it.
    return standingPicture(align, std::move(name), stand);
}

// Hands three pictures to one DummyCharaChange: two large ones on the same stand, each in its own
// align node, and a small figure that has none.
kit::Node partnerCopy(kit::Node parent, std::string name) {
    kit::Node made = kit::place(parent, std::move(name), theme::size::canvas, Vec2{});
    auto& copy = made.add<DummyCharaChange>();
    // The copy moves a picture on the axes its caller asks; the parents move it by the rest of the face offset.
    copy.dummyImage1 =
        &alignedPicture(made, "Standing", kHubStand, CharacterSource::Partner, FaceAlign::Costume::CallerCopy);
    copy.dummyImage2 =
        &alignedPicture(made, "Hub", kHubStand, CharacterSource::Partner, FaceAlign::Costume::CallerCopy);
    kit::Node small = kit::place(made, "Small", kSmallFigureSize, Vec2{0, -260});
    small.add<HideIfBlank>();
    copy.dummyImage3 = &picture(small);
    return made;
}

engine::Text& text(kit::Node parent, std::string name, Vec2 at, Vec2 size, const theme::Look& look) {
    kit::Node made = kit::place(parent, std::move(name), size, at);
    return made.add<engine::Text>("", theme::oneLine(theme::textStyle(look)));
}

kit::Node listPanel(kit::Node parent, Vec2 at, Vec2 size) {
    kit::Node made = kit::place(parent, "ListPanel", size, at);
    auto style = engine::looks::panel(kit::Tone::Navy);
    style.fill = {engine::Color::rgb(0x1D2766, 0.92f), engine::Color::rgb(0x0E1238, 0.94f)};
    picture(made, shape(style, size));
    return made;
}

// The lambda runs for each object made from the template, after tile() has returned, so it holds
// action by value. It builds the parts and gives CharacterIcon pointers to those that change with
// the character.
engine::Template tile(TileAction action) {
    return {
        "CharacterTile", [action](engine::Object& root) {
            kit::Node tile = root;
            root.transform.size = kTileSize;
            auto& icon = root.add<CharacterIcon>();
            root.add<engine::AudioSource>();

            kit::Node frame = kit::place(tile, "Frame", kTileSize, Vec2{});
            auto look = engine::looks::panel(kit::Tone::Navy);
            look.radius = 14;
            look.sparkle = engine::kClear;
            // Added directly rather than through picture(), which would switch its raycasts off:
            // this is the graphic the button uses as its target.
            auto& ground = frame.add<engine::Image>(shape(look, kTileSize));

            // Leaves 16 between the top of the tile and the face. In a tile 300 high the centre
            // would be at 150 - 16 - 92 = 42, and the face's top at 134.
            Vec2 faceAt{0, kTileSize.y / 2 - 16 - kFace.y / 2};
            kit::Node face = kit::place(tile, "Face", kFace, faceAt);
            kit::Node iconObject = kit::place(face, "Icon", kFace, Vec2{});
            iconObject.add<HideIfBlank>();
            auto& iconImage = picture(iconObject);
            // The plate takes a pointer to the icon's image, so the icon has to be made first and
            // would end up underneath without the reorder below.
            plate(face, kFace, CharacterSource::Tile, &iconImage, false);
            // The icon lies over its stand-in.
            iconObject->setAsLastSibling();
            icon.charaImage = &iconImage;

            // Made after that reorder, so the ring stays above the icon. It reaches 5 past the
            // face on each side.
            kit::Node top = kit::place(face, "MaxFrame", kFace + Vec2{10, 10}, Vec2{});
            engine::ShapeStyle ring{.kind = engine::ShapeKind::RoundedRect,
                                    .radius = 14,
                                    .fill = {engine::kClear},
                                    .edge = {engine::palette::goldLight, engine::palette::gold,
                                             engine::palette::goldShine, engine::palette::goldDeep},
                                    .edgeWidth = 9,
                                    .hairline = engine::palette::wine,
                                    .hairlineInset = 12,
                                    .hairlineWidth = 3,
                                    .sparkle = engine::palette::goldLight,
                                    .sparkleSize = 16};
            picture(top, shape(ring, kFace + Vec2{10, 10}));
            // The ring, the badge and the heart start hidden. The icon receives their objects
            // rather than their images, so it can switch a whole part, the badge's text included.
            top.hidden();
            icon.frameImage = &top.object();

            // Below the face, never over it.
            kit::Node level = kit::place(tile, "Level", {kTileSize.x - 24, 36}, Vec2{0, -kTileSize.y / 2 + 80});
            auto levelLook = words(27, engine::palette::goldLight, 800);
            levelLook.outline = {engine::Color::rgb(0x0E1238), 3};
            icon.levelText = &level.add<engine::Text>("", levelLook);

            // Hangs over the tile's corner by 3 to the right and 6 at the top.
            kit::Node badge = kit::place(tile, "NewBadge", {86, 40}, Vec2{kTileSize.x / 2 - 40, kTileSize.y / 2 - 14});
            picture(badge, shape(engine::looks::bar(kit::Tone::Wine, 3), {86, 40}));
            kit::place(badge, "Text", {70, 36}, Vec2{0, 1})
                .add<engine::Text>("NEW", words(24, engine::palette::lightText, 800, theme::font::latin));
            badge.hidden();
            icon.frameImage2 = &badge.object();

            kit::Node mark = kit::place(tile, "Favorite", {64, 64}, Vec2{-kTileSize.x / 2 + 26, kTileSize.y / 2 - 20});
            picture(mark, iconSprite(Icon::Heart));
            mark.hidden();
            icon.favoriteIcon = &mark.object();

            // The name takes up 16 to 60 above the tile's lower edge and the level 62 to 98, so
            // only 2 separate them; a larger box for either would overlap.
            kit::Node name = kit::place(tile, "Name", {kTileSize.x - 20, 44}, Vec2{0, -kTileSize.y / 2 + 38});
            icon.charaNameText = &name.add<engine::Text>("", words(27, engine::palette::lightText, 700));

            auto& press = root.add<engine::Button>();
            press.targetGraphic = &ground;
            // The handler is chosen once, when the tile is built. An action without a case would
            // leave a tile that does nothing when pressed.
            switch (action) {
                case TileAction::Select: press.onClick.add(kit::bind(icon, &CharacterIcon::OnClick)); break;
                case TileAction::Start: press.onClick.add(kit::bind(icon, &CharacterIcon::OnClickStartScene)); break;
                case TileAction::Game: press.onClick.add(kit::bind(icon, &CharacterIcon::OnClickGameScene)); break;
                case TileAction::Lounge: press.onClick.add(kit::bind(icon, &CharacterIcon::OnClickLoungeScene)); break;
            }
        }};
}

engine::Template profileCell() {
    return {"ProfileCell", [](engine::Object& root) {
                kit::Node cell = root;
                root.transform.size = {1080, 1500};
                root.add<engine::CanvasGroup>();
                auto& component = root.add<CharacterProfileCell>();
                component.animator = &root.add<engine::Animator>(scrollLook());
                // The scale track moves this node, so the picture and the card shrink together
                // while the cell's root keeps its size.
                kit::Node stand = kit::place(cell, "Stand", {1080, 1500}, Vec2{});
                // The stand's face is given in canvas coordinates, so the carousel's height is
                // taken off to get the place within the cell: a face at 500 with a carousel at 100
                // goes to 400.
                engine::Image& image =
                    alignedPicture(stand, "Picture", {kProfileStand.face - Vec2{0, kCarouselY}, kProfileStand.scale},
                                   CharacterSource::Cell);
                kit::Node card = kit::place(stand, "Card", {540, 860}, Vec2{0, 130});
                plate(card, {540, 860}, CharacterSource::Cell, &image, true);
                // The parent is the align node, which is the card's sibling. Moving the image
                // itself would change nothing, as it is alone in that node.
                image.object().parent()->setAsLastSibling();
                component.characterImage = &image;
            }};
}

}  // namespace overlay
