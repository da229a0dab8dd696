// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_runtime.h"

#include "program_text.h"
#include "runtime/seeded_random.h"

#include <algorithm>
#include <QJSEngine>
#include <QStringList>

namespace runivo {

namespace {

// The page's objects as the browser offers them to the program. Global code, not strict,
// so that the program's undeclared assignments (w = ..., x = ...) make globals.
constexpr char kPagePrelude[] = R"JS(
var window = this;
Object.defineProperty(this, "__runivoAt", { value: 0, writable: true, configurable: false });
var navigator = { appName: __runivoPage.appName, appVersion: __runivoPage.appVersion };
// A picture element. Its style keeps the old browser's pixel numbers (posLeft, posTop) and
// today's CSS texts (left, top) as two views of one place, as that browser did; a CSS text
// that is no number of pixels is ignored, as browsers ignore it.
function __runivoPicture() {
  var left = 0, top = 0;
  function pixels(text) {
    var m = /^(-?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?)px$/i.exec(String(text));
    return m ? parseFloat(m[1]) : null;
  }
  var style = { display: "none" };
  Object.defineProperty(style, "posLeft", { get: function () { return left; }, set: function (v) { left = v; } });
  Object.defineProperty(style, "posTop", { get: function () { return top; }, set: function (v) { top = v; } });
  Object.defineProperty(style, "left", { get: function () { return left + "px"; },
    set: function (v) { var p = pixels(v); if (p !== null) left = p; } });
  Object.defineProperty(style, "top", { get: function () { return top + "px"; },
    set: function (v) { var p = pixels(v); if (p !== null) top = p; } });
  return { width: 1, height: 1, src: "", style: style };
}
// The old page's picture is the global cImg; a page of today gives each picture an id. The
// character the runtime reports is the first picture a program looks up by id, else cImg.
var cImg = __runivoPicture();
var __runivoShown = cImg;
var __runivoById = {};
var document = {
  compatMode: "CSS1Compat",
  body: { clientWidth: __runivoPage.clientWidth, clientHeight: __runivoPage.clientHeight },
  documentElement: { clientWidth: __runivoPage.clientWidth, clientHeight: __runivoPage.clientHeight },
  getElementById: function (id) {
    if (!Object.prototype.hasOwnProperty.call(__runivoById, id)) {
      __runivoById[id] = __runivoPicture();
      if (__runivoShown === cImg)
        __runivoShown = __runivoById[id];
    }
    return __runivoById[id];
  }
};
var status = "";
function Image() { this.src = ""; }
Object.defineProperty(Image.prototype, "complete", {
  get: function () { return __runivoHost.isLoaded(String(this.src)); }
});
var __runivoTimers = {};
function setInterval(code, ms) {
  if (typeof code !== "function")
    return __runivoHost.setInterval(String(code), ms);
  var id = __runivoHost.setFunctionInterval(String(code.name || ""), ms);
  __runivoTimers[id] = code;
  return id;
}
function clearInterval(id) { __runivoHost.clearInterval(id); delete __runivoTimers[id]; }
var __runivoLoad = [];
function addEventListener(type, listener) {
  if (type === "load")
    __runivoLoad.push(listener);
}
function __runivoLoaded() {
  for (var i = 0; i < __runivoLoad.length; i++)
    __runivoLoad[i].call(window);
}
)JS";

// The frame timer: the exact program's code string, or the current program's function.
bool isFrameTimer(const PageTimer& timer) {
    // The comparison is exact: a code string that differs by even a space makes an ordinary timer,
    // which stepFrame() runs without counting a frame.
    return timer.isFunction ? timer.functionName == QLatin1String(PageRuntime::kFrameFunction)
                            : timer.code == QLatin1String(PageRuntime::kFrameCode);
}

QString withoutScheme(QString fileName) {
    if (fileName.startsWith(QLatin1String("file:")))
        fileName.remove(0, 5);
    return fileName;
}

// An entry of the stack trace reads "function:line:column:file".
ScriptError errorOf(const QJSValue& thrown, const QStringList& stack) {
    ScriptError error;
    error.message = thrown.toString();
    if (thrown.isError()) {
        error.line = thrown.property(QStringLiteral("lineNumber")).toInt();
        error.where = withoutScheme(thrown.property(QStringLiteral("fileName")).toString());
    } else if (!stack.isEmpty()) {
        const QStringList parts = stack.front().split(QLatin1Char(':'));
        error.line = parts.value(1).toInt();
        error.where = withoutScheme(parts.mid(3).join(QLatin1Char(':')));
    }
    return error;
}

} // namespace

