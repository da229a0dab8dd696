// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing_words.h"

#include "codec/cp932_codec.h"

#include <algorithm>
#include <QtGlobal>

namespace runivo {

namespace {

// Supplies the listing's words, converted to code page 932. Japanese comes ready-made from
// JapaneseListingWords; otherwise each Japanese source is looked up in the English translation,
// whole through Word or split around its value through Around. The label column is measured last,
// since it depends on the translated labels.
constexpr char kContext[] = "Listing";

std::string Word(const char* japanese) {
    // QT_TRANSLATE_NOOP in the calls below only marks a literal for lupdate and yields it
    // unchanged; the lookup happens here, so the context written there must equal kContext. A word
    // without a translation stays Japanese.
    return ToCp932(TranslateInto(InterfaceLanguage::English, kContext, japanese));
}

// A translated "%1 以上" split at its placeholder: the words before and after the value.
std::pair<std::string, std::string> Around(const char* japanese) {
    const QString text = TranslateInto(InterfaceLanguage::English, kContext, japanese);
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    // A translation without the placeholder goes wholly after the value.
    if (at < 0)
        return {std::string(), ToCp932(text)};
    // The 2 skips "%1" itself. Split this way, "%1回だけ実行" gives an empty text before the count and
    // "回だけ実行" after it, and a translation is free to put words on both sides.
    return {ToCp932(text.left(at)), ToCp932(text.mid(at + 2))};
}

} // namespace

ListingWords ListingWordsFor(InterfaceLanguage language) {
    // Any language but Japanese gets the English words, as the helpers above ask for English by
    // name.
    if (language == InterfaceLanguage::Japanese)
        return JapaneseListingWords();
    ListingWords w;
    w.initialSettings = Word(QT_TRANSLATE_NOOP("Listing", "初期設定"));
    w.undecided = Word(QT_TRANSLATE_NOOP("Listing", "未定"));
    w.character = Word(QT_TRANSLATE_NOOP("Listing", "キャラクタ"));
    w.size = Word(QT_TRANSLATE_NOOP("Listing", "サイズ"));
    w.start = Word(QT_TRANSLATE_NOOP("Listing", "開始位置"));
    w.initialSpeed = Word(QT_TRANSLATE_NOOP("Listing", "初期速度"));
    w.initialAcceleration = Word(QT_TRANSLATE_NOOP("Listing", "初期加速度"));
    w.frameTiming = Word(QT_TRANSLATE_NOOP("Listing", "フレームタイミング"));
    w.animeSpeed = Word(QT_TRANSLATE_NOOP("Listing", "アニメスピード"));
    w.eventHead = Word(QT_TRANSLATE_NOOP("Listing", "[イベント"));
    // The count stands inside this phrase, so it is kept as two pieces, unlike the plain words
    // around it.
    w.runTimes = Around(QT_TRANSLATE_NOOP("Listing", "%1回だけ実行"));
    w.runAlways = Word(QT_TRANSLATE_NOOP("Listing", "何回でも実行"));
    w.conditions = Word(QT_TRANSLATE_NOOP("Listing", "実行条件"));
    w.allConditions = Word(QT_TRANSLATE_NOOP("Listing", "全ての条件が揃ったときに実行"));
    w.anyCondition = Word(QT_TRANSLATE_NOOP("Listing", "一つでも条件が揃った時に実行"));
    w.program = Word(QT_TRANSLATE_NOOP("Listing", "プログラム"));
    w.move = Word(QT_TRANSLATE_NOOP("Listing", "場所移動"));
    w.speedX = Word(QT_TRANSLATE_NOOP("Listing", "x速度変更"));
    w.speedY = Word(QT_TRANSLATE_NOOP("Listing", "y速度変更"));
    w.accelerationX = Word(QT_TRANSLATE_NOOP("Listing", "x加速度変更"));
    w.accelerationY = Word(QT_TRANSLATE_NOOP("Listing", "y加速度変更"));
    w.animeSpeedChange = Word(QT_TRANSLATE_NOOP("Listing", "アニメスピード変更"));
    w.characterChange = Word(QT_TRANSLATE_NOOP("Listing", "キャラクタ変更"));
    w.sizeChange = Word(QT_TRANSLATE_NOOP("Listing", "サイズ変更"));
    w.flagChange = Word(QT_TRANSLATE_NOOP("Listing", "フラグ変更"));
    w.flagIncrement = Word(QT_TRANSLATE_NOOP("Listing", "1増やす"));
    w.flagDecrement = Word(QT_TRANSLATE_NOOP("Listing", "1減らす"));
    w.endErase = Word(QT_TRANSLATE_NOOP("Listing", "キャラクタを消去して終了"));
    w.endKeep = Word(QT_TRANSLATE_NOOP("Listing", "キャラクタを消去しないで終了"));
    // by ConditionVariable code
    const char* variables[] = {
        QT_TRANSLATE_NOOP("Listing", "キャラクタのx座標が"),
        QT_TRANSLATE_NOOP("Listing", "キャラクタのy座標が"),
        QT_TRANSLATE_NOOP("Listing", "キャラクタのx速度が"),
        QT_TRANSLATE_NOOP("Listing", "キャラクタのy速度が"),
        QT_TRANSLATE_NOOP("Listing", "フレーム数が"),
        QT_TRANSLATE_NOOP("Listing", "1～10000までの乱数が"),
        QT_TRANSLATE_NOOP("Listing", "フラグ変数が"),
    };
    // The loop is bounded by the size of `w.variables`, not by the list above, so the list needs
    // an entry for each of its elements, in the order of the codes. The blank parts the phrase
    // from what follows it and is added here, so that no translation has to end in a space.
    for (std::size_t v = 0; v < w.variables.size(); ++v)
        w.variables[v] = Word(variables[v]) + ' ';
    // by Comparison code, %1 standing for the value
    const char* comparisons[] = {
        QT_TRANSLATE_NOOP("Listing", "%1 以上"),
        QT_TRANSLATE_NOOP("Listing", "%1 以下"),
        QT_TRANSLATE_NOOP("Listing", "%1 と等しい"),
        QT_TRANSLATE_NOOP("Listing", "%1 と等しくない"),
    };
    // The list above must likewise cover every element of `w.comparisons`. The blank in a source
    // such as "%1 以上" stays with the piece after the value.
    for (std::size_t c = 0; c < w.comparisons.size(); ++c)
        w.comparisons[c] = Around(comparisons[c]);
    // The words whose length sets the column width. They are pointers into `w`, read only after
    // the words are assigned. A new label has to be added here too, or it may be longer than the
    // column.
    const std::string* labels[] = {&w.character,
                                   &w.size,
                                   &w.start,
                                   &w.initialSpeed,
                                   &w.initialAcceleration,
                                   &w.frameTiming,
                                   &w.animeSpeed,
                                   &w.move,
                                   &w.speedX,
                                   &w.speedY,
                                   &w.accelerationX,
                                   &w.accelerationY,
                                   &w.animeSpeedChange,
                                   &w.characterChange,
                                   &w.sizeChange,
                                   &w.flagChange};
    for (const std::string* label : labels)
        w.labelField = std::max(w.labelField, label->size() + 1);
    return w;
}

} // namespace runivo
