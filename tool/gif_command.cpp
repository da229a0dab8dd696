// SPDX-License-Identifier: GPL-3.0-or-later
// runivo-tool gif FILE.rnv --out F.gif [--frames N] [--seed S] [--size WxH]: writes the
// animated GIF that the preview's "保存 ..." writes to a .gif file, of the frames play
// prints, with the pictures from the script's folder, whatever the file's name.
#include "animation_command.h"

namespace runivo::tool {

namespace {

int RunGif(const Invocation& call) {
    // A name of another format's suffix would hold a GIF under that format's name.
    const auto out = call.value("out");
    if (const auto named = out ? FormatForFile(*out) : std::nullopt;
        named && *named != AnimationFormat::Gif) {
        return UsageError(call,
                          "gif は GIF を書き出します。.gif で終わる名前にするか、ほかの形式は "
                          "export で書き出してください");
    }
    return RunAnimationCommand(call, AnimationFormat::Gif, {});
}

const Registration registration{
    {"gif",
     {"FILE.rnv"},
     "Writes the animated GIF that \"保存 ...\" of the preview writes and prints its name. "
     "A GIF frame shows each program frame, or at a frame timing under 20 ms as many of them "
     "as last 20 ms. A name ending in another format's suffix (.webp, .png, .webm, .mp4) is "
     "refused.",
     AnimationOptions("F.gif"),
     RunGif}};

} // namespace

} // namespace runivo::tool