PageRuntime::PageRuntime(PageEnvironment environment) : m_environment(std::move(environment)) {}

PageRuntime::~PageRuntime() = default;

void PageRuntime::loadProgram(const std::vector<std::string>& lines) {
    m_program = ProgramText(lines);
}

void PageRuntime::loadProgramText(const QString& text) {
    m_program = text;
}

// Takes effect at the next boot(): createPage() reads the environment, and a page already running
// keeps its own.
void PageRuntime::setEnvironment(PageEnvironment environment) {
    m_environment = std::move(environment);
}

template <typename Work> auto PageRuntime::withinBudget(Work work) {
    // Only the outermost call arms the watchdog. A nested one, such as evaluate() inside
    // runWithinBudget(), shares the time left; arming again would move the deadline and let the
    // whole work run longer.
    const bool outermost = m_engine && !m_watchdog.armed();
    if (outermost)
        m_watchdog.arm(*m_engine);
    auto result = work();
    // Catches a budget that ran out outside run(), for example while results were read. A time-out
    // run() has recorded already is kept: runTimer() may have raised m_framesRun since, and
    // marking it again would name the next frame.
    if (outermost && m_watchdog.disarm() && !(m_error && m_error->kind == ScriptError::TimedOut))
        markTimedOut();
    return result;
}

void PageRuntime::runWithinBudget(const std::function<void()>& work) {
    withinBudget([&] {
        work();
        // withinBudget() keeps the result in a variable, which cannot be void.
        return 0;
    });
}

void PageRuntime::markTimedOut() {
    ScriptError error;
    error.kind = ScriptError::TimedOut;
    error.message = QStringLiteral("Error: Interrupted");
    error.where = QStringLiteral("program");
    error.reached = reachedMarker();
    error.line = error.reached;
    // m_framesRun is raised only after a frame's code has run, so with 4 frames behind it the one
    // at work is frame 5.
    error.frame = m_framesRun + 1;
    m_error = error;
}

int PageRuntime::reachedMarker() const {
    // The page holds the marker as a plain number property that cannot become a getter, and
    // only a number is taken: reading it runs none of the program's code, whose budget may
    // be spent already.
    const QJSValue reached = m_global.property(QLatin1String(kReachedMarker));
    return reached.isNumber() ? reached.toInt() : 0;
}

void PageRuntime::forgetThrownError() {
    // A start that failed stays failed: a browser runs nothing of a page whose load threw.
    if (m_goesOn && !m_bootFailed && m_error && m_error->kind == ScriptError::Thrown)
        m_error.reset();
}

QJSValue PageRuntime::globalValue(const QString& name) const {
    if (!m_engine)
        return QJSValue(QJSValue::UndefinedValue);
    // Reading may run a getter the program defined, so callers that need a bound on it read inside
    // runWithinBudget().
    return m_global.property(name);
}

void PageRuntime::createPage() {
    // The old value and engine go before m_host is replaced below, since the engine's page still
    // refers to the old host.
    m_global = QJSValue();
    m_engine.reset();
    m_now = 0;
    m_framesRun = 0;
    m_error.reset();
    // The host keeps m_functions and m_now by reference: functions installed later and each move
    // of the clock reach it without being passed on.
    m_host = std::make_unique<PageHost>(m_environment.isLoaded, m_functions, m_now);
    m_engine = std::make_unique<QJSEngine>();
    // The host has no QObject parent, and newQObject() would otherwise give it to the engine's
    // garbage collector, which could delete what m_host owns.
    QJSEngine::setObjectOwnership(m_host.get(), QJSEngine::CppOwnership);

    QJSValue page = m_engine->newObject();
    page.setProperty(QStringLiteral("appName"), m_environment.appName);
    page.setProperty(QStringLiteral("appVersion"), m_environment.appVersion);
    page.setProperty(QStringLiteral("clientWidth"), m_environment.clientWidth);
    page.setProperty(QStringLiteral("clientHeight"), m_environment.clientHeight);
    m_global = m_engine->globalObject();
    m_global.setProperty(QStringLiteral("__runivoPage"), page);
    m_global.setProperty(QStringLiteral("__runivoHost"), m_engine->newQObject(m_host.get()));
    // Runs after __runivoPage is set, because the prelude reads the names and sizes from it while
    // it is evaluated.
    run(QString::fromLatin1(kPagePrelude), QStringLiteral("page"));
    if (m_environment.randomSeed) {
        // The script evaluates to a function that takes the seed. A double holds every quint32
        // exactly, where a signed int would turn the upper half negative.
        const QJSValue install = m_engine->evaluate(QString::fromLatin1(kSeededRandomScript),
                                                    QStringLiteral("seeded_random.js"));
        install.call({QJSValue(static_cast<double>(*m_environment.randomSeed))});
    }
    // A new engine has a new global object, so the functions installed for earlier pages are put
    // there again.
    for (const auto& entry : m_functions)
        installFunction(entry.first);
}

