// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate_script.h"

#include "expression_markup.h"
#include "generator/author_credit.h"
#include "number_text.h"
#include "picture_name.h"
#include "unusable_texts.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace runivo {

namespace {

// Builds one line at a time in a reused buffer and moves a copy of it into the list; notes
// where each field of the script begins, for the check of the finished lines.
class LineWriter {
  public:
    LineWriter(std::vector<std::string>& lines, std::vector<FieldInProgram>& fields)
        : m_lines(lines), m_fields(fields) {
        m_line.reserve(256);
    }

    LineWriter& operator<<(std::string_view text) {
        m_line += text;
        return *this;
    }
    LineWriter& operator<<(char c) {
        m_line += c;
        return *this;
    }
    LineWriter& operator<<(std::int16_t value) {
        AppendSigned(m_line, value);
        return *this;
    }
    LineWriter& operator<<(unsigned value) {
        AppendUnsigned(m_line, value);
        return *this;
    }
    std::string& buffer() { return m_line; }

    // The field's text begins at `offset` of the current line (by default where it ends).
    void field(const ExpressionField& field, std::size_t offset = std::string::npos) {
        m_fields.push_back(
            {m_lines.size(), offset == std::string::npos ? m_line.size() : offset, field});
    }

    void end() {
        m_lines.push_back(m_line);
        m_line.clear();
    }
    void line(std::string_view text) {
        m_line += text;
        end();
    }

