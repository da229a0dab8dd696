// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_host.h"

#include <algorithm>
#include <cmath>

namespace runivo {

namespace {

// The longest delay a timer keeps, as browsers keep it: a signed 32-bit count of
// milliseconds.
constexpr double kLongestDelay = 2147483647.0;

// A delay as browsers read it: truncated to whole milliseconds, 0 for what is not a finite
// number or is negative, and at most kLongestDelay. A zero delay still advances the
// virtual clock by one millisecond, so that a run always ends.
qint64 TimerInterval(double ms) {
    if (!std::isfinite(ms) || ms < 1)
        return 1;
    return static_cast<qint64>(std::min(ms, kLongestDelay));
}

} // namespace

PageHost::PageHost(std::function<bool(const QString&)> isLoaded,
                   const std::map<QString, HostFunction>& functions, const qint64& now)
    : m_isLoaded(std::move(isLoaded)), m_functions(functions), m_now(now) {}

int PageHost::setFunctionInterval(const QString& name, const QJSValue& milliseconds) {
    const int id = setInterval(QJSValue(QJSValue::NullValue), milliseconds);
    m_timers.back().functionName = name;
    return id;
}

int PageHost::setInterval(const QJSValue& code, const QJSValue& milliseconds) {
    PageTimer timer;
    timer.id = m_nextId++;
    if (code.isNull())
        timer.isFunction = true;
    else
        timer.code = code.toString();
    timer.interval = TimerInterval(milliseconds.toNumber());
    timer.due = m_now + timer.interval;
    m_timers.push_back(std::move(timer));
    return m_timers.back().id;
}

void PageHost::clearInterval(const QJSValue& id) {
    const int wanted = id.toInt();
    std::erase_if(m_timers, [wanted](const PageTimer& t) { return t.id == wanted; });
}

bool PageHost::isLoaded(const QString& src) const {
    return !m_isLoaded || m_isLoaded(src);
}

QJSValue PageHost::callHost(const QString& name, const QJSValue& arguments) const {
    const auto found = m_functions.find(name);
    if (found == m_functions.end())
        return QJSValue(QJSValue::UndefinedValue);
    QJSValueList list;
    const int count = arguments.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
        list.append(arguments.property(static_cast<quint32>(i)));
    return found->second(list);
}

} // namespace runivo