void PageRuntime::installFunction(const QString& name) {
    // The outer function binds the name for the one it returns. The arguments are copied into a
    // real array, which callHost() reads by length and index.
    QJSValue maker =
        m_engine->evaluate(QStringLiteral("(function (name) { return function () {"
                                          " return __runivoHost.callHost(name,"
                                          " Array.prototype.slice.call(arguments)); }; })"));
    m_global.setProperty(name, maker.call({QJSValue(name)}));
}

void PageRuntime::installHostFunction(const QString& name, HostFunction function) {
    // The page's wrapper looks the function up by name at each call, so replacing the entry
    // changes what an existing page calls.
    m_functions[name] = std::move(function);
    if (m_engine)
        installFunction(name);
}

QJSValue PageRuntime::run(const QString& code, const QString& fileName, int line) {
    QStringList stack;
    QJSValue result = m_engine->evaluate(code, fileName, line, &stack);
    // Checked before the result, because an interrupted evaluation also comes back as an error and
    // would be recorded as one the program threw.
    if (m_watchdog.fired()) {
        markTimedOut();
        return result;
    }
    // A thrown value that is no Error object leaves only the stack trace behind.
    if (result.isError() || !stack.isEmpty()) {
        // An error is only set here: a later run that succeeds leaves it standing until
        // forgetThrownError() or createPage() clears it.
        m_error = errorOf(result, stack);
        m_error->frame = m_framesRun + 1;
        m_error->reached = reachedMarker();
    }
    return result;
}

bool PageRuntime::boot(const std::function<void()>& readResults) {
    createPage();
    m_bootFailed = m_error.has_value();
    if (m_bootFailed) {
        // Called on this path too, so that the caller's results are those of the new page and not
        // of the one before.
        if (readResults)
            readResults();
        return false;
    }
    withinBudget([&] {
        // The program's text runs first, since it defines what the load listeners and the onLoad
        // code call. An error in one step skips the ones after it.
        run(m_program, QStringLiteral("program"));
        // The load event: the listeners the program added, then the body's onLoad attribute.
        if (!m_error)
            run(QStringLiteral("__runivoLoaded()"), QStringLiteral("load"));
        if (!m_error && !m_environment.onLoad.isEmpty())
            run(m_environment.onLoad, QStringLiteral("onLoad"));
        // Within the budget, as reading may run the program's code; a start whose reading overruns
        // it counts as failed.
        if (readResults)
            readResults();
        return 0;
    });
    // Taken after withinBudget() has returned, because a time-out may be recorded only as the
    // watchdog is disarmed.
    m_bootFailed = m_error.has_value();
    return !m_bootFailed;
}

QJSValue PageRuntime::evaluate(const QString& code) {
    if (!m_engine)
        return QJSValue(QJSValue::UndefinedValue);
    // An exception in `code` is recorded like one of the program's own, and nextTimer() then
    // offers nothing.
    return withinBudget([&] { return run(code, QStringLiteral("evaluate")); });
}

std::optional<std::size_t> PageRuntime::nextTimer() const {
    // This is what ends the loops of stepFrame() and runUntil() once an error stands.
    if (!m_host || m_error)
        return std::nullopt;
    const std::vector<PageTimer>& timers = m_host->timers();
    std::optional<std::size_t> next;
    // Earliest due first; among equals the one set first.
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (!next || timers[i].due < timers[*next].due)
            next = i;
    // With due times 66, 50 and 50 this is index 1.
    return next;
}

qint64 PageRuntime::dueOf(std::size_t index) const {
    return m_host->timers()[index].due;
}