  private:
    std::vector<std::string>& m_lines;
    std::vector<FieldInProgram>& m_fields;
    std::string m_line;
};

void WritePosition(LineWriter& out, const char* prefix, std::string_view text,
                   const ExpressionField& field) {
    out << prefix;
    out.field(field);
    AppendValueText(out.buffer(), text);
    out << ';';
    out.end();
}

void WriteNumber(LineWriter& out, std::string_view prefix, std::int16_t value) {
    out << prefix << value << ';';
    out.end();
}

// An anime speed of 0 keeps the first picture of the current set: with Infinity frames
// per picture, Math.floor(fc/as) stays 0 in every frame. Any other speed is its number.
void WriteAnimeSpeed(LineWriter& out, std::uint8_t animeSpeed) {
    out << "    as = ";
    if (animeSpeed == 0)
        out << "Infinity";
    else
        out << unsigned{animeSpeed};
    out << ';';
    out.end();
}

// Puts the picture at (x, y): the old browser's pixel properties, or CSS pixels.
void WritePlacement(LineWriter& out, Dialect dialect) {
    if (dialect == Dialect::Exact) {
        out.line("  cImg.style.posLeft = x;");
        out.line("  cImg.style.posTop = y;");
    } else {
        out.line("  cImg.style.left = x + \"px\";");
        out.line("  cImg.style.top = y + \"px\";");
    }
}

// The current program keeps all its state in one function scope, so that its names never
// meet those of the page's own scripts.
void WriteHeader(LineWriter& out, Dialect dialect) {
    out.line("<script type=\"text/javascript\">");
    if (dialect == Dialect::Exact)
        out.line("<!--");
    out.line("// This script was made by Runivo editor.");
    out << "// Runivo was made by " << AuthorCredit;
    out.end();
    out.line("// Don't remove these lines.");
    out.line("");
    if (dialect == Dialect::Current) {
        out.line("(function(){");
        out.line("var w, h, x, y, vx, vy, ax, ay, as, pc, ps, fl, fc, evc, pic, tID, i, cImg;");
        out.line("");
    }
}

void WriteTrailer(LineWriter& out, Dialect dialect) {
    if (dialect == Dialect::Exact) {
        out.line("// -->");
    } else {
        out.line("");
        out.line("window.addEventListener(\"load\", boot);");
        out.line("})();");
    }
    out.line("</script>");
}

void WriteBoot(LineWriter& out, const AnimeScript& script,
               const std::vector<std::string_view>& pictures, Dialect dialect,
               std::string_view pictureId) {
    const EventRecord& start = script.records[0];
    const unsigned events = script.eventCount;
    const auto n = static_cast<unsigned>(pictures.size());
    out.line("function boot(){");
    if (dialect == Dialect::Exact) {
        out.line("  if(navigator.appName == \"Microsoft Internet Explorer\" && "
                 "navigator.appVersion.charAt(0) == 4){");
        out.line("    w = document.body.clientWidth;");
        out.line("    h = document.body.clientHeight;");
    } else {
        // A page without its picture element plays nothing instead of failing every frame.
        out << "  cImg = document.getElementById(\"" << pictureId << "\");";
        out.end();
        out.line("  if(cImg){");
        // The viewport's size, as the old browser's body gave it: in a page with a doctype the
        // root element has it, in one without the body.
        out.line("    w = (document.compatMode == \"CSS1Compat\" ? document.documentElement : "
                 "document.body).clientWidth;");
        out.line("    h = (document.compatMode == \"CSS1Compat\" ? document.documentElement : "
                 "document.body).clientHeight;");
    }
    WritePosition(out, "    x = ", start.posX.view(), {0, ExpressionField::Kind::PositionX});
    WritePosition(out, "    y = ", start.posY.view(), {0, ExpressionField::Kind::PositionY});
    WriteNumber(out, "    vx = ", start.speedX);
    WriteNumber(out, "    vy = ", start.speedY);
    WriteNumber(out, "    ax = ", start.accelX);
    WriteNumber(out, "    ay = ", start.accelY);
    WriteNumber(out, "    cImg.width = ", start.width);
    WriteNumber(out, "    cImg.height = ", start.height);
    WriteAnimeSpeed(out, start.animeSpeed);
    out << "    pc = " << static_cast<unsigned>(start.images.size()) << ';';
    out.end();
    out.line("    ps = 0;");
    out.line("    fl = 0;");
    out.line("    fc = 0;");
    out << "    evc = new Array(" << events << ')';
    out.end();
    out << "    for(i=0;i<" << events << ";i++){";
    out.end();
    out.line("      evc[i] = 0;");
    out.line("    }");
    out << "    pic = new Array(" << n << ')';
    out.end();
    out << "    for(i=0;i<" << n << ";i++){";
    out.end();
    out.line("      pic[i] = new Image;");
    out.line("    }");
    // A name needs no place in the markup check: its literal holds no "<" at all.
    for (unsigned j = 0; j < n; ++j) {
        out << "    pic[" << j << "].src = \"";
        AppendPictureNameLiteral(out.buffer(), pictures[j]);
        out << "\";";
        out.end();
    }
    if (dialect == Dialect::Exact) {
        out << "    status = \"Runivo " << AuthorCredit << "\";";
        out.end();
        out.line("    tID = setInterval(\"pwait()\",1000);");
    } else {
        // Functions rather than code strings: the timers' code lives in this scope.
        out.line("    tID = setInterval(pwait,1000);");
    }
    out.line("  }");
    out.line("}");
    out.line("");
}

// The status bar belongs to the page: only the exact program writes it.
void WriteWait(LineWriter& out, const AnimeScript& script, unsigned n, Dialect dialect) {
    const bool exact = dialect == Dialect::Exact;
    out.line("function pwait(){");
    if (exact)
        out.line("  status = \"Runivo: pictures load in progress...\";");
    out << "  for(i=0;i<" << n << ";i++) if(!pic[i].complete) return;";
    out.end();
    if (exact)
        out.line("  status = \"\";");
    out.line("  clearInterval(tID);");
    out.line("  cImg.src = pic[0].src;");
    WritePlacement(out, dialect);
    out.line("  cImg.style.display = \"\";");
    out << (exact ? "  tID = setInterval(\"doframe()\"," : "  tID = setInterval(doframe,")
        << unsigned{script.frameTiming} << ");";
    out.end();
    out.line("}");
    out.line("");
}

void WriteEvent(LineWriter& out, const EventRecord& e, int k, unsigned startIndex) {
    if (k >= 2)
        out.line("  else");
    out << "  if(";
    ConditionValueStarts valueStarts;
    AppendConditionExpression(out.buffer(), e, k, &valueStarts);
    for (std::size_t r = 0; r < valueStarts.size(); ++r)
        if (valueStarts[r] != std::string::npos)
            out.field({k, ExpressionField::Kind::ConditionValue, r}, valueStarts[r]);
    out << "){";
    out.end();
    if (e.hasMove) {
        WritePosition(out, "    x = ", e.posX.view(), {k, ExpressionField::Kind::PositionX});
        WritePosition(out, "    y = ", e.posY.view(), {k, ExpressionField::Kind::PositionY});
    }
    if (e.hasSpeedX)
        WriteNumber(out, "    vx = ", e.speedX);
    if (e.hasSpeedY)
        WriteNumber(out, "    vy = ", e.speedY);
    if (e.hasAccelX)
        WriteNumber(out, "    ax = ", e.accelX);
    if (e.hasAccelY)
        WriteNumber(out, "    ay = ", e.accelY);
    if (e.hasSize) {
        WriteNumber(out, "    cImg.width = ", e.width);
        WriteNumber(out, "    cImg.height = ", e.height);
    }
    if (e.hasAnimeSpeed)
        WriteAnimeSpeed(out, e.animeSpeed);
    if (e.hasCharacter) {
        out << "    pc = " << static_cast<unsigned>(e.images.size()) << ';';
        out.end();
        out << "    ps = " << startIndex << ';';
        out.end();
    }
    if (e.hasFlag) {
        switch (e.flagOperation) {
        case FlagOperation::Increment:
            out.line("    fl++;");
            break;
        case FlagOperation::Decrement:
            out.line("    fl--;");
            break;
        case FlagOperation::Set:
            out << "    fl = " << e.flagValue;
            out.end();
            break;
        default:
            break;
        }
    }
    if (e.hasEnd) {
        if (e.endErase)
            out.line("    cImg.style.display = \"none\";");
        out.line("    clearInterval(tID);");
        out.line("    return;");
    }
    if (e.runCount != 0) {
        out << "    evc[" << static_cast<unsigned>(k - 1) << "]++;";
        out.end();
    }
    out.line("  }");
}

void WriteFrame(LineWriter& out, const AnimeScript& script,
                const std::array<unsigned, kRecordCount>& startIndexes, Dialect dialect) {
    out.line("function doframe(){");
    out.line("  fc++;");
    for (int k = 1; k <= script.eventCount; ++k)
        WriteEvent(out, script.records[static_cast<std::size_t>(k)], k,
                   startIndexes[static_cast<std::size_t>(k)]);
    out.line("  vx = vx + ax;");
    out.line("  vy = vy + ay;");
    out.line("  x = x + vx;");
    out.line("  y = y + vy;");
    out.line("  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;");
    WritePlacement(out, dialect);
    out.line("}");
}

} // namespace

