// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool export FILE.rnv --out F.webp [--frames N] [--size WxH] [--seed S]
// [--transparent] [--lossy]: writes the animation as "保存 ..." of the preview does, in the
// format the file's suffix names (.gif, .webp, .png for APNG, .webm, .mp4).
#include "animation_command.h"
#include "tool_io.h"

namespace runivo::tool {

namespace {

int RunExport(const Invocation& call) {
    const auto out = call.value("out");
    const std::optional<AnimationFormat> format =
        out ? FormatForFile(*out) : std::optional<AnimationFormat>();
    if (out && !format)
        return UsageError(call, UnknownFormatStatus().message);
    AnimationSettings settings;
    settings.transparent = call.isSet("transparent");
    settings.lossy = call.isSet("lossy");
    return RunAnimationCommand(call, format.value_or(AnimationFormat::Gif), settings);
}

std::vector<CommandOption> ExportOptions() {
    std::vector<CommandOption> options = AnimationOptions("F.webp");
    options.push_back({"transparent", nullptr,
                       "a transparent background, only the character opaque (WebP, APNG, "
                       "WebM; a GIF has one transparent colour; MP4 refuses it)"});
    options.push_back({"lossy", nullptr, "a lossy WebP, smaller (WebP is lossless otherwise)"});
    return options;
}

const Registration registration{
    {"export",
     {"FILE.rnv"},
     "Writes the animation that \"保存 ...\" of the preview writes, in the format of the file's "
     "suffix: .gif, .webp (animated WebP), .png (APNG), .webm (VP9) or .mp4 (H.264), and "
     "prints its name.",
     ExportOptions(),
     RunExport}};

} // namespace

} // namespace runivo::tool
