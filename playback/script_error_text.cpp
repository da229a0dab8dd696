// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_error_text.h"

#include "codec/cp932_codec.h"
#include "model/anime_script.h"
#include "runtime/frame_watchdog.h"
#include "runtime/worker_page_player.h"

#include <optional>
#include <QJSEngine>
#include <QRegularExpression>

namespace runivo {

namespace {

// The field of the script a failing line was written from, with the text the user typed.
struct Field {
    QString name;  // "イベント2の実行条件1の値"
    QString value; // "abc"
};

enum class Fault { UnknownName, Malformed, NotAPicture, TooSlow, Other };

Fault faultOf(const QString& message, QString& unknownName) {
    static const QRegularExpression kUnknown(
        QStringLiteral("^ReferenceError: (.+) is not defined$"));
    const QRegularExpressionMatch match = kUnknown.match(message);
    if (match.hasMatch()) {
        unknownName = match.captured(1);
        return Fault::UnknownName;
    }
    if (message.startsWith(QLatin1String("SyntaxError")))
        return Fault::Malformed;
    // The picture table is indexed with a number the script computes; anything else leaves
    // an entry that is not there.
    if (message.startsWith(QLatin1String("TypeError")) &&
        message.contains(QLatin1String("'src' of undefined")))
        return Fault::NotAPicture;
    return Fault::Other;
}

// Program line `line` (1-based) as GenerateScript wrote it; empty when out of range.
std::string ProgramLineText(const std::vector<std::string>& program, int line) {
    return line >= 1 && line <= static_cast<int>(program.size())
               ? program[static_cast<std::size_t>(line - 1)]
               : std::string();
}

// Does `value` on its own read as an expression? Checked by compiling it in a function
// that is never called, so nothing of it runs.
bool parsesAlone(const QString& value) {
    QJSEngine engine;
    return !engine
                .evaluate(QStringLiteral("(function(){return (") + value + QStringLiteral("\n);})"))
                .isError();
}

bool mentions(const QString& value, const QString& name) {
    const QRegularExpression word(QStringLiteral("(^|[^A-Za-z0-9_$])") +
                                  QRegularExpression::escape(name) +
                                  QStringLiteral("($|[^A-Za-z0-9_$])"));
    return word.match(value).hasMatch();
}

// The condition row of event `k` that the fault lies in: the first row naming the unknown
// name, or the first row whose value does not read as an expression.
std::optional<Field> conditionField(const EventRecord& event, int k, Fault fault,
                                    const QString& unknownName) {
    for (std::size_t r = 0; r < event.conditions.size(); ++r) {
        const Condition& row = event.conditions[r];
        if (!row.inUse())
            break;
        const QString value = FromCp932(row.value.view());
        const bool here = fault == Fault::UnknownName ? mentions(value, unknownName)
                          : fault == Fault::Malformed ? !parsesAlone(value)
                                                      : false;
        if (here)
            return Field{QStringLiteral("イベント%1の実行条件%2の値").arg(k).arg(r + 1), value};
    }
    return std::nullopt;
}

// The position line "    x = ..." or "    y = ..." of the start or of event k's move.
std::optional<Field> positionField(const std::string& line, const EventRecord& record,
                                   const QString& owner) {
    if (line.starts_with("    x = "))
        return Field{owner + QStringLiteral("のx"), FromCp932(record.posX.view())};
    if (line.starts_with("    y = "))
        return Field{owner + QStringLiteral("のy"), FromCp932(record.posY.view())};
    return std::nullopt;
}

std::optional<Field> fieldOf(const LineOrigin& origin, const std::string& line,
                             const AnimeScript& script, Fault fault, const QString& unknownName) {
    const bool isEvent = origin.event >= 1 && origin.event <= script.eventCount;
    const EventRecord& record =
        script.records[isEvent ? static_cast<std::size_t>(origin.event) : 0];
    switch (origin.kind) {
    case LineOrigin::StartPosition:
        return positionField(line, script.records[0], QStringLiteral("初期設定の開始位置"));
    case LineOrigin::Condition:
        if (isEvent)
            return conditionField(record, origin.event, fault, unknownName);
        break;
    case LineOrigin::EventProgram:
        if (isEvent)
            return positionField(line, record,
                                 QStringLiteral("イベント%1の場所移動").arg(origin.event));
        break;
    default:
        break;
    }
    return std::nullopt;
}

QString faultText(Fault fault, const QString& unknownName, const QString& engineText) {
    switch (fault) {
    case Fault::TooSlow:
        break;
    case Fault::UnknownName:
        return QStringLiteral("%1 という名前はありません").arg(unknownName);
    case Fault::Malformed:
        return QStringLiteral("式として読めません");
    case Fault::NotAPicture:
        return QStringLiteral("表示する絵として使える値ではありません");
    case Fault::Other:
        break;
    }
    return engineText;
}

QString BudgetText(int frame) {
    return QStringLiteral("フレーム%1の計算が%2秒で終わりませんでした")
        .arg(frame)
        .arg(static_cast<double>(kFrameBudget.count()) / 1000.0);
}

// The place the program last marked (a program line): a field and its text, a part of the
// script, or the texts the user typed in general.
QString MarkedPlace(int line, const AnimeScript& script, const std::vector<std::string>& program,
                    const ProbedProgram& probed) {
    const LineOrigin origin = probed.originOf(line);
    const std::string text = ProgramLineText(program, line);
    if (const std::optional<Field> field = fieldOf(origin, text, script, Fault::TooSlow, {}))
        return QStringLiteral("%1「%2」").arg(field->name, field->value);
    // The chain of conditions has one marker before it: which event's test was running is
    // known only when there is one.
    if (origin.kind == LineOrigin::Condition)
        return probed.eventCount == 1 ? QStringLiteral("イベント1の実行条件")
                                      : QStringLiteral("イベントの実行条件");
    const std::string place = OriginText(origin);
    if (!place.empty())
        return QString::fromUtf8(place);
    return QStringLiteral("位置と実行条件の式");
}

ScriptErrorText DescribeEnd(const ScriptError& error) {
    const QString where =
        QStringLiteral("フレーム%1の計算中でした。位置と実行条件の式を確かめて下さい")
            .arg(error.frame);
    if (error.signal != 0)
        return {QStringLiteral("プレビューの実行が異常終了しました（シグナル%1）。%2")
                    .arg(error.signal)
                    .arg(where),
                error.message};
    return {QStringLiteral("プレビューの実行が異常終了しました。%1").arg(where), error.message};
}

} // namespace

ScriptErrorText DescribeScriptError(const ScriptError& error, const AnimeScript& script,
                                    const std::vector<std::string>& program,
                                    const ProbedProgram& probed) {
    if (error.kind == ScriptError::NotStarted)
        return {QStringLiteral("プログラムを実行する %1 を起動できませんでした")
                    .arg(QString::fromLatin1(kPageWorkerName)),
                error.message};
    if (error.kind == ScriptError::Crashed)
        return DescribeEnd(error);
    if (error.kind == ScriptError::TimedOut)
        return {
            QStringLiteral("%1。%2を確かめて下さい")
                .arg(BudgetText(error.frame), MarkedPlace(error.reached, script, program, probed)),
            QStringLiteral("JavaScript: %1（プログラムの%2行目）")
                .arg(error.message)
                .arg(error.line)};
    QString unknownName;
    const Fault fault = faultOf(error.message, unknownName);
    const QString what = faultText(fault, unknownName, error.message);
    if (error.where != QLatin1String("program")) {
        // The error lies in a timer's own code, not in a line of the program.
        return {QStringLiteral("%1: %2").arg(error.where, what),
                QStringLiteral("JavaScript: %1（%2）").arg(error.message, error.where)};
    }
    const int line = probed.programLine(error.line);
    const LineOrigin origin = probed.originOf(line);
    const std::string text = ProgramLineText(program, line);
    const QString detail =
        QStringLiteral("JavaScript: %1（プログラムの%2行目）").arg(error.message).arg(line);
    if (const std::optional<Field> field = fieldOf(origin, text, script, fault, unknownName))
        return {QStringLiteral("%1「%2」: %3").arg(field->name, field->value, what), detail};
    const std::string place = OriginText(origin);
    if (!place.empty())
        return {QStringLiteral("%1: %2").arg(QString::fromUtf8(place), what), detail};
    // The engine places some errors (a stack overflow in an arrow function) on a line that
    // is none of the script's; where the program had got to tells more.
    if (error.reached > 0)
        return {
            QStringLiteral("%1: %2").arg(MarkedPlace(error.reached, script, program, probed), what),
            detail};
    return {QStringLiteral("プログラムの%1行目: %2").arg(line).arg(what), detail};
}

} // namespace runivo