Status GenerateScript(const AnimeScript& script, std::vector<std::string>& lines, Dialect dialect) {
    if (script.eventCount > kMaxEvents)
        return RefusalStatus(kTooManyEventsMessage);
    const std::size_t lastRecord = script.eventCount;
    Status pictureRefusal;
    for (std::size_t i = 0; i <= lastRecord && pictureRefusal.ok(); ++i) {
        const EventRecord& record = script.records[i];
        if ((i == 0 || record.hasCharacter) && record.images.empty())
            pictureRefusal = RefusalStatus(kNoCharacterMessage);
    }

    // The picture table: every list of records 0..eventCount end to end, in record order.
    std::array<unsigned, kRecordCount> startIndexes{};
    std::size_t total = 0;
    for (std::size_t i = 0; i <= lastRecord; ++i) {
        startIndexes[i] = static_cast<unsigned>(total);
        total += script.records[i].images.size();
    }
    if (total > kMaxPictures && pictureRefusal.ok())
        pictureRefusal = RefusalStatus(kTooManyPicturesMessage);
    std::vector<std::string_view> pictures;
    pictures.reserve(total);
    for (std::size_t i = 0; i <= lastRecord; ++i)
        for (const std::string& name : script.records[i].images)
            pictures.emplace_back(name);

    const std::string pictureId =
        dialect == Dialect::Current ? PictureElementId(script) : std::string();

    // The lines go straight into the caller's list and are taken back on a refusal.
    const std::size_t firstLine = lines.size();
    lines.reserve(lines.size() + 64 + total + 20 * lastRecord);
    std::vector<FieldInProgram> fields;
    fields.reserve(2 + 6 * lastRecord);
    LineWriter out(lines, fields);
    WriteHeader(out, dialect);
    WriteBoot(out, script, pictures, dialect, pictureId);
    WriteWait(out, script, static_cast<unsigned>(total), dialect);
    WriteFrame(out, script, startIndexes, dialect);
    WriteTrailer(out, dialect);

    // Markers are looked for in the lines as the page will hold them, so that no texts can
    // join into one there; a marker is named rather than a missing or surplus picture.
    Status status = pictureRefusal;
    if (std::string where = MarkupInProgram(lines, fields); !where.empty())
        status = RefusalStatus(where + kMarkupInExpressionMessage);
    // A text outside the expression language would be code of the file's own in the page.
    else if (const std::vector<UnusableText> unusable = UnusableTexts(script); !unusable.empty())
        status = RefusalStatus(UnusableTextMessage(unusable.front()));
    if (!status.ok())
        lines.resize(firstLine);
    return status;
}

std::string PictureElementId(const AnimeScript& script) {
    // FNV-1a over the script's base name and its exact program: the same script gives the
    // same id every time, two different ones (or one saved under two names) differ.
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
    };
    const std::string_view name = script.fileName;
    mix(name.substr(name.rfind('/') + 1));
    std::vector<std::string> program;
    if (GenerateScript(script, program, Dialect::Exact).ok())
        for (const std::string& line : program) {
            mix("\n");
            mix(line);
        }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id = "runivo";
    for (int shift = 28; shift >= 0; shift -= 4)
        id += kHex[(hash >> shift) & 0xF];
    return id;
}

} // namespace runivo
