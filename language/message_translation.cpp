// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_translation.h"

#include "interface_language.h"

#include <algorithm>
#include <map>
#include <QRegularExpression>
#include <QtGlobal>
#include <vector>

namespace runivo {

namespace {

// Translates messages that arrive as finished Japanese text, with their values already filled in.
// TranslatedText first looks the text up whole, then matches it against the sources that have
// placeholders, then cuts it into lines and sentences, calling itself on every part it gets. The
// message table serves twice: lupdate collects its entries for translation, and CompilePatterns
// makes the matching expressions from them, once per process. A message with values that is absent
// from the table is therefore not recognised as a whole.
constexpr char kContext[] = "Message";

// Every Japanese message the language-free parts of the program make, as lupdate collects
// them; %1, %2 … stand for the parts filled in. Where two patterns match a text, the one
// with more fixed text wins: "イベント%1の%2を削除" before "イベント%1を削除".
constexpr const char* kMessages[] = {
    // files
    QT_TRANSLATE_NOOP("Message", "ファイルが見つかりません"),
    QT_TRANSLATE_NOOP("Message", "不正なファイル名です"),
    QT_TRANSLATE_NOOP("Message", "オープンしたファイルが多すぎます"),
    QT_TRANSLATE_NOOP("Message", "ファイルへのアクセスが拒否されました"),
    QT_TRANSLATE_NOOP("Message", "無効なドライブです"),
    QT_TRANSLATE_NOOP("Message", "ファイルの末尾以降を読み込みました"),
    QT_TRANSLATE_NOOP("Message", "ディスクがいっぱいです"),
    QT_TRANSLATE_NOOP("Message", "ファイルが大きすぎます"),
    QT_TRANSLATE_NOOP("Message", "I/O エラー (%1)"),
    QT_TRANSLATE_NOOP("Message", "ストリーム書き込みエラー"),
    QT_TRANSLATE_NOOP("Message", "ファイル %1 を作成できません"),
    QT_TRANSLATE_NOOP("Message", "ファイル %1 は開けません"),
    // the generator
    QT_TRANSLATE_NOOP("Message", "キャラクタが未定です"),
    QT_TRANSLATE_NOOP("Message", "イベントの数が多すぎます（10個まで）"),
    QT_TRANSLATE_NOOP("Message", "絵の数が多すぎます（全部で255個まで）"),
    QT_TRANSLATE_NOOP("Message", "%1には「</script」「<script」「<!--」を書けません"),
    QT_TRANSLATE_NOOP("Message", "初期設定の開始位置のx座標"),
    QT_TRANSLATE_NOOP("Message", "初期設定の開始位置のy座標"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の場所移動のx座標"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の場所移動のy座標"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の実行条件%2の値"),
    QT_TRANSLATE_NOOP("Message", "初期設定の絵%1の名前"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の絵%2の名前"),
    // the texts a page cannot hold
    QT_TRANSLATE_NOOP("Message", "このスクリプトには、ページに書けない値があります"),
    QT_TRANSLATE_NOOP("Message", "それぞれのダイアログで直すまで、スクリプトを作成できません"),
    QT_TRANSLATE_NOOP("Message", "%1「%2」は式として使えません"),
    QT_TRANSLATE_NOOP("Message", "%1「%2」はページの外を指しています"),
    QT_TRANSLATE_NOOP("Message",
                      "位置と実行条件の値に書けるのは、数（整数か小数）、w h x y vx vy ax "
                      "ay fc fl の名前、+ - * / % の計算、かっこと空白だけです"),
    QT_TRANSLATE_NOOP("Message", "絵はページのフォルダにあるファイルの名前で、「/」や「\\」で始める"
                                 "ことも、最初の「/」より前に「:」を書くこともできません"),
    // the exports
    QT_TRANSLATE_NOOP("Message", "書き出すコマがありません"),
    QT_TRANSLATE_NOOP("Message", "キャンセルしました"),
    QT_TRANSLATE_NOOP("Message",
                      "保存先はスクリプトのファイルかその画像です。スクリプトのファイルを"
                      "置き換えないよう、別の名前を付けてください"),
    QT_TRANSLATE_NOOP("Message", "書き出しのモジュール %1 を読み込めません（%2）"),
    QT_TRANSLATE_NOOP("Message", "版が違います"),
    QT_TRANSLATE_NOOP("Message", "絵 %1 のファイルが大きすぎます"),
    QT_TRANSLATE_NOOP("Message", "絵 %1 が見つかりません"),
    QT_TRANSLATE_NOOP("Message", "保存する形式はファイル名の拡張子で決まります。.gif、.webp、.png"
                                 "（APNG）、.webm、.mp4 のどれかで終わる名前にしてください"),
    QT_TRANSLATE_NOOP("Message", "MP4には透明な部分を持たせられません。背景を透明にするときは "
                                 "WebP、APNG（.png）か WebM で保存してください"),
    QT_TRANSLATE_NOOP("Message", "GIF画像"),
    QT_TRANSLATE_NOOP("Message", "WebP画像"),
    QT_TRANSLATE_NOOP("Message", "APNG画像"),
    QT_TRANSLATE_NOOP("Message", "WebM動画（VP9）"),
    QT_TRANSLATE_NOOP("Message", "MP4動画（H.264）"),
    QT_TRANSLATE_NOOP("Message", "%1ファイルを作れません（%2: %3）"),
    QT_TRANSLATE_NOOP("Message", "%1ファイルを作れません（%2）"),
    QT_TRANSLATE_NOOP("Message", "%1ファイルはもう閉じています"),
    QT_TRANSLATE_NOOP("Message", "%1のコマの大きさが画面と違います"),
    QT_TRANSLATE_NOOP("Message", "長すぎます"),
    QT_TRANSLATE_NOOP("Message", "設定"),
    QT_TRANSLATE_NOOP("Message", "メモリが足りません"),
    // a program's errors in the script's terms
    QT_TRANSLATE_NOOP("Message", "初期設定の開始位置"),
    QT_TRANSLATE_NOOP("Message", "初期設定の初期速度"),
    QT_TRANSLATE_NOOP("Message", "初期設定の初期加速度"),
    QT_TRANSLATE_NOOP("Message", "初期設定のサイズ"),
    QT_TRANSLATE_NOOP("Message", "初期設定のアニメスピード"),
    QT_TRANSLATE_NOOP("Message", "初期設定のキャラクタ"),
    QT_TRANSLATE_NOOP("Message", "イベントの実行条件"),
    QT_TRANSLATE_NOOP("Message", "フレームごとの移動"),
    QT_TRANSLATE_NOOP("Message", "フレームごとの絵の切り替え"),
    QT_TRANSLATE_NOOP("Message", "位置と実行条件の式"),
    QT_TRANSLATE_NOOP("Message", "式として読めません"),
    QT_TRANSLATE_NOOP("Message", "表示する絵として使える値ではありません"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の実行条件"),
    QT_TRANSLATE_NOOP("Message", "イベント%1のプログラム"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の場所移動"),
    QT_TRANSLATE_NOOP("Message", "%1のx"),
    QT_TRANSLATE_NOOP("Message", "%1のy"),
    QT_TRANSLATE_NOOP("Message", "%1 という名前はありません"),
    QT_TRANSLATE_NOOP("Message", "フレーム%1の計算が%2秒で終わりませんでした"),
    QT_TRANSLATE_NOOP("Message", "フレーム%1の計算中でした。位置と実行条件の式を確かめて下さい"),
    QT_TRANSLATE_NOOP("Message", "プレビューの実行が異常終了しました（シグナル%1）。%2"),
    QT_TRANSLATE_NOOP("Message", "プレビューの実行が異常終了しました。%1"),
    QT_TRANSLATE_NOOP("Message", "プログラムを実行する %1 を起動できませんでした"),
    QT_TRANSLATE_NOOP("Message", "JavaScript: %1（プログラムの%2行目）"),
    QT_TRANSLATE_NOOP("Message", "JavaScript: %1（%2）"),
    QT_TRANSLATE_NOOP("Message", "プログラムの%1行目: %2"),
    QT_TRANSLATE_NOOP("Message", "%1。%2を確かめて下さい"),
    QT_TRANSLATE_NOOP("Message", "%1「%2」: %3"),
    QT_TRANSLATE_NOOP("Message", "%1「%2」"),
    // the history's steps
    QT_TRANSLATE_NOOP("Message", "キャラクタの画像を変更"),
    QT_TRANSLATE_NOOP("Message", "サイズを変更"),
    QT_TRANSLATE_NOOP("Message", "開始位置を変更"),
    QT_TRANSLATE_NOOP("Message", "初期速度を変更"),
    QT_TRANSLATE_NOOP("Message", "初期加速度を変更"),
    QT_TRANSLATE_NOOP("Message", "フレームタイミングを変更"),
    QT_TRANSLATE_NOOP("Message", "アニメスピードを変更"),
    QT_TRANSLATE_NOOP("Message", "初期設定を変更"),
    QT_TRANSLATE_NOOP("Message", "スクリプトを変更"),
    QT_TRANSLATE_NOOP("Message", "イベント%1を作成"),
    QT_TRANSLATE_NOOP("Message", "イベント%1を削除"),
    QT_TRANSLATE_NOOP("Message", "イベント%1を変更"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の条件を変更"),
    QT_TRANSLATE_NOOP("Message", "イベント%1のプログラムを変更"),
    QT_TRANSLATE_NOOP("Message", "イベント%1に%2を追加"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の%2を編集"),
    QT_TRANSLATE_NOOP("Message", "イベント%1の%2を削除"),
    // the actions, as the chooser and the history name them
    QT_TRANSLATE_NOOP("Message", "場所移動"),
    QT_TRANSLATE_NOOP("Message", "速度変更"),
    QT_TRANSLATE_NOOP("Message", "加速度変更"),
    QT_TRANSLATE_NOOP("Message", "アニメスピード変更"),
    QT_TRANSLATE_NOOP("Message", "キャラクタ変更"),
    QT_TRANSLATE_NOOP("Message", "サイズ変更"),
    QT_TRANSLATE_NOOP("Message", "フラグ変更"),
    QT_TRANSLATE_NOOP("Message", "終了"),
    // the main window's edit button, as the selected line names it
    QT_TRANSLATE_NOOP("Message", "編集"),
    QT_TRANSLATE_NOOP("Message", "条件変更"),
    QT_TRANSLATE_NOOP("Message", "追加"),
    // runivo-tool's command line
    QT_TRANSLATE_NOOP("Message", "空のファイル名は使えません"),
    QT_TRANSLATE_NOOP("Message", "オプション %1 はありません"),
    QT_TRANSLATE_NOOP("Message", "%1 は値を取りません"),
    QT_TRANSLATE_NOOP("Message", "%1 の値がありません"),
    QT_TRANSLATE_NOOP("Message", "コマンドラインを読めません（%1）"),
    QT_TRANSLATE_NOOP("Message", "「%1」はファイル名に使えません（./%2 と書けます）"),
    QT_TRANSLATE_NOOP("Message", "余分な引数「%1」があります"),
    QT_TRANSLATE_NOOP("Message", "%1 が二度あります"),
    QT_TRANSLATE_NOOP("Message", "%1 の値が空です"),
    QT_TRANSLATE_NOOP("Message", "%1 の値「%2」は %3 から %4 の整数です"),
    QT_TRANSLATE_NOOP("Message", "--size の値「%1」は 幅x高さ、それぞれ 1 から %2 の整数です"),
    QT_TRANSLATE_NOOP("Message", "--encoding の値「%1」は cp932 か utf-8 です"),
    QT_TRANSLATE_NOOP("Message", "--dialect の値「%1」は exact か current です"),
    QT_TRANSLATE_NOOP("Message", "--language の値「%1」は ja か en です"),
    QT_TRANSLATE_NOOP("Message", "--help と --version は一緒に使えません"),
    QT_TRANSLATE_NOOP("Message", "--help と --version はコマンドの前に置けません"),
    QT_TRANSLATE_NOOP("Message", "コマンドがありません"),
    QT_TRANSLATE_NOOP("Message", "コマンド「%1」はありません"),
    QT_TRANSLATE_NOOP("Message",
                      "gif は GIF を書き出します。.gif で終わる名前にするか、ほかの形式は "
                      "export で書き出してください"),
    QT_TRANSLATE_NOOP("Message", "%1 がありません"),
    QT_TRANSLATE_NOOP("Message", "runivo-tool --help で全部のコマンドの使い方を表示します。"),
    QT_TRANSLATE_NOOP("Message", "%1 フレーム"),
    // a place and what is wrong there
    QT_TRANSLATE_NOOP("Message", "%1: %2"),
};

// One table entry with placeholders, ready for matching. `order[g]` belongs to capture group g +
// 1, as group 0 is the whole match. `source` points at the literal in the table, which lives as
// long as the program, and is also the key for the translation.
struct Pattern {
    const char* source;
    QRegularExpression match; // the source with each %n as a group
    std::vector<int> order;   // which %n each group is
    qsizetype fixedLength;    // the characters of the source outside its placeholders
};

// Takes a single digit, so "%10" would be read as "%1" followed by a "0". The digit is captured,
// since both users need the number.
const QRegularExpression& placeholder() {
    static const QRegularExpression expression(QStringLiteral("%(\\d)"));
    return expression;
}

// `pattern` with each %n replaced by its part, in one pass: a part's own "%2" stays.
QString Filled(const QString& pattern, const std::map<int, QString>& parts) {
    QString text;
    qsizetype from = 0;
    for (auto it = placeholder().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += pattern.mid(from, m.capturedStart() - from);
        const auto part = parts.find(m.captured(1).toInt());
        // Parts are found by number, not by position, so a translation may reorder or repeat them.
        // A number without a part stays as written.
        text += part != parts.end() ? part->second : m.captured();
        from = m.capturedEnd();
    }
    return text + pattern.mid(from);
}

// Turns each source into an expression by escaping the text between placeholders and putting a
// group for each placeholder. "イベント%1の%2を削除" becomes in effect ^イベント(.+?)の(.+?)を削除$ with the order
// 1, 2 and a fixed length of 12 - 4 = 8; "イベント%1を削除" has 9 - 2 = 7 and so is tried later.
std::vector<Pattern> CompilePatterns() {
    std::vector<Pattern> patterns;
    for (const char* source : kMessages) {
        const QString text = QString::fromUtf8(source);
        Pattern pattern{source, {}, {}, 0};
        QString expression = QStringLiteral("^");
        qsizetype from = 0;
        for (auto it = placeholder().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Sources hold characters with a meaning in expressions: the brackets of "I/O エラー
            // (%1)" would otherwise form a group of their own and shift the numbering that `order`
            // relies on.
            expression += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
            // A part has at least one character and is as short as the rest allows, so the first
            // separator divides: "%1: %2" splits "a: b: c" into "a" and "b: c".
            expression += QStringLiteral("(.+?)");
            pattern.order.push_back(m.captured(1).toInt());
            from = m.capturedEnd();
        }
        if (pattern.order.empty())
            continue; // a fixed text is looked up directly
        // Anchored at both ends, so that a short pattern is not found in the middle of a longer
        // message.
        expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
        // Each placeholder takes two characters, the "%" and its digit.
        pattern.fixedLength = text.size() - 2 * static_cast<qsizetype>(pattern.order.size());
        // With this option a part may span line breaks, as a filled-in text can have several
        // lines.
        pattern.match =
            QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
        patterns.push_back(std::move(pattern));
    }
    // Stable, so that the table's order decides between equals: "%1のx" and "%1: %2" both have two
    // fixed characters, and the first is tried first because it stands higher in the table.
    std::stable_sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) {
        return a.fixedLength > b.fixedLength;
    });
    return patterns;
}

const std::vector<Pattern>& patterns() {
    // Compiled on the first call and then kept. The patterns hold only Japanese sources, so a
    // change of language does not outdate them.
    static const std::vector<Pattern> compiled = CompilePatterns();
    return compiled;
}

// The recursion ends because every part is shorter than its text: a pattern's fixed characters or
// the separator are gone from it. An entry consisting of "%1" alone would break this, as it would
// capture the whole text again.
QString TranslatedText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Translate returns the source itself when it has no translation, so an unchanged text means
    // that nothing was found and the search goes on.
    if (QString fixed = Translate(kContext, utf8.constData()); fixed != text)
        return fixed;
    // Whole patterns come before the cutting into sentences because some contain the full stop
    // themselves, such as "%1。%2を確かめて下さい". The first match is final; later patterns are not tried
    // even if a part stays untranslated.
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(text);
        if (!m.hasMatch())
            continue;
        std::map<int, QString> parts;
        for (std::size_t g = 0; g < pattern.order.size(); ++g)
            parts[pattern.order[g]] = TranslatedText(m.captured(static_cast<int>(g) + 1));
        // The source with its placeholders is what the translation is filed under, not the text
        // that came in.
        return Filled(Translate(kContext, pattern.source), parts);
    }
    // A message of several lines, or of several sentences that no pattern holds whole, is
    // said line by line and sentence by sentence.
    for (const QString& separator : {QStringLiteral("\n"), QStringLiteral("。")}) {
        if (!text.contains(separator))
            continue;
        // Line breaks are tried first, so each line is then cut into sentences by its own call:
        // "A。B\nC" gives "A。B" and "C", and the first of them "A" and "B". Empty pieces are kept,
        // so a separator at the end of the text is put back by the join.
        QStringList pieces = text.split(separator);
        for (QString& piece : pieces)
            piece = TranslatedText(piece);
        // A line break is joined as it was; the Japanese full stop is replaced by its translation,
        // which can include the space between sentences.
        return pieces.join(separator == QLatin1String("\n")
                               ? separator
                               : Translate(kContext, QT_TRANSLATE_NOOP("Message", "。")));
    }
    // Nothing matched: numbers, file names and unknown messages pass through unchanged.
    return text;
}

} // namespace

QString TranslatedMessage(std::string_view utf8) {
    // The size is passed along because a string_view need not end in a zero byte.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The messages are made in Japanese, so they need no lookup and the patterns are not compiled
    // for them.
    if (CurrentLanguage() == InterfaceLanguage::Japanese)
        return text;
    return TranslatedText(text);
}

QString MessageSentence(std::string_view utf8) {
    // The sentence's ending is part of the translated pattern, so each language closes it in its
    // own way; in Japanese the message simply gains "。". As there is only one call of arg, a "%2"
    // inside the message is left alone.
    return Translate(kContext, QT_TRANSLATE_NOOP("Message", "%1。")).arg(TranslatedMessage(utf8));
}

} // namespace runivo
