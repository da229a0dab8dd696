// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_format.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace runivo {

namespace {

constexpr std::array kFormats = {
    // A GIF counts in hundredths: two is its shortest kept delay.
    AnimationFormatInfo{AnimationFormat::Gif, "gif", "GIF画像", false, 20, 10},
    AnimationFormatInfo{AnimationFormat::Webp, "webp", "WebP画像", true, 11, 1},
    AnimationFormatInfo{AnimationFormat::Apng, "png", "APNG画像", true, 11, 1},
    // A video keeps its frame rate, but browsers cannot decode a thousand frames a second
    // in time (1 ms frames played at half to three quarters of their speed, 4 ms ones on
    // time): a video holds at most a hundred frames a second, which also keeps H.264's
    // level one that every player takes.
    AnimationFormatInfo{AnimationFormat::Webm, "webm", "WebM動画（VP9）", true, 10, 1},
    AnimationFormatInfo{AnimationFormat::Mp4, "mp4", "MP4動画（H.264）", false, 10, 1},
};

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::span<const AnimationFormatInfo> AnimationFormats() {
    return kFormats;
}

const AnimationFormatInfo& FormatInfo(AnimationFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const AnimationFormatInfo& f) { return f.format == format; });
}

std::optional<AnimationFormat> FormatForFile(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    for (const AnimationFormatInfo& f : kFormats)
        if (SameLetters(name.substr(dot + 1), f.suffix))
            return f.format;
    return std::nullopt;
}

Status UnknownFormatStatus() {
    return RefusalStatus("保存する形式はファイル名の拡張子で決まります。.gif、.webp、.png"
                         "（APNG）、.webm、.mp4 のどれかで終わる名前にしてください");
}

Status CheckAnimationSettings(AnimationFormat format, const EncoderSettings& settings) {
    if (format == AnimationFormat::Mp4 && settings.transparent)
        return RefusalStatus("MP4には透明な部分を持たせられません。背景を透明にするときは "
                             "WebP、APNG（.png）か WebM で保存してください");
    return {};
}

} // namespace runivo