bool PageRuntime::runTimer(std::size_t index) {
    PageTimer& due = m_host->timers()[index];
    // The clock jumps to the due time, and the next one is reckoned from there whatever the code
    // takes: an interval of 66 first due at 66 is next due at 132. Moving it on before the code
    // runs lets the code clear the timer for good.
    m_now = due.due;
    due.due += due.interval;
    // The timer may clear itself or set others while it runs: work from a copy.
    const PageTimer timer = due;
    // Code strings run as global code, as the browser runs them.
    if (timer.isFunction)
        run(QStringLiteral("__runivoTimers[%1]()").arg(timer.id), QStringLiteral("timer"));
    else
        run(timer.code, QStringLiteral("timer:") + timer.code);
    // Counted after the run, so that an error in the code carries this frame's own number, and
    // counted even when the code threw.
    const bool frame = isFrameTimer(timer);
    if (frame)
        ++m_framesRun;
    return frame;
}

std::optional<FrameReport> PageRuntime::stepFrame(qint64 maxWait) {
    // Must come before the loop: with the error still standing, no timer would be offered.
    forgetThrownError();
    // Reckoned from the present clock: at 1000 with a maxWait of 40, timers due up to 1040 run,
    // unless the default wait is shorter.
    const qint64 limit = m_now + std::min(maxWait, kDefaultFrameWait);
    return withinBudget([&]() -> std::optional<FrameReport> {
        // The next timer is looked up afresh each time, since the one just run may have set or
        // cleared others. Ordinary timers due before the frame run on the way.
        for (auto next = nextTimer(); next && dueOf(*next) <= limit; next = nextTimer()) {
            const bool frame = runTimer(*next);
            // A frame that threw is still a frame when the run goes on after it; the budget
            // running out ends the run wherever it happens.
            if (m_error)
                return frame && m_goesOn && m_error->kind == ScriptError::Thrown
                           ? std::optional<FrameReport>(report())
                           : std::nullopt;
            if (frame)
                return report();
        }
        // The clock stays at the last timer run and does not move to the limit; runUntil() is what
        // lets idle time pass.
        return std::nullopt;
    });
}

std::vector<FrameReport> PageRuntime::runUntil(qint64 time) {
    forgetThrownError();
    return withinBudget([&] {
        std::vector<FrameReport> frames;
        for (auto next = nextTimer(); next && dueOf(*next) <= time; next = nextTimer()) {
            const bool frame = runTimer(*next);
            // The frame that raised the error is not in the list, and the clock stays at the time
            // its timer was due.
            if (m_error)
                return frames;
            if (frame)
                frames.push_back(report());
        }
        // A `time` already past leaves the clock where it is, so virtual time does not run
        // backwards.
        m_now = std::max(m_now, time);
        return frames;
    });
}

QJSValue PageRuntime::global(const char* name) const {
    if (!m_engine)
        return QJSValue(QJSValue::UndefinedValue);
    return m_global.property(QLatin1String(name));
}

FrameReport PageRuntime::report() const {
    FrameReport r;
    r.fc = global("fc").toNumber();
    r.x = global("x").toNumber();
    r.y = global("y").toNumber();
    r.vx = global("vx").toNumber();
    r.vy = global("vy").toNumber();
    r.ax = global("ax").toNumber();
    r.ay = global("ay").toNumber();
    r.fl = global("fl").toNumber();
    // Read anew for each report, because the program's first lookup by id changes which picture
    // this is.
    const QJSValue image = global("__runivoShown");
    r.picture = image.property(QStringLiteral("src")).toString();
    r.width = image.property(QStringLiteral("width")).toNumber();
    r.height = image.property(QStringLiteral("height")).toNumber();
    const QJSValue style = image.property(QStringLiteral("style"));
    r.visible = style.property(QStringLiteral("display")).toString() != QLatin1String("none");
    // The numeric view of the place is read: the text in style.left, such as "12px", would convert
    // to NaN.
    r.left = style.property(QStringLiteral("posLeft")).toNumber();
    r.top = style.property(QStringLiteral("posTop")).toNumber();
    r.time = m_now;
    r.frameTimerRunning = frameTimerRunning();
    return r;
}

QString PageRuntime::status() const {
    // Before the first page the value is undefined, and its text is "undefined".
    return global("status").toString();
}

bool PageRuntime::frameTimerRunning() const {
    if (!m_host)
        return false;
    // Tells whether the timer is set, not whether it will run: it stays true after an error has
    // stopped the run.
    return std::any_of(m_host->timers().begin(), m_host->timers().end(), isFrameTimer);
}

bool PageRuntime::hasTimers() const {
    // Like frameTimerRunning(), this ignores a recorded error, so callers check error() as well.
    return m_host && !m_host->timers().empty();
}

} // namespace runivo
