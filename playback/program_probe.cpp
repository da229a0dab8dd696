// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_probe.h"

#include <string_view>

namespace runivo {

namespace {

// Copies a generated program line by line, noting which part of the script each line came from and
// adding lines that report progress as the copy runs. ProbeProgram() walks the text once, telling
// sections apart by function headers and indentation and numbering events as their heads appear;
// bootLineKind() and marksReach() settle a boot line's kind and the need for a marker. An error in
// the copy carries the copy's line number: programLine() leads back to the program, originOf() to
// the part of the script and OriginText() to its name. All of this rests on the exact spacing of
// the generated text.
bool isEventHead(std::string_view line) {
    return line.starts_with("  if(") && line.ends_with("){");
}

LineOrigin::Kind bootLineKind(std::string_view line) {
    struct Prefix {
        std::string_view text;
        LineOrigin::Kind kind;
    };
    static constexpr Prefix kPrefixes[] = {
        {"    x = ", LineOrigin::StartPosition},    {"    y = ", LineOrigin::StartPosition},
        {"    vx = ", LineOrigin::StartSpeed},      {"    vy = ", LineOrigin::StartSpeed},
        {"    ax = ", LineOrigin::StartAccel},      {"    ay = ", LineOrigin::StartAccel},
        {"    cImg.width", LineOrigin::StartSize},  {"    cImg.height", LineOrigin::StartSize},
        {"    as = ", LineOrigin::StartAnimeSpeed}, {"    pc = ", LineOrigin::StartPictures},
        {"    pic", LineOrigin::StartPictures},
    };
    for (const Prefix& p : kPrefixes)
        if (line.starts_with(p.text))
            return p.kind;
    return LineOrigin::Other;
}

// Whether a marker line goes before a line of this origin: the lines that run what the user
// typed (the start position, the conditions' chain, a move's position) and the motion.
// A marker is a statement of its own, so it stands only where one may: never between an
// "else" and its "if", hence once before the whole chain.
bool marksReach(const LineOrigin& origin, std::string_view line, bool firstMotion) {
    switch (origin.kind) {
    case LineOrigin::StartPosition:
        return true;
    case LineOrigin::Condition:
        return origin.event == 1;
    case LineOrigin::EventProgram:
        return line.starts_with("    x = ") || line.starts_with("    y = ");
    case LineOrigin::Motion:
        return firstMotion;
    default:
        return false;
    }
}

} // namespace

std::string OriginText(const LineOrigin& origin) {
    const std::string event = "イベント" + std::to_string(origin.event);
    switch (origin.kind) {
    case LineOrigin::StartPosition:
        return "初期設定の開始位置";
    case LineOrigin::StartSpeed:
        return "初期設定の初期速度";
    case LineOrigin::StartAccel:
        return "初期設定の初期加速度";
    case LineOrigin::StartSize:
        return "初期設定のサイズ";
    case LineOrigin::StartAnimeSpeed:
        return "初期設定のアニメスピード";
    case LineOrigin::StartPictures:
        return "初期設定のキャラクタ";
    case LineOrigin::Condition:
        return event + "の実行条件";
    case LineOrigin::EventProgram:
        return event + "のプログラム";
    case LineOrigin::Motion:
        return "フレームごとの移動";
    case LineOrigin::PictureChange:
        return "フレームごとの絵の切り替え";
    // A fixed line has no name; DescribeScriptError() takes the empty text as the sign to describe
    // the place another way.
    case LineOrigin::Other:
        break;
    }
    return {};
}

int ProbedProgram::programLine(int probedLine) const {
    if (probedLine < 1 || probedLine > static_cast<int>(sourceLine.size()))
        return 0;
    for (int i = probedLine - 1; i >= 0; --i)
        if (sourceLine[static_cast<std::size_t>(i)] != 0)
            return sourceLine[static_cast<std::size_t>(i)];
    return 0;
}

LineOrigin ProbedProgram::originOf(int line) const {
    if (line < 1 || line > static_cast<int>(origins.size()))
        return {};
    return origins[static_cast<std::size_t>(line - 1)];
}

ProbedProgram ProbeProgram(const std::vector<std::string>& program) {
    enum class Section { Outside, Boot, Frame, Motion };
    ProbedProgram probed;
    probed.lines.reserve(program.size() + 10);
    probed.origins.reserve(program.size());
    Section section = Section::Outside;
    int event = 0;
    for (std::size_t i = 0; i < program.size(); ++i) {
        const std::string& line = program[i];
        const int number = static_cast<int>(i) + 1;
        LineOrigin origin;
        bool firstMotion = false;
        if (line == "function boot(){") {
            section = Section::Boot;
        } else if (line == "function doframe(){") {
            section = Section::Frame;
        } else if (line.starts_with("function ") || line == "}") {
            section = Section::Outside;
        } else if (section == Section::Boot) {
            origin.kind = bootLineKind(line);
        } else if (section == Section::Frame || section == Section::Motion) {
            if (isEventHead(line)) {
                section = Section::Frame;
                origin = {LineOrigin::Condition, ++event};
            } else if (event > 0 && line.starts_with("    ")) {
                origin = {LineOrigin::EventProgram, event};
            } else if (line.starts_with("  ") && line != "  else" && line != "  }" &&
                       line != "  fc++;") {
                // Has to be read before the section changes, or no motion line would count as the
                // first.
                firstMotion = section != Section::Motion;
                section = Section::Motion;
                origin.kind =
                    line.starts_with("  cImg.src") ? LineOrigin::PictureChange : LineOrigin::Motion;
            }
        }
        // One entry for each program line, inserted lines left out, so originOf() takes the
        // program's numbers and not the copy's.
        probed.origins.push_back(origin);
        if (marksReach(origin, line, firstMotion)) {
            // The marker stores the program's own line number, so the place last reached can be
            // looked up without going through sourceLine.
            probed.lines.push_back("  " + std::string(kReachedMarker) + " = " +
                                   std::to_string(number) + ";");
            probed.sourceLine.push_back(0);
        }
        probed.lines.push_back(line);
        probed.sourceLine.push_back(number);
        if (origin.kind == LineOrigin::Condition) {
            probed.lines.push_back("    " + std::string(kFiredProbe) + "(" + std::to_string(event) +
                                   ");");
            probed.sourceLine.push_back(0);
        }
    }
    probed.eventCount = event;
    return probed;
}

} // namespace runivo
