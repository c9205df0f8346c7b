/*
 * Builds the site's HTML documents as strings. Each page function hands page() a title, its place
 * in the navigation and a body, and page() sets them in one frame with the style sheet, header,
 * links and footer. Only the help page takes text from its caller, and it escapes that text before
 * it joins the markup. No document is kept, so every call builds its own anew.
 */
#include "service/Pages.h"

#include <fmt/format.h>

namespace service {
namespace {

// Night sky behind, ivory panels with a gold edge for everything that is read at length.
constexpr std::string_view kStyle = R"(
body { margin: 0; background: #0B0A26; color: #FBEBB0; font-family: "Noto Serif CJK JP", "Noto Serif JP", serif; }
.sky { max-width: 720px; margin: 0 auto; padding: 12px 16px 32px; background-color: #0E1238;
       background-image: linear-gradient(#0B0A26, #1D2766); }
header { text-align: center; padding: 24px 0 18px; border-bottom: 1px solid #8A6424; }
.ornament { color: #D9B45A; font-size: 14px; letter-spacing: 0.6em; margin: 0; }
h1 { color: #D9B45A; font-size: 42px; font-weight: 900; letter-spacing: 0.3em; margin: 6px 0 4px; }
.english { color: #8A6424; font-size: 12px; letter-spacing: 0.5em; margin: 0 0 12px; }
.lead { color: #FBEBB0; font-size: 15px; line-height: 1.8; margin: 8px 0 16px; }
nav a { display: inline-block; margin: 4px; padding: 6px 16px; border: 1px solid #D9B45A; border-radius: 16px;
        background-color: #1D2766; color: #FBEBB0; text-decoration: none; font-size: 14px; }
nav a.here { background-color: #D9B45A; color: #0B0A26; font-weight: bold; }
.panel { margin: 20px 0; padding: 4px 20px 14px; background-color: #FFFCF3; color: #7F4444; border: 4px solid #D9B45A;
         border-radius: 14px; line-height: 1.8; font-size: 15px; }
.panel h2 { color: #740019; font-size: 19px; margin: 14px 0 8px; padding-bottom: 6px; border-bottom: 1px solid #D9B45A; }
.panel h2 .mark { color: #D9B45A; }
.panel p { margin: 8px 0; }
.panel ol, .panel ul { margin: 8px 0; padding-left: 24px; }
.panel li { margin: 4px 0; }
.panel strong { color: #A82A52; }
.date { color: #8A6424; font-size: 13px; }
.account { margin: 8px 0; padding: 12px; background-color: #F7ECD4; border: 1px dashed #8A6424; border-radius: 8px;
           color: #740019; font-size: 24px; font-weight: bold; letter-spacing: 0.12em; text-align: center; }
.account.none { color: #A82A52; font-size: 16px; letter-spacing: normal; font-weight: normal; }
dt { color: #740019; font-weight: bold; margin-top: 10px; }
dd { margin: 2px 0 8px 0; }
.banner { margin: 20px 0 0; padding: 12px; background-color: #5E0E2C; border: 1px solid #D9B45A; border-radius: 10px;
          color: #FFFCF3; text-align: center; font-size: 15px; }
footer { margin-top: 28px; text-align: center; color: #8A6424; font-size: 12px; letter-spacing: 0.2em; }
)";

// Tells page() which navigation link to mark as current. None equals no link's place, so the
// not-found page marks none.
enum class Place { Top, News, Help, None };

// Title and body go in as they are, because a body is markup itself. Text from outside therefore
// has to pass through escapeHtml before it is handed over.
std::string page(std::string_view title, Place here, std::string_view body) {
    auto link = [&](Place place, std::string_view href, std::string_view label) {
        // The optional attribute brings its own leading space, so it can directly follow the
        // closing quote of href, and a link to another page gets nothing extra.
        return fmt::format(R"(<a href="{}"{}>{}</a>)", href, place == here ? R"( class="here")" : "", label);
    };
    // The style sheet goes in as an argument, since fmt would take its braces for replacement
    // fields if it stood in the template. The six fields are filled in order: title, style, the
    // three links, body.
    return fmt::format(R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{}</title>
<style>{}</style>
</head>
<body>
<div class="sky">
<header>
<p class="ornament">✦ ✧ ✦</p>
<h1>ミラノワ</h1>
<p class="english">MIRANOWA TAROT</p>
<nav>{}{}{}</nav>
</header>
{}
<footer>✦ ミラノワ ✦</footer>
</div>
</body>
</html>
)",
                       title, kStyle, link(Place::Top, "/", "トップ"), link(Place::News, "/news/", "お知らせ"),
                       link(Place::Help, "/settings/", "ヘルプ"), body);
}

}  // namespace

// Works in a single pass over the input, so the ampersands it writes are not escaped again. The
// bytes of a UTF-8 character beyond ASCII equal none of the five cases and go through unchanged.
// Text that is already escaped would be escaped a second time, so call it once for each text.
std::string escapeHtml(std::string_view text) {
    std::string out;
    // Enough when nothing needs escaping. Otherwise the string grows by itself, as one character
    // can become up to six.
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Written by number because the named form of the apostrophe is not part of HTML 4.
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The counts in the prose, 22 cards and tellers and ten topics, are typed by hand. They agree with
// kCardCount, kTellerCount and kTopicCount only as long as they are edited together. The body is
// an argument here and no format string, so a brace in it would stand as written.
std::string topPage() {
    return page("ミラノワ｜二十二人の占い師と過ごすタロット", Place::Top, R"(
<p class="lead" style="text-align: center">夜ごとに灯る、二十二の物語。<br>あなたのパートナーが、今日のカードをめくります。</p>
<div class="panel">
<h2><span class="mark">✦</span> ミラノワについて</h2>
<p>ミラノワは、大アルカナ二十二枚にちなんだ二十二人の占い師と過ごすタロット占いアプリです。パートナーを一人選ぶと、彼が毎日あなたのためにカードを引き、声と表情で結果を伝えてくれます。</p>
<p>占うたびにパートナーとの親密度が深まり、プロフィールの秘密や思い出のアルバム、ラウンジでの特別な会話が少しずつ開かれていきます。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> 占いのメニュー</h2>
<ul>
<li><strong>今日の占い</strong>：一日の運勢、恋愛、今日の鍵、ラッキーカラーとラッキーアイテム。</li>
<li><strong>明日の占い</strong>：夜21時から23時59分まで、ひと足早く明日を占います。</li>
<li><strong>ミニタロット</strong>：一日一回、一枚のカードで短いメッセージを。</li>
<li><strong>シュプレムタロット</strong>：恋愛や金運など十のテーマを、特別な展開でじっくり占います。</li>
<li><strong>ゲストの占い</strong>：大切な人の誕生日から、その人のタイプを読み解きます。</li>
</ul>
</div>
<div class="panel">
<h2><span class="mark">✦</span> カードゲームも</h2>
<p>ブラックジャック、神経衰弱、大富豪、ポーカー、ページワン、ぶたのしっぽ、スピード。占い師たちとのゲームでポイントを集め、ハートを贈りましょう。</p>
</div>
<p class="banner">今日のあなたに、いちばん似合うカードを。</p>
)");
}

// The text is fixed, hours and point amounts included. The hours from 21:00 to 23:59 also stand on
// the top page and the help page, so a change to them has to be made in all three.
std::string newsPage() {
    return page("お知らせ｜ミラノワ", Place::News, R"(
<div class="panel">
<h2><span class="mark">✦</span> お知らせ</h2>
<p class="date">サービス</p>
<p>ミラノワの占いサービスを開始しました。二十二人の占い師が、毎日あなたをお待ちしています。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> 明日の占いについて</h2>
<p class="date">占い</p>
<p>明日の占いは、毎晩21時から23時59分までご利用いただけます。眠る前に、明日のカードをそっと確かめてみてください。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> シュプレムタロット</h2>
<p class="date">占い</p>
<p>ポイントが10000ptに達すると、トップ画面にシュプレムタロットの扉が現れます。占うと10000ptを使い、500ptが戻ってきます。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> データの引き継ぎ</h2>
<p class="date">アプリ</p>
<p>機種変更の前に、設定画面の「バックアップ」でパスワードを設定してください。引き継ぎの方法は<a href="/settings/">ヘルプ</a>をご覧ください。</p>
</div>
)");
}

std::string helpPage(std::string_view account) {
    // An empty account selects a notice that none has been issued yet, with a class of its own for
    // smaller, plainer type. The notice is fixed markup, so only the account itself goes through
    // escapeHtml.
    std::string shown =
        account.empty()
            ? R"(<p class="account none">アカウントはまだ発行されていません。通信できる場所でアプリを起動し直してください。</p>)"
            : fmt::format(R"(<p class="account">{}</p>)", escapeHtml(account));
    // Two rounds of formatting: this body first, then the frame in page(). The body is a format
    // string, so a literal brace in it would have to be doubled. Braces in the account stand as
    // they are, because neither round looks for fields inside its arguments.
    return page("ヘルプ｜ミラノワ", Place::Help,
                fmt::format(R"(
<div class="panel">
<h2><span class="mark">✦</span> あなたのアカウント</h2>
{}
<p>機種変更のときに必要になります。パスワードと一緒に、大切に控えておいてください。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> バックアップのしかた</h2>
<ol>
<li>設定画面の「バックアップ」を開きます。</li>
<li>アカウントを控え、8文字以上15文字以内のパスワードを設定します。</li>
<li>パスワードは通信できる状態で設定してください。設定したときに保存されます。</li>
</ol>
</div>
<div class="panel">
<h2><span class="mark">✦</span> 新しい機種への引き継ぎ</h2>
<ol>
<li>新しい機種でアプリを起動し、タイトル画面から引き継ぎを選びます。</li>
<li>控えておいたアカウントとパスワードを入力します。</li>
<li>引き継ぎが終わると、パートナーや親密度、ポイントがそのまま戻ります。</li>
</ol>
<p>パスワードを何度も間違えると、しばらくの間引き継ぎができなくなります。時間をおいてからお試しください。</p>
</div>
<div class="panel">
<h2><span class="mark">✦</span> よくある質問</h2>
<dl>
<dt>明日の占いが見られません。</dt>
<dd>明日の占いは21時から23時59分までの間だけ開いています。</dd>
<dt>ミニタロットは何度でも引けますか？</dt>
<dd>一日に一回です。日付が変わると、また新しいカードを引けます。</dd>
<dt>占いの文章が途中で隠れています。</dt>
<dd>パートナーとの親密度が上がると、恋愛や今日の鍵の文章も読めるようになります。</dd>
<dt>ゲームのチケットがなくなりました。</dt>
<dd>動画を見るとチケットがもらえます。通常のチケットは日曜日の23時59分まで使えます。</dd>
</dl>
</div>
)",
                            shown));
}

// Gives only the document, so a 404 status has to come from whoever sends it.
std::string missingPage() {
    return page("ページが見つかりません｜ミラノワ", Place::None, R"(
<div class="panel">
<h2><span class="mark">✦</span> ページが見つかりません</h2>
<p>お探しのページは、星の彼方へ消えてしまったようです。<a href="/">トップページ</a>へお戻りください。</p>
</div>
)");
}

}  // namespace service
