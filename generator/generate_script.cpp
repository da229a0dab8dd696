#include "generate_script.h"

#include "generator/author_credit.h"
#include "number_text.h"
#include "picture_name.h"

#include <array>
#include <string_view>

namespace runivo {

namespace {

// Builds one line at a time in a reused buffer and moves a copy of it into the list.
class LineWriter {
  public:
    explicit LineWriter(std::vector<std::string>& lines) : m_lines(lines) { m_line.reserve(256); }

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
    std::string m_line;
};

void writePosition(LineWriter& out, const char* prefix, std::string_view text) {
    out << prefix;
    AppendValueText(out.buffer(), text);
    out << ';';
    out.end();
}

void writeNumber(LineWriter& out, std::string_view prefix, std::int16_t value) {
    out << prefix << value << ';';
    out.end();
}

void writeHeader(LineWriter& out) {
    out.line("<script type=\"text/javascript\">");
    out.line("<!--");
    out.line("// This script was made by Runivo editor.");
    out << "// Runivo was made by " << AuthorCredit;
    out.end();
    out.line("// Don't remove these lines.");
    out.line("");
}

void writeBoot(LineWriter& out, const AnimeScript& script,
               const std::vector<std::string_view>& pictures) {
    const EventRecord& start = script.records[0];
    const unsigned events = script.eventCount;
    const auto n = static_cast<unsigned>(pictures.size());
    out.line("function boot(){");
    out.line("  if(navigator.appName == \"Microsoft Internet Explorer\" && "
             "navigator.appVersion.charAt(0) == 4){");
    out.line("    w = document.body.clientWidth;");
    out.line("    h = document.body.clientHeight;");
    writePosition(out, "    x = ", start.posX.view());
    writePosition(out, "    y = ", start.posY.view());
    writeNumber(out, "    vx = ", start.speedX);
    writeNumber(out, "    vy = ", start.speedY);
    writeNumber(out, "    ax = ", start.accelX);
    writeNumber(out, "    ay = ", start.accelY);
    writeNumber(out, "    cImg.width = ", start.width);
    writeNumber(out, "    cImg.height = ", start.height);
    out << "    as = " << unsigned{start.animeSpeed} << ';';
    out.end();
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
    for (unsigned j = 0; j < n; ++j) {
        out << "    pic[" << j << "].src = \"";
        AppendPictureNameLiteral(out.buffer(), pictures[j]);
        out << "\";";
        out.end();
    }
    out << "    status = \"Runivo " << AuthorCredit << "\";";
    out.end();
    out.line("    tID = setInterval(\"pwait()\",1000);");
    out.line("  }");
    out.line("}");
    out.line("");
}

void writeWait(LineWriter& out, const AnimeScript& script, unsigned n) {
    out.line("function pwait(){");
    out.line("  status = \"Runivo: pictures load in progress...\";");
    out << "  for(i=0;i<" << n << ";i++) if(!pic[i].complete) return;";
    out.end();
    out.line("  status = \"\";");
    out.line("  clearInterval(tID);");
    out.line("  cImg.src = pic[0].src;");
    out.line("  cImg.style.posLeft = x;");
    out.line("  cImg.style.posTop = y;");
    out.line("  cImg.style.display = \"\";");
    out << "  tID = setInterval(\"doframe()\"," << unsigned{script.frameTiming} << ");";
    out.end();
    out.line("}");
    out.line("");
}

void writeEvent(LineWriter& out, const EventRecord& e, int k, unsigned startIndex) {
    if (k >= 2)
        out.line("  else");
    out << "  if(";
    AppendConditionExpression(out.buffer(), e, k);
    out << "){";
    out.end();
    if (e.hasMove) {
        writePosition(out, "    x = ", e.posX.view());
        writePosition(out, "    y = ", e.posY.view());
    }
    if (e.hasSpeedX)
        writeNumber(out, "    vx = ", e.speedX);
    if (e.hasSpeedY)
        writeNumber(out, "    vy = ", e.speedY);
    if (e.hasAccelX)
        writeNumber(out, "    ax = ", e.accelX);
    if (e.hasAccelY)
        writeNumber(out, "    ay = ", e.accelY);
    if (e.hasSize) {
        writeNumber(out, "    cImg.width = ", e.width);
        writeNumber(out, "    cImg.height = ", e.height);
    }
    if (e.hasAnimeSpeed) {
        out << "    as = " << unsigned{e.animeSpeed} << ';';
        out.end();
    }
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

void writeFrame(LineWriter& out, const AnimeScript& script,
                const std::array<unsigned, kRecordCount>& startIndexes) {
    out.line("function doframe(){");
    out.line("  fc++;");
    for (int k = 1; k <= script.eventCount; ++k)
        writeEvent(out, script.records[static_cast<std::size_t>(k)], k,
                   startIndexes[static_cast<std::size_t>(k)]);
    out.line("  vx = vx + ax;");
    out.line("  vy = vy + ay;");
    out.line("  x = x + vx;");
    out.line("  y = y + vy;");
    out.line("  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;");
    out.line("  cImg.style.posLeft = x;");
    out.line("  cImg.style.posTop = y;");
    out.line("}");
}

} // namespace

Status GenerateScript(const AnimeScript& script, std::vector<std::string>& lines) {
    if (script.eventCount > kMaxEvents)
        return RefusalStatus(kTooManyEventsMessage);
    const std::size_t lastRecord = script.eventCount;
    for (std::size_t i = 0; i <= lastRecord; ++i) {
        const EventRecord& record = script.records[i];
        if ((i == 0 || record.hasCharacter) && record.images.empty())
            return RefusalStatus(kNoCharacterMessage);
    }

    // The picture table: every list of records 0..eventCount end to end, in record order.
    std::array<unsigned, kRecordCount> startIndexes{};
    std::size_t total = 0;
    for (std::size_t i = 0; i <= lastRecord; ++i) {
        startIndexes[i] = static_cast<unsigned>(total);
        total += script.records[i].images.size();
        if (total > kMaxPictures)
            return RefusalStatus(kTooManyPicturesMessage);
    }
    std::vector<std::string_view> pictures;
    pictures.reserve(total);
    for (std::size_t i = 0; i <= lastRecord; ++i)
        for (const std::string& name : script.records[i].images)
            pictures.emplace_back(name);

    // Nothing can fail from here on, so the lines go straight into the caller's list.
    lines.reserve(lines.size() + 64 + total + 20 * lastRecord);
    LineWriter out(lines);
    writeHeader(out);
    writeBoot(out, script, pictures);
    writeWait(out, script, static_cast<unsigned>(total));
    writeFrame(out, script, startIndexes);
    out.line("// -->");
    out.line("</script>");
    return {};
}

} // namespace runivo
