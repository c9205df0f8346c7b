/*
 * Turns a fixed table of levels into the rows of a list. The table is first copied into dataList
 * as text, then Start makes one object from the template for each entry and hands it to
 * CharacterLvItem, with a flag that tells whether the viewed character has enough heart points.
 * The flag is worked out once, so points added later by the TestHaertUp buttons do not alter rows
 * already made.
 */
#include "characters/LevelList.h"

#include <array>

#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace {

// The level number is not stored: it is the place in kLevels plus one, so an entry inserted or
// moved renumbers those after it.
struct Level {
    int heart;
    const char* description;
};

// The first heart point of each level, 1 to 50, and what it opens.
constexpr std::array<Level, 50> kLevels{{
    {1, "名前"},
    {3, "ブック→「年齢」が解放"},
    {6, "「今日の占い」項目「恋愛」が解放"},
    {15, "ブック→「身長」が解放"},
    {22, "今日の占い「鍵」が解放"},
    {25, "ラウンジ→「リアクションボイス②」が解放"},
    {30, "ブック→「血液型」が解放"},
    {35, "ブック→「好きな色」が解放"},
    {40, "ブック→「好きな食べもの」が解放"},
    {45, "ブック→「嫌いな食べ物」が解放"},
    {50, "ブック→「好きな音楽ジャンル」が解放"},
    {55, "ブック→「利き腕」が解放"},
    {65, "ブック→「趣味」が解放"},
    {70, "ブック→「一番よく話すミラワメンバー」が解放"},
    {75, "ブック→「得意料理」が解放"},
    {80, "ブック→「苦手なもの、こと」が解放"},
    {85, "ブック→「無人島に一個だけ持っていくなら」が解放"},
    {90, "ブック→「ミラワメンバーを一言で表すと？①」が解放"},
    {95, "ブック→「視力」"},
    {100, "ブック→「何フェチ？」が解放"},
    {105, "ラウンジ→「リアクションボイス③」が解放"},
    {110, "ブック→「眠れないときにすること」が解放"},
    {115, "ブック→「好きな季節と理由」が解放"},
    {120, "ブック→「ミラワメンバーを一言で表すと？②」が解放"},
    {125, "ブック→「好きな飲み物」"},
    {130, "ブック→「お気に入りの場所」が解放"},
    {134, "ブック→「いま気になっていること」が解放"},
    {140, "ブック→「いま欲しいもの」が解放"},
    {145, "ブック→「ライバルだと思っている人」"},
    {150, "ブック→「最近見た夢」が解放"},
    {155, "ブック→「ミラワメンバーを一言で表すと？③」"},
    {160, "ブック→「宝物」が解放"},
    {165, "ブック→「朝起きて最初にすること」が解放"},
    {170, "ブック→「自分の欠点」が解放"},
    {175, "ブック→「占い師見習いになる前は何をしてた？」が解放"},
    {180, "ブック→「行ってみたいところ」が解放"},
    {185, "ブック→「ペットを飼うなら？」が解放"},
    {190, "ブック→「ミラワメンバーを一言で表すと？④」が解放"},
    {195, "ブック→「ついやってしまうこと」が解放"},
    {200, "ブック→「恐怖を感じるもの」が解放"},
    {210, "ブック→「寝る時に着ているもの」が解放"},
    {220, "ブック→「スポーツするなら何？」が解放"},
    {230, "ブック→「お風呂ですること」が解放"},
    {240, "ブック→「理想の恋人はどんな人？」が解放"},
    {250, "ブック→「自分にご褒美。何をする？」が解放"},
    {260, "ブック→「睡眠時間」が解放"},
    {270, "ラウンジ→「リアクションボイス④」が解放"},
    {280, "ブック→「ミラワメンバーを一言で表すと？⑤」が解放"},
    {290, "ブック→「あなたにとって愛とは？」が解放"},
    {300, "どんなフォルトゥニストになりたい？"},
}};

// The code goes between the quotes as it stands, so it must already be in the form that the colour
// tag expects.
std::string coloured(const std::string& code, const std::string& words) {
    return "<color=\"" + code + "\">" + words + "</color>";
}

}  // namespace

// Start reads these same keys with operator[], which yields an empty string for a key that is not
// there, and std::stoi throws on an empty heart. Rename a key in both places.
void CharaLvScrollView::RegisterList(int level, int heart, std::string description) {
    dataList.push_back(
        {{"level", std::to_string(level)}, {"description", std::move(description)}, {"heart", std::to_string(heart)}});
}

void CharaLvScrollView::CreateProfLvData() {
    // The counter runs beside the table: the first row becomes level 1 at 1 heart, the third level
    // 3 at 6 hearts.
    for (int level = 1; const auto& row : kLevels) RegisterList(level++, row.heart, row.description);
}

void CharaLvScrollView::Start() {
    // Comes before the check, so dataList is filled even when no rows can be made.
    CreateProfLvData();
    if (!parent || !listItem || !AppSetting::charList) return;
    int hearts = AppSetting::charList->GetCharData(AppSetting::selectCharId).heartPoint;
    for (auto& row : dataList) {
        engine::Object& made = engine::instantiate(listItem, *parent);
        // Overrides whatever scale and position the template carries, so all rows start out alike.
        made.transform.scale = {1, 1};
        made.transform.position = {};
        auto* item = made.get<CharacterLvItem>();
        // The rows share one template, so the first one without the component ends the loop rather
        // than logging the same error 50 times.
        if (!item) {
            engine::engineError("CharaLvScrollView: the row template has no CharacterLvItem");
            return;
        }
        // The threshold itself counts as reached: with 6 hearts level 3 is on, while level 4,
        // which begins at 15, is off.
        item->SetItemInfo(row["level"], row["description"], row["heart"], hearts >= std::stoi(row["heart"]));
    }
}

// The status picks both sprites and the colour of the description and heart count; the level in
// the header gets no colour tag.
void CharacterLvItem::SetItemInfo(const std::string& level, const std::string& description, const std::string& heart,
                                  bool status) {
    if (lvHeaderImage) lvHeaderImage->sprite = status ? headerBgSpriteOn : headerBgSpriteOff;
    if (lvHeaderText) lvHeaderText->setText("Lv." + level);
    const std::string& code = status ? colorCodeOn : colorCodeOff;
    if (descriptionText) descriptionText->setText(coloured(code, description));
    if (heartImage) heartImage->sprite = status ? heartIconSpriteOn : heartIconSpriteOff;
    if (heartText) heartText->setText(coloured(code, "×" + heart));
}

void TestHaertUp::OnClick() {
    engine::logInfo("Add Heart + {}", 5);
    if (AppSetting::charList) AppSetting::charList->AddHeartPoint(AppSetting::selectCharId, 5);
}

void TestHaertUp::OnClickMax() {
    engine::logInfo("Add Heart + {}", 300);
    if (AppSetting::charList) AppSetting::charList->AddHeartPoint(AppSetting::selectCharId, 300);
}
