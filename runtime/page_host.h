// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <vector>

namespace runivo {

using HostFunction = std::function<QJSValue(const QJSValueList& arguments)>;

// An interval timer of the page: code to run every `interval` virtual milliseconds.
struct PageTimer {
    int id = 0;
    QString code;            // a code string, evaluated as global code
    bool isFunction = false; // or a function the page keeps by the timer's id
    QString functionName;    // that function's name
    qint64 interval = 1;
    qint64 due = 0;
};

// What the page's script objects call back into: the timers, the loaded state of the
// pictures and the host functions a caller installed. One per engine.
class PageHost : public QObject {
    Q_OBJECT

  public:
    PageHost(std::function<bool(const QString&)> isLoaded,
             const std::map<QString, HostFunction>& functions, const qint64& now);

    Q_INVOKABLE int setInterval(const QJSValue& code, const QJSValue& milliseconds);
    // A timer whose function the page keeps; `name` is the function's name.
    Q_INVOKABLE int setFunctionInterval(const QString& name, const QJSValue& milliseconds);
    Q_INVOKABLE void clearInterval(const QJSValue& id);
    Q_INVOKABLE bool isLoaded(const QString& src) const;
    Q_INVOKABLE QJSValue callHost(const QString& name, const QJSValue& arguments) const;

    std::vector<PageTimer>& timers() { return m_timers; }
    const std::vector<PageTimer>& timers() const { return m_timers; }

  private:
    std::function<bool(const QString&)> m_isLoaded;
    const std::map<QString, HostFunction>& m_functions;
    const qint64& m_now;
    std::vector<PageTimer> m_timers;
    int m_nextId = 1;
};

} // namespace runivo
