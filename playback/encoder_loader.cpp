// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder_loader.h"

#include "runtime/companion_path.h"

#include <QLibrary>

namespace runivo {

namespace {

// Loads the encoders' module once and hands each request for an encoder to it. Load() resolves the
// entry point, checks the version and returns either the module or a failure that names its path.
// OpenAnimationEncoder keeps that result and calls the module's make only when there is one.
struct LoadedModule {
    const EncoderModule* module = nullptr;
    Status failure;
};

LoadedModule Load() {
    const QString path =
        CompanionPath(QString::fromLatin1(kEncoderModuleName), CompanionKind::Module);
    // Never unloaded: the encoders it makes and their libraries live as long as the program.
    QLibrary library(path);
    // Unresolved symbols then fail the load here, with a reason for errorString(), rather than at
    // a later call into the module.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry =
        reinterpret_cast<const EncoderModule* (*)()>(library.resolve(kEncoderModuleEntry));
    const auto failed = [&path](const QString& why) {
        return LoadedModule{
            nullptr, ErrorStatus(QStringLiteral("書き出しのモジュール %1 を読み込めません（%2）")
                                     .arg(path, why)
                                     .toStdString())};
    };
    if (!entry)
        return failed(library.errorString());
    const EncoderModule* module = entry();
    if (!module || module->version != kEncoderModuleVersion)
        return failed(QStringLiteral("版が違います"));
    return LoadedModule{module, {}};
}

} // namespace

Status OpenAnimationEncoder(AnimationFormat format, const EncoderSettings& settings, int fd,
                            std::unique_ptr<AnimationEncoder>& encoder) {
    // Set once, even if several threads make the first call together. A failure is kept too, so
    // later calls return it without trying again.
    static const LoadedModule loaded = Load();
    if (!loaded.module)
        return loaded.failure;
    return loaded.module->make(format, settings, fd, encoder);
}

} // namespace runivo
