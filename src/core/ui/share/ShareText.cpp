/*
 * Composes the texts for sharing as templates and later fills in the names. The constructor walks
 * `kBodies` once and turns each body into a text for today and one for tomorrow, at the same
 * position in both lists. The names stay placeholders until Fill, so the lists do not depend on
 * the user.
 */
#include "core/ui/share/ShareText.h"

#include <cstddef>

namespace {

// A third line that is left out is an empty view, which `compose` skips.
struct Body {
    int level;
    std::array<std::string_view, 3> lines;  // two or three
};

constexpr std::array<std::string_view, 5> kLevelWords{"とてもわるい", "わるい", "ふつう", "よい", "とてもよい"};

// The order within a level matters, since `compose` treats the first two texts of level 4
// differently. The array size must match the rows: a row too few would leave a body of level 0,
// and `level - 1` would index before the lists.
constexpr std::array<Body, 24> kBodies{{
    {1, {"運気の雲行きが怪しいみたいです", "晴れるまでは息をひそめて過ごしましょう…🐈"}},
    {1, {"今日はとことんついてない日。", "冒険はしないで、つつましく過ごしましょう🐈"}},
    {1, {"今日のあなたには心の迷いがあります。", "大事な決断は先延ばしがおすすめです🐈"}},
    {1, {"ベリーバッド……!?　なんてことでしょう！", "いい日ばかりじゃつまらない……ですよね？🐈"}},
    {2, {"運気はイマイチのよう…", "今日を乗り越えるヒントを見逃さないように🐈"}},
    {2, {"ちょっと停滞気味な運気ですね", "何をやってもダメな日というわけじゃないですよ🐈"}},
    {2, {"今日はちょっとついてない日です", "やさしい気持ちで過ごすことも大事🐈", "ラッキーアイテムも重要ですよ"}},
    {2, {"少々運気が乱れているようです", "とりあえず忘れ物がないか確認しましょう🐈"}},
    {2, {"今日はツキがあまりありません…", "注意してすごすだけでもぜんぜんちがいますよ🐈"}},
    {3, {"今日の~~name~~はごくふつうの運気", "なにげない一日も過ごし方次第ですよ🐈"}},
    {3, {"良くも悪くもふつうの日", "平和が一番ではないでしょうか🐈"}},
    {3, {"おだやかに凪いでいる日", "小さな幸福も大切に🐈"}},
    {3, {"ふつうにいい日です", "平凡とはありきたりで幸せな日々🐈"}},
    {3, {"ふつうと言ってもあなたにとっては大切な1日🐈", "楽しんで過ごしましょう！"}},
    {4, {"今日の~~name~~はなかなかのいい運気！", "大胆な行動も、今日は許されるかも…⁈🐈"}},
    {4, {"今日の~~name~~はけっこう幸せ者！", "となりの誰かも幸せにできそう…🐈"}},
    {4, {"ハッピーな一日になりそうです。", "何かいいことがあるかも⁈　今日を楽しみましょう！🐈"}},
    {4, {"今日の~~name~~はいい運勢みたいですよ～", "誰かを誘って楽しいことをしましょう🐈"}},
    {4, {"活動に熱が入っていろいろ捗りそう…🐈", "運がいい日は思いきって動きましょう"}},
    {5, {"すばらしい！　とてもラッキーな日になるようです！", "一緒にいるといいことあるかも🐈"}},
    {5, {"とーってもいい運気のようです！🐈", "なんでもできちゃう予感！"}},
    {5, {"周りを巻き込んでラッキーを楽しみましょう🐈", "笑顔で過ごすとよりハッピーUP！"}},
    {5, {"行動を起こすなら今日…かもしれません！🐈", "すてきな日になりそう！"}},
    {5, {"今日は何をやっても運が味方してくれそう！", "勝負ごとや当落が気になる申し込みも⁈"}},
}};

// Searches only what is left of the source, so inserted text is not replaced again. `from` must
// not be empty: it would match at 0 forever without shortening `text`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at));
        result.append(to);
    }
    result.append(text);
    return result;
}

// `text` is the position of the text within its level, from 1. The tomorrow set speaks of tomorrow in its
// greeting and body, while the closing line keeps saying who read today.
std::string compose(const Body& body, int text, bool tomorrow, std::string_view siteHost) {
    auto day = [&](std::string_view line) { return tomorrow ? replaceAll(line, "今日", "明日") : std::string(line); };
    std::vector<std::string> lines{"ミラノワが", day("今日の~~name~~を占ったよ"),
                                   std::string("【結果】").append(kLevelWords[body.level - 1])};
    std::string hearts;
    for (int i = 0; i < body.level; ++i) hearts += "💛";
    lines.push_back(hearts);
    for (std::string_view line : body.lines)
        if (!line.empty()) lines.push_back(day(line));
    // An empty entry becomes two "<br>" in a row, a blank line before the closing line.
    lines.emplace_back();
    lines.emplace_back(body.level == 1 ? "~~char~~がおまじないをかけてくれました。" : "今日は~~char~~が占いました。");
    // The first two texts of level 4 end without the line that holds the host and the hashtag.
    if (!(body.level == 4 && text <= 2)) lines.push_back(std::string(siteHost).append("  #ミラワ"));

    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += "<br>";
        joined += lines[i];
    }
    return joined;
}

}  // namespace

ShareText::ShareText(std::string_view siteHost) {
    for (const Body& body : kBodies) {
        auto& today = todayComment[body.level - 1];
        // Taken before the push: the first body of a level finds an empty list and gets 1.
        int text = static_cast<int>(today.size()) + 1;
        today.push_back(compose(body, text, false, siteHost));
        tomorrowComment[body.level - 1].push_back(compose(body, text, true, siteHost));
    }
}

// Goes through the template once from the left and never looks at an inserted value again. A
// nickname "~~char~~" is therefore copied as it is, where replacing one tag after another would
// turn it into the partner's name.
std::string ShareText::Fill(std::string_view text, std::string_view nickname, std::string_view partner) {
    struct Placeholder {
        std::string_view tag, value;
    };
    const std::array<Placeholder, 3> placeholders{{{"<br>", "\n"}, {"~~name~~", nickname}, {"~~char~~", partner}}};
    std::string result;
    while (!text.empty()) {
        bool replaced = false;
        for (const auto& [tag, value] : placeholders) {
            if (text.starts_with(tag)) {
                result.append(value);
                text.remove_prefix(tag.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // Copies a single byte; the bytes of a Japanese character follow one another
            // unchanged, as the tags are plain ASCII and cannot match inside it.
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}
